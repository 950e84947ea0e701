// The verb sentence levels, answered as every one-word sentence level is.
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceVerbFinders {
namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceVerbController1", &SentenceWordFinders::TapChoice},
    {"SentenceVerbController2", &SentenceWordFinders::TapChoice},
    {"SentenceVerbController4", &SentenceWordFinders::TapChoice},
    {"SentenceVerbController5", &SentenceWordFinders::WriteHiddenCharacter},
};
}  // namespace
}  // namespace MyProject::SentenceVerbFinders
