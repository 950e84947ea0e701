#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class DraggableSpriteCard;
class FitSpritePanel;
}  // namespace MyProject

// The screen of a fit puzzle: the cut picture as a grid of panels, some of them holes, and the tray of
// piece cards the child drags into the holes.
namespace MyProject::FitBoard {

// The tray of one cut size: its columns and spacing.
struct TrayLayout {
    int Width = 0;
    int Height = 0;
    int Column = 1;
    glm::vec2 LayoutSpacing{2, 2};
    PLATFORM_RECORD(TrayLayout, Width, Height, Column, LayoutSpacing)
};

// The tray of a width × height cut, or null.
const TrayLayout* FindTray(const std::vector<TrayLayout>& trays, int width, int height);

// How the cards of one work look and hold.
struct CardLook {
    // The held card's shadow shows its piece, else nothing.
    bool ShadowShowsPiece = true;
    bool KeepOffset = false;
    // The box collider: the piece's own size, or the card's drawn picture, times ColliderScale.
    bool ColliderFromDrawnCard = false;
    float ColliderScale = 1.0f;
};

struct Board {
    std::vector<FitSpritePanel*> Panels;             // in cell order
    std::vector<DraggableSpriteCard*> Cards;         // in tray order
    std::vector<DraggableSpriteCard*> CorrectCards;  // the cards of holes, in tray order
};

// width × height panels on a centred grid spanning panelSpan both ways, cell i showing pieces[i] or, when
// it is a hole, its hole; then one card per tray cell on a grid of trayColumns. A card is right only on
// the panel of its own cell, which then shows its piece, and onPlaced gets the card and that cell. While one card is dragged, it is
// drawn above the others.
Board Lay(FitSpritePanel* panelSource, DraggableSpriteCard* cardSource, const std::vector<std::shared_ptr<Platform::Sprite>>& pieces, int width,
          int height, float panelSpan, const std::vector<int>& holes, const std::vector<int>& tray, int trayColumns, glm::vec2 traySpacing,
          const CardLook& look, std::function<void(DraggableSpriteCard*, int)> onPlaced);

}  // namespace MyProject::FitBoard
