#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragState.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleBoard.h"

namespace MyProject::BlockPuzzle::BlockPuzzle1 {

class BlockComponent;

// One cell of the board; its highlight shows where a held block would land.
class SlotComponent final : public Sorvel::CacheableBehaviour {
public:
    void Highlight(CommonSpriteColorType colorType);
    void Unhighlight();
    bool IsHighlighted() const;

    Platform::Ref<Platform::SpriteRenderer> m_highlight;

    PLATFORM_FIELDS(SlotComponent, m_highlight)
};

// Drawn over a cell outside the frame.
class PlacedSlotComponent final : public Sorvel::CacheableBehaviour {
};

// A block's home.
class SpawnPointComponent final : public Sorvel::CacheableBehaviour {
};

// One square of a block.
class PieceComponent final : public Sorvel::CacheableBehaviour {
public:
    // ArgumentOutOfRangeException for a colour without a square picture.
    void Setup(CommonSpriteColorType colorType, float slotSize);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::BoxCollider2D> m_collider;
    SquareSpriteSetting m_squareSpriteSetting;

    PLATFORM_FIELDS(PieceComponent, m_spriteRenderer, m_collider, m_squareSpriteSetting)
};

// The frame: its slots, the live cells and the blocks lying on it.
class BoardComponent final : public Sorvel::CacheableBehaviour {
public:
    // One slot per cell on a grid centred on `offset`, sized to the slot. Positions on the board are
    // local to this node, which is neither scaled nor turned, so a shift of one unit is one world unit.
    void Setup(DigitGrid cells, float slotSize, glm::vec2 offset, std::function<void()> onClear);

    std::optional<glm::vec2> CanPlace(const std::vector<PieceComponent*>& pieces);
    // Plays the clear sound and calls the clear callback once the last frame cell is covered,
    // the block's own clip otherwise.
    void Place(BlockComponent* block, const std::vector<PieceComponent*>& pieces, int blockId, const std::string& audioClip, glm::vec2 offset);
    void Remove(BlockComponent* block, int blockId);
    // Lights every slot under a piece, whether or not the block would fit there.
    void SetHighlight(const std::vector<PieceComponent*>& pieces, CommonSpriteColorType colorType);
    void HideHighlights();

    const std::vector<SlotComponent*>& SlotComponents() const { return m_slots; }
    const std::vector<BlockComponent*>& PlacedBlockComponents() const { return m_placed; }
    const BlockBoard& Board() const { return m_board; }
    // Where a world position lies on the board, or -1.
    int GetSlotIndex(glm::vec2 worldPosition);

    Platform::Ref<SlotComponent> m_slotSource;

    PLATFORM_FIELDS(BoardComponent, m_slotSource)

private:
    std::vector<glm::vec2> LocalPositions(const std::vector<PieceComponent*>& pieces);

    BlockBoard m_board;
    std::vector<SlotComponent*> m_slots;
    std::vector<BlockComponent*> m_placed;
    std::function<void()> m_onClear;
};

// A block the child drags onto the board; one that does not fit glides home.
class BlockComponent final : public Sorvel::CacheableBehaviour,
                             public Platform::IPointerDownHandler,
                             public Platform::IDragHandler,
                             public Platform::IPointerUpHandler {
public:
    static constexpr float PLACE_MOVE_DURATION = 0.25f;
    static constexpr float REMOVE_MOVE_DURATION = 0.5f;

    // Pieces are copies of pieceSource under this node, laid out like the shape around the origin.
    void Setup(int blockId, glm::vec2 defaultLocalPosition, PieceComponent* pieceSource, const DigitGrid& shape, float slotSize,
               CommonSpriteColorType colorType);

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    int BlockId() const { return m_blockId; }
    bool IsPlaced() const { return m_isPlaced; }
    CommonSpriteColorType ColorType() const { return m_colorType; }
    const std::vector<PieceComponent*>& Pieces() const { return m_pieces; }
    glm::vec2 DefaultLocalPosition() const { return m_defaultLocalPosition; }
    void SetSortingOrder(int order);
    // Before a quarter turn clockwise of the block: each square's picture is set a quarter turn the other
    // way, so that it stands upright again once the block has turned.
    void PlayCrossFade();

    // Called on a press and on a release that the block takes.
    std::function<void(BlockComponent*)> onPointerDown;
    std::function<void(BlockComponent*)> onPointerUp;

    Platform::Ref<BoardComponent> m_boardComponent;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    std::string m_audioClip;

    PLATFORM_FIELDS(BlockComponent, m_boardComponent, m_sortingGroup, m_audioClip)

protected:
    void OnDestroy() override { m_tween.Kill(); }

private:
    void MoveTo(glm::vec2 world);
    void MoveLocal(glm::vec2 local, float duration);

    DragState m_state;
    int m_blockId = 0;
    bool m_isPlaced = false;
    Platform::Tween m_tween;
    glm::vec2 m_defaultLocalPosition{0.0f};
    std::vector<PieceComponent*> m_pieces;
    CommonSpriteColorType m_colorType = CommonSpriteColorType::NONE;
};

}  // namespace MyProject::BlockPuzzle::BlockPuzzle1
