// The time-word sentence levels answered from the question their screen asks (the shared sentence choice
// screens, whose finders are registered with them).
#include "Tests/ComprehensionTest/SentenceTime/SentenceTimeFinder.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"

namespace MyProject::SentenceTimeFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task) { return ChoiceControllerFinder::ShownOf<SentenceGapController, SentenceChoiceController>(task).choices; }
int CorrectIndex(Platform::Node* task) { return ChoiceControllerFinder::ShownOf<SentenceGapController, SentenceChoiceController>(task).correctIndex; }

}  // namespace MyProject::SentenceTimeFinders
