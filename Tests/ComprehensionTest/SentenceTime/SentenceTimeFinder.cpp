// The time-word sentence levels answered from the question their controller asks.
#include "Tests/ComprehensionTest/SentenceTime/SentenceTimeFinder.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/Controller/SentenceTimeControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceTimeFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    return ChoiceControllerFinder::ShownOf<SentenceTimeGapController, SentenceTimeSentenceController>(task).choices;
}
int CorrectIndex(Platform::Node* task) { return ChoiceControllerFinder::ShownOf<SentenceTimeGapController, SentenceTimeSentenceController>(task).correctIndex; }

namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceTimeGapController", &ChoiceControllerFinder::TapChoice<SentenceTimeGapController>},
    {"SentenceTimeSentenceController", &ChoiceControllerFinder::TapChoice<SentenceTimeSentenceController>},
};
}  // namespace

}  // namespace MyProject::SentenceTimeFinders
