// The pattern choice levels, answered as every same-or-different level is.
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::PatternSelectFinders {
namespace {
const LevelAnswerRegistration registrations[]{
    {"PatternSelectController1", &SameOrDifferentFinders::TapChoice}, {"PatternSelectController2", &SameOrDifferentFinders::TapChoice},
    {"PatternSelectController3", &SameOrDifferentFinders::TapChoice}, {"PatternSelectController4", &SameOrDifferentFinders::TapChoice},
    {"PatternSelectController5", &SameOrDifferentFinders::TapChoice},
};
}  // namespace
}  // namespace MyProject::PatternSelectFinders
