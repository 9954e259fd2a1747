// The developer console's commands.

#include "app/SkarvinMain.h"
#include "framework/console/Console.h"

namespace ostrevan {

void SkarvinMain::registerConsoleCommands() {
    _console->registerCommand("hide", [this] { _console->hide(); });
}

}  // namespace ostrevan
