#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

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

}  // namespace MyProject::SpriteCardHoles
