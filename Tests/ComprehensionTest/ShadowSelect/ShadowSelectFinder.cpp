// The shadow choice levels, answered as every same-or-different level is.
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::ShadowSelectFinders {
namespace {
const LevelAnswerRegistration registrations[]{
    {"ShadowSelectController1", &SameOrDifferentFinders::TapChoice}, {"ShadowSelectController2", &SameOrDifferentFinders::TapChoice},
    {"ShadowSelectController3", &SameOrDifferentFinders::TapChoice}, {"ShadowSelectController4", &SameOrDifferentFinders::TapChoice},
    {"ShadowSelectController5", &SameOrDifferentFinders::TapChoice},
};
}  // namespace
}  // namespace MyProject::ShadowSelectFinders
