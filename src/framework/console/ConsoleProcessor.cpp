/*
 * Runs the command registered under the first word of a line, and passes a line with an unknown
 * name whole to the server. init has to come first, because the built-in commands and the server
 * fallback use the console pointer it stores.
 */
#include "framework/console/ConsoleProcessor.h"

#include "framework/console/Console.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace ostrevan {
namespace {

constexpr std::size_t HELP_COLUMN_WIDTH = 30;
constexpr int HELP_COLUMNS = 5;

}  // namespace

void ConsoleProcessor::init(Console& console) {
    _console = &console;
    registerCommand("clear", [this] { _console->clearOutput(); });
    registerCommand("helplocal", [this] { printHelp(); });
    registerCommand("localhelp", [this] { printHelp(); });
    registerCommand("help", [this] { printHelpFromServer(); });
}

void ConsoleProcessor::registerCommand(const std::string& name, Command command) {
    if (!_registeredCommands.insert_or_assign(name, std::move(command)).second)
        logWarning("ConsoleProcessor: the command \"{}\" is being overridden", name);
}

void ConsoleProcessor::process(const std::string& line) {
    const std::vector<std::string> words = split(line, ' ');
    // Set before the command runs, because a command takes no parameters and reads its words
    // through commandArguments().
    _commandArguments.assign(words.begin() + 1, words.end());

    const auto found = _registeredCommands.find(words.front());
    if (found == _registeredCommands.end()) return processUnregisteredCommand(line);
    // Runs a copy, so that a command may register its own name anew without destroying the
    // function being executed.
    const Command command = found->second;
    command();
}

std::string ConsoleProcessor::rpad(std::string text, std::size_t width) {
    // Counts characters rather than bytes, so that names with multibyte letters still line up.
    if (const std::size_t length = characterCount(text); length < width) text.append(width - length, ' ');
    return text;
}

void ConsoleProcessor::processUnregisteredCommand(const std::string& line) {
    _console->sendCommandToServer(line);
}

void ConsoleProcessor::printHelp() {
    std::string rows;
    int count = 0;
    // The map yields the names in sorted order, and each fifth one ends a row.
    for (const auto& [name, command] : _registeredCommands)
        rows += rpad(name, HELP_COLUMN_WIDTH) + (++count % HELP_COLUMNS == 0 ? "\n" : "");
    _console->print("Local commands:\n" + rows + "\n");
}

void ConsoleProcessor::printHelpFromServer() {
    _console->sendCommandToServer("help");
    printHelp();
}

}  // namespace ostrevan
