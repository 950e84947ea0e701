/*
 * Passes a quit request and its reason to AppControl, but only while an engine is current.
 */
#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/AppControl.h"

namespace Sorvel::QuitApplication {

void Quit(std::string_view reason) {
    if (Platform::Engine::CurrentOrNull()) Platform::AppControl::Quit(reason);
}

}  // namespace Sorvel::QuitApplication
