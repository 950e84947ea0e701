#pragma once
#include <string>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IWorkMixScene;

// The stroke-order tracing screen a canvas switches to after a wrong order, a mirror image or a second
// miss: it builds the character's model and tracing and sets its own title.
class IDrawCharacterOrderController {
public:
    virtual ~IDrawCharacterOrderController() = default;
    // Ends when the screen is ready.
    virtual Platform::Task<> SetupAsync(IWorkMixScene& workMixScene, const std::string& character, bool isKanji) = 0;
    // Ends when the child has traced the character and the screen's own right-answer feedback is over.
    virtual Platform::Task<> Task() = 0;
};

}  // namespace MyProject
