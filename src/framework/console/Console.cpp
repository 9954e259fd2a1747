/*
 * Runs a text console on a display node that is built hidden and gets its fields and command
 * processor in init. Key events on the display edit the input line or, on Enter, hand it to
 * processInput, which echoes it, records it and passes it to the processor. Output goes through
 * print, which writes to the output area and the log. Lines can also be sent to a server, whose
 * answer is printed, stored and announced by a signal.
 */
#include "framework/console/Console.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr std::string_view WIDE_GAP = "   ";

}  // namespace

Console::Console() {
    _display->setName("console");
    _display->setVisible(false);
    // What a key types comes before any other key goes down or up; after that, all is meant.
    _keys += _display->events().keyDown.connect([this](const KeyEvent& event) {
        _dropsKeyText = false;
        onKeydown(event);
    });
    _keys += _display->events().keyUp.connect([this](const KeyEvent&) { _dropsKeyText = false; });
    // After the input line has taken the text, which is all that it holds at this moment.
    _keys += _display->events().textInput.connect([this](const TextInputEvent&) {
        // The exchange uses up the flag, so at most one text event is discarded for each opening.
        if (std::exchange(_dropsKeyText, false)) _input->setText({});
    });
}

Console::~Console() {
    _display->dispose();
}

void Console::init(double width, double height, Sprite& container, std::string serverUrl,
                   std::unique_ptr<ConsoleProcessor> processor) {
    _serverUrl = std::move(serverUrl);
    container.addChild(_display);
    _display->addChild(Shape::rectangle(width, height))->setAlpha(0.75);

    const TextFormat inputFormat{.font = Fonts::MONOSPACE, .color = 0x00FF00, .background = 0x555555, .border = 0};
    // With a height of 200 the input line covers 175 to 195, and the output area above it 5 to
    // 155.
    _input = _display->add<TextField>(width - 10, 20, inputFormat);
    _input->setName("input");
    _input->setPosition(5, height - 25);
    _input->makeEditable();

    _output =
        _display->add<ScrollingText>(width - 12, height - 50, TextFormat{.font = Fonts::MONOSPACE, .color = 0xDDDDDD});
    _output->setPosition(5, 5);

    // The processor is set up last, so that its init receives a console that can already print and
    // accept commands.
    _processor = processor ? std::move(processor) : std::make_unique<ConsoleProcessor>();
    _processor->init(*this);
}

void Console::registerCommand(const std::string& name, ConsoleProcessor::Command command) {
    if (_processor) _processor->registerCommand(name, std::move(command));
}

std::string Console::argument(std::size_t index) const {
    // Reads the arguments through the processor, so it may be called only after init.
    return index < getArguments().size() ? getArguments()[index] : std::string();
}

// Before init there is no output area, and the text goes to the log alone.
void Console::print(std::string_view text) {
    if (_output) _output->appendLine(text);
    logDebug("Console: {}", text);
}

// The indent is a copy, so it grows with depth and falls back on return: {"a":{"b":1}} prints "->a
// :" and, three spaces further in, "->b : 1". Array elements appear under their index. A plain
// value prints nothing, which also ends the recursion.
void Console::printObject(const Json& record, std::string indent) {
    if (!record.is_structured()) return;
    indent += WIDE_GAP;
    for (const auto& [key, value] : record.items()) {
        const std::string shown = value.is_structured() ? "" : value.is_null() ? " null" : " " + asText(value);
        print(indent + "->" + key + " :" + shown);
        printObject(value, indent);
    }
}

void Console::clearOutput() {
    if (_output) _output->clear();
}

void Console::setOutputFontSize(int size) {
    if (_output) _output->setFontSize(size);
}

void Console::show() {
    _display->setVisible(true);
    // Raising the node and giving it the focus need a parent and a stage, so off the stage only
    // the visibility changes.
    if (!_display->stage()) return;
    // The last child is drawn on top of its siblings.
    _display->parent()->setChildIndex(_display, _display->parent()->numChildren() - 1);
    _display->stage()->setFocus(_input);
    _input->setText({});
}

void Console::hide() {
    _display->setVisible(false);
    // The focus is released only if the input line holds it, so that hiding does not take it from
    // another field.
    if (_input && _input->hasFocus()) Stage::instance().setFocus(nullptr);
}

void Console::toggle() {
    if (visible())
        hide();
    else
        show();
}

void Console::toggleByKey() {
    toggle();
    // Read after the toggle, so the flag is raised only when this key press opened the console.
    _dropsKeyText = visible();
}

void Console::onKeydown(const KeyEvent& event) {
    switch (event.keyCode) {
    case Key::ENTER:
        // The command gets a copy, so it may change the input line while it runs.
        processInput(std::string(_input->text()));
        _input->setText({});
        break;
    case Key::BACK: _input->setText({}); break;
    case Key::TAB: completeCommand(); break;
    case Key::UP: _input->setText(_history.getCommandAtIndex(_history.moveIndexDown())); break;
    case Key::DOWN: _input->setText(_history.getCommandAtIndex(_history.moveIndexUp())); break;
    default: break;
    }
}

void Console::processInput(const std::string& line) {
    // Masking has to come before the echo, because print also writes to the log.
    const std::string echo = masked(line);
    print("--> " + echo);
    // An echo that differs from the line means a secret was masked, and such a line is not
    // recorded.
    if (echo == line) _history.push(line);
    // A failing command must not escape into the key handler. Anything derived from std::exception
    // becomes a printed line, and the closing blank line still follows.
    try {
        if (!line.empty()) _processor->process(line);
    } catch (const std::exception& error) {
        print(std::string("Error: ") + error.what());
    }
    print("");
}

std::string Console::masked(const std::string& line) const {
    std::vector<std::string> words = split(line, ' ');
    const auto marker = std::ranges::find_if(words, [this](const auto& word) { return _secretMarkers.contains(word); });
    // With "login" as a marker, "login bob x" becomes "login ****": one mask replaces all the
    // words after it, so their number does not show. A line without a marker, or with it as the
    // last word, has nothing to hide and is returned unchanged.
    if (words.end() - marker < 2) return line;
    words.erase(marker + 1, words.end());
    return join(words, " ") + " ****";
}

std::vector<std::string> Console::commandsThat(const std::function<bool(const std::string&)>& match) const {
    std::vector<std::string> names;
    for (const auto& [name, command] : _processor->registeredCommands())
        if (match(name)) names.push_back(name);
    return names;
}

void Console::completeCommand() {
    // An empty input line is a prefix of every name, so Tab then lists all commands. A single
    // match replaces the line, while several are printed and leave it as typed.
    const auto names = commandsThat([this](const std::string& name) { return name.starts_with(_input->text()); });
    if (names.size() == 1)
        _input->setText(names.front());
    else if (!names.empty())
        print(join(names, WIDE_GAP));
}

void Console::sendCommandToServer(const std::string& line, bool silent) {
    if (isOnline()) {
        _suppressServerResponse = silent;
        // Finished loaders are swept out at the next send. The list keeps the others at their
        // addresses, which matters because the callback below holds a reference to its own loader.
        _loaders.remove_if([](const DataLoader& loader) { return !loader.isLoading(); });
        DataLoader& loader = _loaders.emplace_back();
        loader.load(
            _serverUrl, [this, &loader] { onServerResponse(std::string(loader.data())); },
            [this](const std::string& error) { onServerError(error); }, {{"command", line}});
    } else if (line != "help") {
        print("Command Not Found, type 'help' for a list of registered commands");
        // Suggestions ignore case and match anywhere in a name, so "SIZE" finds "setSize".
        const auto names =
            commandsThat([&](const std::string& name) { return contains(toLower(name), toLower(line)); });
        if (!names.empty()) print("Did you mean:   " + join(names, WIDE_GAP));
    }
}

void Console::onServerResponse(const std::string& text) {
    if (!_suppressServerResponse) print(text);
    // Stored before the signal, so that listeners can read the new answer; a silent request skips
    // only the printing.
    _serverResponseData = text;
    serverResponded.emit();
}

}  // namespace ostrevan
