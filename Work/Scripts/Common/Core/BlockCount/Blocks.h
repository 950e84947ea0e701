#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Core/BlockCount/HeapBuild.h"
#include "Work/Scripts/Common/Core/BlockCount/Stage.h"

namespace MyProject::BlockCount1 {

// One block of a world-space heap, drawn in the heap's oblique view.
class Block final : public Sorvel::CacheableBehaviour {
public:
    // x floor column, y layer from the floor up, z depth row: the place, the layer's picture and the
    // draw order (nearer and higher blocks on top).
    void Setup(int x, int y, int z);
    // The picture fades and drops in; made paused, and the picture is hidden at once.
    Platform::Sequence PlayFadeInTween(float duration, float moveYFromValue);

    Platform::TextMesh* NumberText() const { return m_numberText.Get(); }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Z() const { return m_z; }
    int SortingOrder() const { return m_sortingOrder; }
    glm::vec2 LocalPositionXY() { return localPositionXY(); }
    void AddLocalPositionXY(glm::vec2 offset) { AddLocalPosition(offset); }

    // The place of a block in heap units before centring.
    static glm::vec2 LocalPositionOf(int x, int y, int z);

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_numberText;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;
    int m_x = 0;
    int m_y = 0;
    int m_z = 0;
    int m_sortingOrder = 0;
    PLATFORM_FIELDS(Block, m_spriteRenderer, m_numberText, m_sprites)
};

// The heap of a stage in world space: copies of an inactive block, centred, with a base node scaled
// to the heap's bounding box.
class Blocks final : public Sorvel::CacheableBehaviour, public ISetup<Stage> {
public:
    static constexpr glm::vec2 SpriteSize = HeapBuild::kSpriteSize;

    // Called once per component; the blocks stand in display order (layer, then nearness) after it.
    void Setup(const Stage& stage) override;
    // The heap's fall-in, block after block m_delay apart.
    Platform::Sequence PlayFadeInTween();

    const std::vector<Block*>& List() const { return m_list; }
    glm::vec2 Offset() const { return m_offset; }
    glm::vec2 Size() const { return m_size; }

private:
    Platform::Ref<Block> m_blockSource;
    Platform::Ref<Platform::Node> m_base;
    float m_duration = 0.3f;
    float m_delay = 0.05f;
    float m_moveYFromValue = 1.0f;
    std::vector<Block*> m_list;
    glm::vec2 m_offset{0.0f};
    glm::vec2 m_size{0.0f};
    PLATFORM_FIELDS(Blocks, m_blockSource, m_base, m_duration, m_delay, m_moveYFromValue)
};


}  // namespace MyProject::BlockCount1

