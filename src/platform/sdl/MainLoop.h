#pragma once

namespace ostrevan {

class Runtime;
class Window;

/// Steps the runtime sixty times a second and draws after it, whatever the display's own rate. In the background
/// there are no frames: only timers and replies run.
///
/// Returns when the window is closed or the process is told to end. By then the stage has gone to the background,
/// which is when the game saves, and requests under way have had a second to finish.
void runMainLoop(Runtime& runtime, Window& window);

}  // namespace ostrevan
