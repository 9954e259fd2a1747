#pragma once

#include "core/net/DataLoader.h"
#include "framework/console/ConsoleHistory.h"
#include "framework/console/ConsoleProcessor.h"
#include "platform/io/Json.h"
#include "platform/scene/text/ScrollingText.h"

#include <list>
#include <set>

namespace ostrevan {

/// The hidden developer console: an output area and an input line that runs the commands registered with it.
/// Whatever is printed also goes to the log, so no command prints a password, key or token.
class Console {
public:
    /// Hidden, and without a face until `init`.
    Console();
    virtual ~Console();

    /// Lines that name no command go to `serverUrl`, if there is one.
    void init(double width, double height, Sprite& container, std::string serverUrl = {},
              std::unique_ptr<ConsoleProcessor> processor = nullptr);
    /// Does nothing before `init`. An error that the command throws is printed.
    void registerCommand(const std::string& name, ConsoleProcessor::Command command);
    /// What follows this word in a line is a secret: masked in the echo and the log, and kept out of the history.
    void markSecretAfter(std::string word) { _secretMarkers.insert(std::move(word)); }

    /// The words after the name of the command that is running.
    const std::vector<std::string>& getArguments() const { return _processor->commandArguments(); }
    /// One of them; empty when the line is shorter.
    std::string argument(std::size_t index) const;

    void print(std::string_view text);
    /// As an indented tree.
    void printObject(const Json& record, std::string indent = {});
    void clearOutput();
    void setOutputFontSize(int size);
    std::string outputText() const { return _output ? _output->text() : std::string(); }

    /// Shows the console with an empty input line, which has the keyboard.
    void show();
    void hide();
    void toggle();
    /// As `toggle`, for the key that opens the console. The character that the same key types comes next, as text of
    /// its own, and never reaches the input line, however fast the next key follows.
    void toggleByKey();
    bool visible() const { return _display->visible(); }
    const SpritePtr& display() const { return _display; }

    /// Echoes and runs a line, as Enter does with the input line.
    virtual void processInput(const std::string& line);
    ConsoleProcessor* objProcessor() const { return _processor.get(); }

    bool isOnline() const { return !_serverUrl.empty(); }
    void setServerUrl(std::string url) { _serverUrl = std::move(url); }
    /// Without a server this answers that the command was not found, and suggests others.
    void sendCommandToServer(const std::string& line, bool silent = false);
    const std::string& serverResponseData() const { return _serverResponseData; }
    Signal<> serverResponded;

protected:
    virtual void onKeydown(const KeyEvent& event);
    virtual void onServerResponse(const std::string& text);
    virtual void onServerError(const std::string& error) { print(error); }

private:
    void completeCommand();
    std::vector<std::string> commandsThat(const std::function<bool(const std::string&)>& match) const;
    std::string masked(const std::string& line) const;

    SpritePtr _display = std::make_shared<Sprite>();
    TextFieldPtr _input;
    std::shared_ptr<ScrollingText> _output;
    std::unique_ptr<ConsoleProcessor> _processor;
    ConsoleHistory _history;
    std::set<std::string> _secretMarkers;
    std::string _serverUrl;
    std::string _serverResponseData;
    bool _suppressServerResponse = false;
    std::list<DataLoader> _loaders;
    bool _dropsKeyText = false;  ///< the text that the opening key types is still to come
    Connections _keys;
};

}  // namespace ostrevan
