#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Platform/Core/Engine.h"

namespace Sorvel::QuitApplication {

void Quit() {
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull()) engine->RequestQuit();
}

}  // namespace Sorvel::QuitApplication
