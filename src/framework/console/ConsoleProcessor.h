#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ostrevan {

class Console;

/// Splits a console line into words and runs the command that the first one names.
class ConsoleProcessor {
public:
    using Command = std::function<void()>;

    virtual ~ConsoleProcessor() = default;

    /// Registers "clear", "help", "helplocal" and "localhelp".
    virtual void init(Console& console);
    /// Replaces a command of the same name, with a warning.
    virtual void registerCommand(const std::string& name, Command command);
    virtual void process(const std::string& line);

    /// The words after the name in the line that was run last.
    const std::vector<std::string>& commandArguments() const { return _commandArguments; }
    const std::map<std::string, Command>& registeredCommands() const { return _registeredCommands; }

    /// Pads with spaces on the right; never cuts.
    static std::string rpad(std::string text, std::size_t width);

protected:
    virtual void processUnregisteredCommand(const std::string& line);
    virtual void printHelp();
    virtual void printHelpFromServer();

    Console* _console = nullptr;

private:
    std::map<std::string, Command> _registeredCommands;
    std::vector<std::string> _commandArguments;
};

}  // namespace ostrevan
