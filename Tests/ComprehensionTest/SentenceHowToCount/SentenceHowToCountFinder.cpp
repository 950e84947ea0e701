// The counter-word sentence levels answered from the question their controller asks.
#include "Tests/ComprehensionTest/SentenceHowToCount/SentenceHowToCountFinder.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/Controller/SentenceHowToCountControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceHowToCountFinders {

namespace {
ChoiceControllerFinder::Shown ShownOf(Platform::Node* task) {
    return ChoiceControllerFinder::ShownOf<SentenceGapController, SentenceChoiceController, SentenceHowToCountController4>(task);
}
}  // namespace

std::vector<Platform::Node*> Choices(Platform::Node* task) { return ShownOf(task).choices; }
int CorrectIndex(Platform::Node* task) { return ShownOf(task).correctIndex; }

namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceHowToCountController4", &ChoiceControllerFinder::TapChoice<SentenceHowToCountController4>},
};
}  // namespace

}  // namespace MyProject::SentenceHowToCountFinders
