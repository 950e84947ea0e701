// The word choice screens of the onomatopoeia and verb word tests, answered from the question they ask.
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {
const LevelAnswerRegistration registrations[]{
    {"WordForPictureController", &ChoiceControllerFinder::TapChoice<WordForPictureController>},
    {"PictureForWordController", &ChoiceControllerFinder::TapChoice<PictureForWordController>},
    {"CaptionedPictureController", &ChoiceControllerFinder::TapChoice<CaptionedPictureController>},
};
}  // namespace
}  // namespace MyProject
