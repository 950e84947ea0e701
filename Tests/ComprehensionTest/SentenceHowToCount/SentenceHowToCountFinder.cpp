// The counter-word sentence levels' choices, read from the question their screen asks.
#include "Tests/ComprehensionTest/SentenceHowToCount/SentenceHowToCountFinder.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"

namespace MyProject::SentenceHowToCountFinders {

namespace {
// Levels 1 and 2 from the question they ask, level 4 from the cards it shows.
ChoiceControllerFinder::Shown ShownOf(Platform::Node* task) {
    ChoiceControllerFinder::Shown shown = ChoiceControllerFinder::ShownOf<SentenceGapController, SentenceChoiceController>(task);
    if (shown.correctIndex >= 0) return shown;
    if (SentenceChoice::ShownQuestion cards; SentenceChoiceFinders::ShownOf(task, cards)) return {cards.choices, cards.correctIndex};
    return shown;
}
}  // namespace

std::vector<Platform::Node*> Choices(Platform::Node* task) { return ShownOf(task).choices; }
int CorrectIndex(Platform::Node* task) { return ShownOf(task).correctIndex; }

}  // namespace MyProject::SentenceHowToCountFinders
