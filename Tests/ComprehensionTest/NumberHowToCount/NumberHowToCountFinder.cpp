// The counter-word levels answered from the question their controller asks (level 2's group screen answers
// through its own finder).
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/Controller/NumberHowToCountControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberHowToCountFinders {

namespace {
const LevelAnswerRegistration registrations[]{
    {"NumberHowToCountController1", &ChoiceControllerFinder::TapChoice<NumberHowToCountController1>},
    {"NumberHowToCountController5", &ChoiceControllerFinder::WriteCharacter<NumberHowToCountController5>},
};
}  // namespace

}  // namespace MyProject::NumberHowToCountFinders
