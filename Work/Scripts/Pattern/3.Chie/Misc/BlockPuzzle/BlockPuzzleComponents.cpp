/*
 * Lets a block be dragged onto a board of slots and judges it when it is let go. A press lifts the
 * block off the board, drags move it and light the slots beneath it, and the release asks the
 * board whether the pieces fit. The block then glides onto its cells or back home. The board
 * component turns world positions into local ones for its BlockBoard, which decides fit and
 * completion, and keeps the slots, sounds and list of placed blocks in step with it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleComponents.h"
#include <algorithm>
#include <glm/common.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/PointerEventData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::BlockPuzzle::BlockPuzzle1 {

PLATFORM_REGISTER_COMPONENT(SlotComponent, BlockPuzzleSlotComponent);
PLATFORM_REGISTER_COMPONENT(PlacedSlotComponent, BlockPuzzlePlacedSlotComponent);
PLATFORM_REGISTER_COMPONENT(SpawnPointComponent, BlockPuzzleSpawnPointComponent);
PLATFORM_REGISTER_COMPONENT(PieceComponent, BlockPuzzlePieceComponent);
PLATFORM_REGISTER_COMPONENT(BoardComponent, BlockPuzzleBoardComponent);
PLATFORM_REGISTER_COMPONENT(BlockComponent, BlockPuzzleBlockComponent);

void SlotComponent::Highlight(CommonSpriteColorType colorType) {
    Platform::SpriteRenderer* highlight = m_highlight.Get();
    if (!highlight) return;
    Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(colorType);
    // Half transparent, so the slot under the highlight still shows through.
    color.a = 0.5f;
    highlight->SetColor(color);
    Sorvel::ComponentExtensionMethods::SetActive(highlight, true);
}

void SlotComponent::Unhighlight() {
    if (Platform::SpriteRenderer* highlight = m_highlight.Get()) Sorvel::ComponentExtensionMethods::SetActive(highlight, false);
}

bool SlotComponent::IsHighlighted() const {
    const Platform::SpriteRenderer* highlight = m_highlight.Get();
    // Reads the active flag that Highlight and Unhighlight switch, so no separate state can drift
    // from what is drawn.
    return highlight && highlight->GetNode()->ActiveSelf();
}

void PieceComponent::Setup(CommonSpriteColorType colorType, float slotSize) {
    // The renderer reference must be set, while a piece may go without a collider.
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    renderer->SetSprite(m_squareSpriteSetting.GetSharedSprite(colorType));
    renderer->SetSize({slotSize, slotSize});
    if (Platform::BoxCollider2D* collider = m_collider.Get()) collider->SetSize({slotSize, slotSize});
}

void BoardComponent::Setup(DigitGrid cells, float slotSize, glm::vec2 offset, std::function<void()> onClear) {
    // Taken before `cells` is moved into the board model below. A grid 4 wide and 3 high gives 12
    // slots.
    const int width = cells.width, count = cells.width * cells.height;
    m_onClear = std::move(onClear);
    m_board.Setup(std::move(cells), slotSize, offset);
    m_slots = CloneExtensionMethods::Clone(m_slotSource.Get(), count, GetNode(), width, slotSize);
    for (SlotComponent* slot : m_slots) {
        // The model was given the same offset, so the drawn slots and its cell positions stay
        // aligned.
        slot->SetLocalPosition(slot->localPosition() + glm::vec3(offset, 0.0f));
        if (auto* renderer = slot->GetNode()->GetComponent<Platform::SpriteRenderer>()) renderer->SetSize({slotSize, slotSize});
        if (Platform::SpriteRenderer* highlight = slot->m_highlight.Get()) highlight->SetSize({slotSize, slotSize});
        slot->Unhighlight();
    }
}

std::vector<glm::vec2> BoardComponent::LocalPositions(const std::vector<PieceComponent*>& pieces) {
    // Subtracting the origin is enough because the board is neither scaled nor turned. With the
    // board at (2, 1), a piece at (3, 1.5) becomes (1, 0.5).
    const glm::vec2 origin = position();
    std::vector<glm::vec2> out;
    out.reserve(pieces.size());
    for (PieceComponent* piece : pieces) out.push_back(glm::vec2(piece->position()) - origin);
    return out;
}

int BoardComponent::GetSlotIndex(glm::vec2 worldPosition) { return m_board.SlotIndex(worldPosition - glm::vec2(position())); }

std::optional<glm::vec2> BoardComponent::CanPlace(const std::vector<PieceComponent*>& pieces) {
    return m_board.CanPlace(LocalPositions(pieces));
}

void BoardComponent::Place(BlockComponent* block, const std::vector<PieceComponent*>& pieces, int blockId, const std::string& audioClip,
                           glm::vec2 offset) {
    // Listed before the model is asked, so the clear callback already finds this block among the
    // placed ones.
    m_placed.push_back(block);
    // The positions are read afresh from the pieces, so they must not have moved since CanPlace
    // returned `offset`.
    if (m_board.Place(blockId, LocalPositions(pieces), offset)) {
        SeTypeExtensionMethods::Play(true);
        if (m_onClear) m_onClear();
        return;
    }
    SePlayer::PlayAsync(audioClip, 1.0f).Forget();
}

// Takes the block out of both records: the list by pointer, the model by id. The two must change
// together.
void BoardComponent::Remove(BlockComponent* block, int blockId) {
    m_placed.erase(std::remove(m_placed.begin(), m_placed.end(), block), m_placed.end());
    m_board.Remove(blockId);
}

void BoardComponent::SetHighlight(const std::vector<PieceComponent*>& pieces, CommonSpriteColorType colorType) {
    // Clears the previous set first, or slots the block has already left would stay lit.
    HideHighlights();
    for (const glm::vec2 at : LocalPositions(pieces)) {
        const int index = m_board.SlotIndex(at);
        // Slots are looked up by the model's cell index, so m_slots must keep the order of the
        // cells. A piece off the board has a negative index and lights nothing.
        if (index >= 0) m_slots[static_cast<size_t>(index)]->Highlight(colorType);
    }
}

void BoardComponent::HideHighlights() {
    for (SlotComponent* slot : m_slots) slot->Unhighlight();
}

void BlockComponent::Setup(int blockId, glm::vec2 defaultLocalPosition, PieceComponent* pieceSource, const DigitGrid& shape, float slotSize,
                           CommonSpriteColorType colorType) {
    m_blockId = blockId;
    m_defaultLocalPosition = defaultLocalPosition;
    m_colorType = colorType;
    SetLocalPosition(glm::vec3(defaultLocalPosition, 0.0f));
    // One copy is made for each cell, empty ones included, so that the grid layout keeps the
    // shape's gaps. For width 2 and cells 1, 0, 1, 1, four copies are made, the second is switched
    // off and m_pieces holds three.
    const std::vector<PieceComponent*> pieces =
        CloneExtensionMethods::Clone(pieceSource, static_cast<int>(shape.cells.size()), GetNode(), shape.width, slotSize);
    m_pieces.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool isSquare = shape.cells[i] != 0;
        Sorvel::ComponentExtensionMethods::SetActive(pieces[i], isSquare);
        if (!isSquare) continue;
        pieces[i]->Setup(colorType, slotSize);
        m_pieces.push_back(pieces[i]);
    }
}

void BlockComponent::SetSortingOrder(int order) {
    if (Platform::SortingGroup* group = m_sortingGroup.Get()) group->SetSortingOrder(order);
}

void BlockComponent::PlayCrossFade() {
    // The angle is set rather than added, and nothing is animated here.
    for (PieceComponent* piece : m_pieces) piece->SetEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
}

void BlockComponent::MoveTo(glm::vec2 world) { SetPosition(world.x, world.y, 0.0f); }

void BlockComponent::MoveLocal(glm::vec2 local, float duration) {
    // Finishes an earlier glide first, so that two tweens never pull the block at once.
    m_tween.Complete();
    m_tween = Platform::DOLocalMove(transform(), {local, 0.0f}, duration).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
}

void BlockComponent::OnPointerDown(Platform::PointerEventData& eventData) {
    // A press that the drag state refuses changes nothing, and later events count only from the
    // pointer that was accepted here.
    if (!IsAlive() || !m_state.Start(eventData.pointerId)) return;
    // Runs before the block is lifted, so the callback can still see from IsPlaced() whether it
    // lay on the board.
    if (onPointerDown) onPointerDown(this);
    // A glide still running would otherwise go on moving the block away from the finger.
    m_tween.Complete();
    BoardComponent* board = m_boardComponent.Get();
    // The block must leave the model now, so that the fit on release is judged without its own old
    // cells.
    if (m_isPlaced) board->Remove(this, m_blockId);
    m_isPlaced = false;
    MoveTo(PointerEventDataExtensionMethods::GetWorldPosition(eventData));
    board->SetHighlight(m_pieces, m_colorType);
}

void BlockComponent::OnDrag(Platform::PointerEventData& eventData) {
    if (!IsAlive() || !m_state.IsHeldBy(eventData.pointerId)) return;
    MoveTo(PointerEventDataExtensionMethods::GetWorldPosition(eventData));
    m_boardComponent.Get()->SetHighlight(m_pieces, m_colorType);
}

void BlockComponent::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsAlive() || !m_state.IsHeldBy(eventData.pointerId)) return;
    m_state.End();
    // The screen is going with the block in hand (its camera is off before the finger is let go):
    // nothing is placed or judged.
    if (!Platform::Camera::main()) return;
    // Runs before the fit is judged, so IsPlaced() is still false here, even for a block about to
    // land.
    if (onPointerUp) onPointerUp(this);
    BoardComponent* board = m_boardComponent.Get();
    // The release point may differ from the last drag, and CanPlace reads the pieces where they
    // stand.
    MoveTo(PointerEventDataExtensionMethods::GetWorldPosition(eventData));
    board->HideHighlights();
    const std::optional<glm::vec2> offset = board->CanPlace(m_pieces);
    m_isPlaced = offset.has_value();
    if (!offset) {
        MoveLocal(m_defaultLocalPosition, REMOVE_MOVE_DURATION);
        return;
    }
    // The block lands on the centre of the cells it covers; blocks lie under the board, so these are its local positions.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    const BlockBoard& model = board->Board();
    // Finds the box around the covered cell centres. The bounds start inverted, so the first cell
    // sets both. Centres (0, 0), (1, 0) and (1, 1) give lo (0, 0) and hi (1, 1), so the block goes
    // to (0.5, 0.5). The middle of the box is used, not the average, because pieces are laid out
    // around the block's origin.
    for (PieceComponent* piece : m_pieces) {
        const int index = board->GetSlotIndex(glm::vec2(piece->position()) + *offset);
        if (index < 0) continue;
        const glm::vec2 at = model.SlotPosition(index);
        lo = glm::min(lo, at);
        hi = glm::max(hi, at);
    }
    // Must come before the glide, since Place measures the pieces at the release point and adds
    // the offset itself.
    board->Place(this, m_pieces, m_blockId, m_audioClip, *offset);
    MoveLocal((lo + hi) * 0.5f, PLACE_MOVE_DURATION);
}

}  // namespace MyProject::BlockPuzzle::BlockPuzzle1
