#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitSpritePanel.h"

namespace MyProject::SpriteCardHoles {

// The picture puzzles' holes: the live picture cards are the pieces, the emptied base of every panel
// not shown is a hole; fits(card, panel) tells a card's own panel.
template <class Panel>
WorkPlayerSupport::Holes Of(std::function<bool(Platform::Node* card, const Panel& panel)> fits) {
    WorkPlayerSupport::Holes holes;
    holes.pieces = [](Platform::Node* task) {
        std::vector<Platform::Node*> out;
        for (DraggableSpriteCard* card : task->GetComponentsInChildren<DraggableSpriteCard>()) out.push_back(card->GetNode());
        return out;
    };
    holes.holes = [](Platform::Node* task) {
        std::vector<Platform::Node*> out;
        for (Panel* panel : task->GetComponentsInChildren<Panel>())
            if (!panel->IsVisible()) out.push_back(panel->InvisibleBase());
        return out;
    };
    holes.fits = [fits = std::move(fits)](Platform::Node* card, Platform::Node* hole) {
        const Panel* panel = hole->GetComponentInParent<Panel>(true);
        return panel && fits(card, *panel);
    };
    return holes;
}

// The drawn picture of a card, its "Sprite" child.
inline const Platform::Sprite* PieceOf(Platform::Node* card) {
    Platform::Node* sprite = card->Find("Sprite");
    auto* renderer = sprite ? sprite->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

// A fit puzzle's board (the common fit panels): a card fits the panel whose piece it shows.
inline WorkPlayerSupport::Holes OfFitPanels() {
    return Of<FitSpritePanel>([](Platform::Node* card, const FitSpritePanel& panel) { return PieceOf(card) == panel.Piece()->sprite().get(); });
}

}  // namespace MyProject::SpriteCardHoles
