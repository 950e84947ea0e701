#pragma once
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"

namespace Platform {
class Component;
}

namespace MyProject::ComprehensionTestAnswerResultIconExtensionMethods {

// On the answered item (a choice, a box): its checkmark pops in and its mark shows the result. The item
// holds one ComprehensionTestAnswerResultIcon and one checkmark (inactive nodes are searched); an item
// without the icon fails.
void PlayAnswerResultIcon(const Platform::Component* component, ComprehensionTestAnswerResultType answerResultType);
void PlayAnswerResultIcon(const Platform::Component* component, bool isCorrect);

}  // namespace MyProject::ComprehensionTestAnswerResultIconExtensionMethods
