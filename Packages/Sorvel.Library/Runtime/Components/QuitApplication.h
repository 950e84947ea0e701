#pragma once

namespace Sorvel::QuitApplication {

// Asks the running engine to end the app; nothing without one.
void Quit();

}  // namespace Sorvel::QuitApplication
