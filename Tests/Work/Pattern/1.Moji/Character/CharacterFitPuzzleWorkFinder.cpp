#include "Tests/Work/Pattern/1.Moji/Character/CharacterFitPuzzleWorkFinder.h"

#include "Tests/Work/Common/SpriteCardHoles.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterFitPuzzleWorkFinder {

WorkPlayerSupport::Holes Holes() { return SpriteCardHoles::OfFitPanels(); }

WorkPlayerSupport::AnswerFinder Finder() { return WorkPlayerSupport::HoleFinder(Holes()); }

}  // namespace MyProject::CharacterFitPuzzleWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CharacterFitPuzzle1Controller", {&CharacterFitPuzzleWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject
