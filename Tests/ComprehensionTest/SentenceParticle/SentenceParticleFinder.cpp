// The particle sentence levels answered from the question their controller asks.
#include "Tests/ComprehensionTest/SentenceParticle/SentenceParticleFinder.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"

namespace MyProject::SentenceParticleFinders {

// Levels 1 and 2 are the sentence tests' column and card screens.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    SentenceChoice::ShownQuestion shown;
    return SentenceChoiceFinders::ShownOf(task, shown) ? shown.choices : std::vector<Platform::Node*>{};
}
int CorrectIndex(Platform::Node* task) {
    SentenceChoice::ShownQuestion shown;
    return SentenceChoiceFinders::ShownOf(task, shown) ? shown.correctIndex : -1;
}

}  // namespace MyProject::SentenceParticleFinders
