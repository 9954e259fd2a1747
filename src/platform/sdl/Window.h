#pragma once

#include "platform/scene/Stage.h"
#include "platform/sdl/Renderer.h"

struct SDL_Cursor;
union SDL_Event;

namespace ostrevan {

/// The largest rectangle of the stage's shape in the middle of an output.
PixelRect letterbox(Point stageSize, PixelRect output);

/// The desktop window that shows the stage and feeds it input.
class Window final : public StageHost {
public:
    /// Throws `std::runtime_error` with a line for the player when there is no display.
    Window(Stage& stage, const std::string& title, const std::string& iconPath);
    ~Window() override;

    /// Passes one of SDL's events on to the stage.
    void handle(const SDL_Event& event);
    void draw();

    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void sendToBackground() override;

private:
    /// SDL's video system, which must outlast everything else here.
    struct Video {
        Video();
        ~Video();
    };

    void handleWindowChange(int change);
    void handleButton(bool isDown, Point position);
    void handleMotion(Point position);
    PixelRect viewport() const;
    Point toStage(int x, int y) const;
    bool isOnStage(Point position) const;

    Stage& _stage;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _handCursor;
    Renderer _renderer;
    DrawList _frame;
    bool _isPressed = false;
    bool _showsHand = false;
};

}  // namespace ostrevan
