/*
 * Turns the program's arguments into launch options. The flags are parsed first, then the defaults
 * fill gaps, the settings file is read, and `--backend` is laid over it, so that the flag beats
 * the file. Bad input leaves as an exception, while help and version come back in `answer` with
 * the later steps skipped.
 */
#include "app/CommandLine.h"

#include "app/SettingsFile.h"
#include "platform/io/LocalStore.h"

#include <CLI/CLI.hpp>

namespace ostrevan {

namespace {

/// Paths are appended to these addresses, so they lose their closing slashes.
void tidyBaseUrl(std::string& url) {
    while (url.ends_with('/'))
        url.pop_back();
    if (!url.empty() && !url.starts_with("https://") && !url.starts_with("http://"))
        throw std::runtime_error("The backend's address must begin with https:// (or http:// on this machine)");
}

}  // namespace

LaunchOptions readCommandLine(std::span<const char* const> arguments) {
    const std::map<std::string, Device> devices{
        {"android", Device::Android}, {"ios", Device::IOS}, {"desktop", Device::Desktop}};
    LaunchOptions options;
    std::string device = "android";
    std::optional<std::string> backend;
    std::optional<std::string> settingsPath;

    CLI::App flags("Ostrevan, a tap-to-attack idle role-playing game.", "ostrevan");
    flags.set_version_flag("--version", "Ostrevan " OSTREVAN_VERSION);
    flags.add_option("--device", device, "What the game runs as (default android)")->check(CLI::IsMember(devices));
    flags.add_option("--data-dir", options.dataDir, "Where saves live (default $XDG_DATA_HOME/ostrevan)")
        ->type_name("DIR");
    flags.add_option("--backend", backend, "The server for the clock, cloud saves, codes and clans")->type_name("URL");
    flags.add_option("--settings", settingsPath, "A TOML file of addresses, keys and ids")->type_name("FILE");
    flags.add_flag("--verbose", options.verbose, "Write the whole log to stderr");
    try {
        flags.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        options.answer = flags.help();
        return options;
    } catch (const CLI::CallForVersion&) {
        options.answer = flags.version() + "\n";
        return options;
    } catch (const CLI::ParseError& error) {
        // The help and version requests derive from `ParseError` too, so this handler must stay
        // the last of the three.
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }

    // `IsMember` has already refused other names, so `at` finds its entry.
    options.device = devices.at(device);
    if (options.dataDir.empty()) options.dataDir = defaultDataDir();
    if (settingsPath) options.settings = readSettingsFile(*settingsPath);
    if (backend) options.settings.backend.url = *backend;
    tidyBaseUrl(options.settings.backend.url);
    tidyBaseUrl(options.settings.backend.savedGamesUrl);
    return options;
}

}  // namespace ostrevan
