// The sound-word sentence levels, answered as every one-word sentence level is.
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceOnomatopoeiaFinders {
namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceOnomatopoeiaController1", &SentenceWordFinders::TapChoice},
    {"SentenceOnomatopoeiaController2", &SentenceWordFinders::TapChoice},
    {"SentenceOnomatopoeiaController4", &SentenceWordFinders::TapChoice},
    {"SentenceOnomatopoeiaController5", &SentenceWordFinders::WriteHiddenCharacter},
};
}  // namespace
}  // namespace MyProject::SentenceOnomatopoeiaFinders
