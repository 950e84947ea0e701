#pragma once
#include <string_view>

namespace Sorvel::QuitApplication {

// Asks the running engine to end the app, saying why (the reason goes into the end's log line);
// nothing without one.
void Quit(std::string_view reason);

}  // namespace Sorvel::QuitApplication
