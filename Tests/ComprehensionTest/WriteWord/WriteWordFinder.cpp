// The written-kana level of the word and sentence tests, answered from the question its screen asks.
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {
const LevelAnswerRegistration registrations[]{
    {"WriteWordController", &ChoiceControllerFinder::WriteCharacter<WriteWordController>},
};
}  // namespace
}  // namespace MyProject
