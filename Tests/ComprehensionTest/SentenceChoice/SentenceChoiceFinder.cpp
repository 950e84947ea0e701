// The sentence choice screens of the counter-word and time-word tests, answered from the question they ask.
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceGapController", &ChoiceControllerFinder::TapChoice<SentenceGapController>},
    {"SentenceChoiceController", &ChoiceControllerFinder::TapChoice<SentenceChoiceController>},
};
}  // namespace
}  // namespace MyProject
