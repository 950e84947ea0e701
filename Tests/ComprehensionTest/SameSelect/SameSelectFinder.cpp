// The same-object choice levels, answered as every same-or-different level is.
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SameSelectFinders {
namespace {
const LevelAnswerRegistration registrations[]{
    {"SameSelectController1", &SameOrDifferentFinders::TapChoice}, {"SameSelectController2", &SameOrDifferentFinders::TapChoice},
    {"SameSelectController3", &SameOrDifferentFinders::TapChoice}, {"SameSelectController4", &SameOrDifferentFinders::TapChoice},
    {"SameSelectController5", &SameOrDifferentFinders::TapChoice},
};
}  // namespace
}  // namespace MyProject::SameSelectFinders
