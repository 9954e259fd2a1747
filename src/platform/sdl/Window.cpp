#include "platform/sdl/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace ostrevan {

namespace {

/// The pictures of a window (sheets of monsters, panels and texts) are blocks of a megabyte and more that come and go
/// with the screens. By default the allocator raises its threshold for mappings of their own after the first of them
/// is freed, and from then on keeps them in its heap, where the holes that they leave are rarely given back: the
/// process grew by tens of megabytes over hours of play. Blocks from this size on always get a mapping of their own.
constexpr int OWN_MAPPING_BYTES = 1 << 20;

/// The share of the screen's free height that a new window takes; the rest is left to its title bar.
constexpr double SCREEN_SHARE = 0.92;
constexpr double SMALLEST_SCALE = 0.25;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

SDL_Window* openWindow(const std::string& title, Point stageSize) {
    double scale = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0)
        scale = SCREEN_SHARE * std::min(screen.w / stageSize.x, screen.h / stageSize.y);
    const auto pixels = [](double length) { return static_cast<int>(std::lround(length)); };
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          pixels(stageSize.x * scale), pixels(stageSize.y * scale),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    return window;
}

void setIcon(SDL_Window* window, const std::string& path) {
    std::optional<Bitmap> icon = Bitmap::load(path);
    if (!icon) return;
    // Window managers drop an icon that does not fit into one request.
    constexpr int LARGEST_ICON = 256;
    while (icon->width > LARGEST_ICON)
        icon = icon->halved();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->pitch(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// 0 for a key that has no meaning.
int keyCodeOf(const SDL_Keysym& key) {
    // These go by their place, since keyboards differ in what they print there.
    if (key.scancode == SDL_SCANCODE_GRAVE) return Key::BACKQUOTE;
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0)
        return '0' + (key.scancode - SDL_SCANCODE_1 + 1) % 10;
    if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_0)
        return Key::NUMPAD_0 + (key.scancode - SDL_SCANCODE_KP_1 + 1) % 10;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);

    static constexpr std::pair<SDL_Keycode, int> NAMED[] = {
        {SDLK_ESCAPE, Key::BACK},   {SDLK_AC_BACK, Key::BACK},   {SDLK_BACKSPACE, Key::BACKSPACE},
        {SDLK_TAB, Key::TAB},       {SDLK_RETURN, Key::ENTER},   {SDLK_KP_ENTER, Key::ENTER},
        {SDLK_LSHIFT, Key::SHIFT},  {SDLK_RSHIFT, Key::SHIFT},   {SDLK_LCTRL, Key::CONTROL},
        {SDLK_RCTRL, Key::CONTROL}, {SDLK_LALT, Key::ALT},       {SDLK_RALT, Key::ALT},
        {SDLK_SPACE, Key::SPACE},   {SDLK_PAGEUP, Key::PAGE_UP}, {SDLK_PAGEDOWN, Key::PAGE_DOWN},
        {SDLK_END, Key::END},       {SDLK_HOME, Key::HOME},      {SDLK_LEFT, Key::LEFT},
        {SDLK_UP, Key::UP},         {SDLK_RIGHT, Key::RIGHT},    {SDLK_DOWN, Key::DOWN},
        {SDLK_DELETE, Key::DELETE}};
    for (const auto& [symbol, code] : NAMED)
        if (key.sym == symbol) return code;
    return 0;
}

void sendKey(Stage& stage, const SDL_KeyboardEvent& event) {
    const int code = keyCodeOf(event.keysym);
    // A held back key would close one dialog after the other.
    if (code == 0 || (event.repeat && code == Key::BACK)) return;
    const auto held = [&](int modifier) { return (event.keysym.mod & modifier) != 0; };
    const KeyModifiers modifiers{.shift = held(KMOD_SHIFT), .control = held(KMOD_CTRL), .alt = held(KMOD_ALT)};
    if (event.state == SDL_PRESSED)
        stage.keyDown(code, modifiers);
    else
        stage.keyUp(code, modifiers);
}

}  // namespace

PixelRect letterbox(Point stageSize, PixelRect output) {
    const double scale = std::min(output.width / stageSize.x, output.height / stageSize.y);
    const int width = std::max(1, static_cast<int>(std::lround(stageSize.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(stageSize.y * scale)));
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

Window::Video::Video() {
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (!isSet("SDL_VIDEODRIVER")) {
        const bool hasWayland = isSet("WAYLAND_DISPLAY");
        if (!hasWayland && !isSet("DISPLAY"))
            throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Stage& stage, const std::string& title, const std::string& iconPath)
    : _stage(stage), _window(openWindow(title, {stage.width(), stage.height()}), SDL_DestroyWindow),
      _handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor), _renderer(_window.get()) {
    SDL_SetWindowMinimumSize(_window.get(), static_cast<int>(stage.width() * SMALLEST_SCALE),
                             static_cast<int>(stage.height() * SMALLEST_SCALE));
    setIcon(_window.get(), iconPath);
    SDL_ShowWindow(_window.get());
    _stage.setHost(this);
}

Window::~Window() {
    _stage.setHost(nullptr);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleButton(event.type == SDL_MOUSEBUTTONDOWN, toStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: return handleMotion(toStage(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0) _stage.wheel(event.wheel.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return sendKey(_stage, event.key);
    case SDL_TEXTINPUT: return _stage.textInput(event.text.text);
    case SDL_WINDOWEVENT: return handleWindowChange(event.window.event);
    case SDL_RENDER_DEVICE_RESET: return _renderer.forgetSheets();
    default: break;
    }
}

void Window::handleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) _stage.loseWindowFocus();
    if (change == SDL_WINDOWEVENT_MINIMIZED) _stage.setActive(false);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) _stage.setActive(true);
    if (change == SDL_WINDOWEVENT_LEAVE && !_isPressed) _stage.pointerLeave();
}

void Window::handleButton(bool isDown, Point position) {
    _isPressed = isDown && isOnStage(position);
    if (_isPressed) _stage.pointerDown(position);
    if (!isDown) _stage.pointerUp(position);
}

void Window::handleMotion(Point position) {
    if (_isPressed || isOnStage(position))
        _stage.pointerMove(position);
    else
        _stage.pointerLeave();
}

void Window::draw() {
    const PixelRect area = viewport();
    _stage.render(_frame, area.width / _stage.width());
    _renderer.present(_frame, area, _stage.color());
    if (const bool hand = _stage.showsHandCursor(); std::exchange(_showsHand, hand) != hand)
        SDL_SetCursor(hand ? _handCursor.get() : SDL_GetDefaultCursor());
}

PixelRect Window::viewport() const {
    return letterbox({_stage.width(), _stage.height()}, _renderer.outputSize());
}

Point Window::toStage(int x, int y) const {
    // On a high-density screen the pointer moves in units that are larger than pixels.
    int width = 1;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    const double density = static_cast<double>(_renderer.outputSize().width) / width;
    const PixelRect area = viewport();
    return {(x * density - area.x) * _stage.width() / area.width,
            (y * density - area.y) * _stage.height() / area.height};
}

bool Window::isOnStage(Point position) const {
    return Rect{0, 0, _stage.width(), _stage.height()}.contains(position);
}

std::string Window::clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::sendToBackground() {
    SDL_MinimizeWindow(_window.get());
}

}  // namespace ostrevan
