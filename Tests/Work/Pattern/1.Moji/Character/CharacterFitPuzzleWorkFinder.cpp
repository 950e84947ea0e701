#include "Tests/Work/Pattern/1.Moji/Character/CharacterFitPuzzleWorkFinder.h"

#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/Character/SpriteCardHoles.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitSpritePanel.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterFitPuzzleWorkFinder {

namespace {
using Panel = FitSpritePanel;

const Platform::Sprite* PieceOf(Platform::Node* card) {
    Platform::Node* sprite = card->Find("Sprite");
    auto* renderer = sprite ? sprite->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}
}  // namespace

WorkPlayerSupport::Holes Holes() {
    return SpriteCardHoles::Of<Panel>([](Platform::Node* card, const Panel& panel) { return PieceOf(card) == panel.Piece()->sprite().get(); });
}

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
