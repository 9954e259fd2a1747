/*
 * The command line of the baker, with one subcommand that bakes and another that draws a contact
 * sheet. Options are bound to local variables, which the parser fills before it runs the callback
 * of the chosen subcommand. The work thus happens inside `app.parse`, and the exceptions it throws
 * become an exit code here.
 */
#include "art/ContactSheet.h"
#include "bake/Bake.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace ostrevan::baker;

    CLI::App app("Turns the sources of Ostrevan's pictures and sounds into the files that the game loads.");
    app.require_subcommand(1);

    BakeFolders folders;
    auto* bakeCommand = app.add_subcommand("bake", "Bring the baked assets up to date");
    bakeCommand->add_option("content", folders.content, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    bakeCommand->add_option("assets", folders.assets, "The folder to fill")->required();
    bakeCommand->add_option("--cache", folders.cache, "Where finished work is kept, unless OSTREVAN_BAKE_CACHE says")
        ->required();
    bakeCommand->callback([&] {
        // The variable wins over `--cache`, which must be given all the same; an empty value
        // counts as unset.
        if (const char* shared = std::getenv("OSTREVAN_BAKE_CACHE"); shared && *shared) folders.cache = shared;
        // The program's own path goes along, so that a rebuilt baker counts as touched.
        if (const size_t made = bakeIfTouched(folders, argv[0])) fmt::print("Baked {} anew\n", made);
    });

    Path output;
    SheetOptions sheet;
    auto* sheetCommand = app.add_subcommand("sheet", "Draw a labelled contact sheet");
    sheetCommand->add_option("output", output, "The PNG file to write")->required();
    sheetCommand->add_option("sources", sheet.sources, "Source files or folders")->required()->check(CLI::ExistingPath);
    sheetCommand->add_option("--cell", sheet.cell, "The width of a cell in pixels")->check(CLI::PositiveNumber);
    sheetCommand->add_option("--columns", sheet.columns, "Cells in a row");
    sheetCommand->add_option("--only", sheet.only, "Keep the names that contain this");
    sheetCommand->add_option("--ground", sheet.ground, "The colour behind the pictures");
    sheetCommand->add_flag("--all", sheet.all, "Show every pose and animation frame");
    sheetCommand->add_flag("--black", sheet.silhouettes, "Show silhouettes");
    sheetCommand->callback([&] { writeContactSheet(output, sheet); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This handler comes first because a `ParseError` is a `std::exception` too. A request for
        // help also arrives here, and `exit` prints it and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
