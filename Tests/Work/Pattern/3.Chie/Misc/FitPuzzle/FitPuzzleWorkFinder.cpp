// The fit works in the playable-works table: a card fits the hole whose piece it shows.
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Common/SpriteCardHoles.h"

namespace MyProject {
namespace {

WorkPlayerSupport::AnswerFinder Finder() { return WorkPlayerSupport::HoleFinder(SpriteCardHoles::OfFitPanels()); }

const AnswerRegistration registrations[]{
    {"FitPuzzleController", {&Finder}},
};

}  // namespace
}  // namespace MyProject
