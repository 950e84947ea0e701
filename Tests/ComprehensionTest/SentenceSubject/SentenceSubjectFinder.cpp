// The subject sentence levels, answered as every one-word sentence level is.
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceSubjectFinders {
namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceSubjectController1", &SentenceWordFinders::TapChoice},
    {"SentenceSubjectController2", &SentenceWordFinders::TapChoice},
    {"SentenceSubjectController4", &SentenceWordFinders::TapChoice},
    {"SentenceSubjectController5", &SentenceWordFinders::WriteHiddenCharacter},
};
}  // namespace
}  // namespace MyProject::SentenceSubjectFinders
