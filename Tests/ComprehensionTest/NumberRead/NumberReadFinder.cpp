// The numeral-reading levels answered from the question their controller asks.
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/Controller/NumberReadControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberReadFinders {

namespace {
const LevelAnswerRegistration registrations[]{
    {"NumberReadNumeralsController", &ChoiceControllerFinder::TapChoice<NumberReadNumeralsController>},
    {"NumberReadController2", &ChoiceControllerFinder::TapChoice<NumberReadController2>},
    {"NumberReadController5", &ChoiceControllerFinder::WriteCharacter<NumberReadController5>},
};
}  // namespace

}  // namespace MyProject::NumberReadFinders
