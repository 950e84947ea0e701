/*
 * Builds the panels and tray cards of a fit puzzle and wires each card to the panel of its own
 * cell. Panels are cloned first because every card takes the panel list as its drop targets. The
 * callbacks stored in the cards keep shared copies of the card list and of onPlaced, so they work
 * after Lay has returned its Board.
 */
#include "Work/Scripts/Common/Common/Component/FitPiece/FitBoard.h"

#include <algorithm>
#include <utility>
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitSpritePanel.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::FitBoard {

namespace {
// Sorting order handed over with the dragged card when a drag sets the orders of all cards.
constexpr int DRAG_SORTING_ORDER = 5;
}  // namespace

// The first entry matching both sizes wins. The pointer points into trays, so it is valid only
// while that vector is alive and unchanged.
const TrayLayout* FindTray(const std::vector<TrayLayout>& trays, int width, int height) {
    for (const TrayLayout& tray : trays)
        if (tray.Width == width && tray.Height == height) return &tray;
    return nullptr;
}

Board Lay(FitSpritePanel* panelSource, DraggableSpriteCard* cardSource, const std::vector<std::shared_ptr<Platform::Sprite>>& pieces, int width,
          int height, float panelSpan, const std::vector<int>& holes, const std::vector<int>& tray, int trayColumns, glm::vec2 traySpacing,
          const CardLook& look, std::function<void(DraggableSpriteCard*, int)> onPlaced) {
    Board board;
    const int count = width * height;
    // The span is divided per axis, so cells need not be square: a span of 6 cut 3 × 2 gives steps
    // of 2 across and 3 down.
    const glm::vec2 spacing{panelSpan / static_cast<float>(width), panelSpan / static_cast<float>(height)};
    board.Panels = CloneExtensionMethods::Clone(panelSource, count, width, spacing);
    // pieces needs an entry for each of the width × height cells. With holes {4} in a 3 × 2 cut,
    // panel 4 is set up as not visible and the other five as visible.
    for (int i = 0; i < count; ++i)
        board.Panels[static_cast<size_t>(i)]->Setup(pieces[static_cast<size_t>(i)], std::find(holes.begin(), holes.end(), i) == holes.end());

    board.Cards = CloneExtensionMethods::Clone(cardSource, static_cast<int>(tray.size()), trayColumns, traySpacing);
    // The cards outlive this call; the drag callbacks share one list of them.
    auto cards = std::make_shared<const std::vector<DraggableSpriteCard*>>(board.Cards);
    // One shared callable serves every card, so state held inside onPlaced is common to all drops.
    // It is called unchecked and must not be empty.
    auto placed = std::make_shared<std::function<void(DraggableSpriteCard*, int)>>(std::move(onPlaced));
    for (size_t k = 0; k < board.Cards.size(); ++k) {
        DraggableSpriteCard* card = board.Cards[k];
        // k is the place on the tray and cell the place in the picture: with tray {5, 2}, card 0
        // carries piece 5 and fits only panel 5. Each entry must be a valid index of both pieces
        // and Panels.
        const int cell = tray[k];
        // A decoy's cell is not among the holes, so its card stays out of CorrectCards.
        if (std::find(holes.begin(), holes.end(), cell) != holes.end()) board.CorrectCards.push_back(card);
        const std::shared_ptr<Platform::Sprite>& piece = pieces[static_cast<size_t>(cell)];
        card->Setup(
            board.Panels, piece, [cell](DraggableData<FitSpritePanel> drop) { return drop.Index == cell; },
            [cards, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(*cards, card, DRAG_SORTING_ORDER); }, {},
            [placed, card, cell, piece, panel = board.Panels[static_cast<size_t>(cell)]](DraggableData<FitSpritePanel>) {
                // A filled hole shows its piece: the hole's plate would show through a piece's clear parts.
                panel->Setup(piece, true);
                (*placed)(card, cell);
            });
        // Without the piece the shadow is left empty: the card's stock picture would show another thing.
        card->SetShadowSprite(look.ShadowShowsPiece ? piece : nullptr);
        card->SetIsKeepOffset(look.KeepOffset);
        // The drawn size is read after Setup has given the card its piece.
        const glm::vec2 size = look.ColliderFromDrawnCard ? card->SpriteRendererBoundsSize() : glm::vec2(piece->bounds().size());
        card->SetBoxCollider2DSize(size * look.ColliderScale);
    }
    return board;
}

}  // namespace MyProject::FitBoard
