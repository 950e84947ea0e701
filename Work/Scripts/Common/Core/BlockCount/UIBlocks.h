#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Core/BlockCount/HeapBuild.h"
#include "Work/Scripts/Common/Core/BlockCount/Stage.h"

namespace MyProject::BlockCount1 {

// One block of a canvas heap. Canvas blocks draw in the order they were made, so SortingOrder is
// kept but applied to nothing.
class UIBlock final : public Sorvel::CacheableBehaviour {
public:
    // As Block::Setup, the position scaled by rate into canvas units.
    void Setup(int x, int y, int z, float rate);
    Platform::Sequence PlayFadeInTween(float duration, float moveYFromValue);

    Platform::Text* NumberText() const { return m_numberText.Get(); }
    Platform::UI::Image* Image() const { return m_image.Get(); }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Z() const { return m_z; }
    int SortingOrder() const { return m_sortingOrder; }
    glm::vec2 LocalPositionXY() const;
    void AddLocalPositionXY(glm::vec2 offset);

private:
    void SetLocalPositionXY(glm::vec2 position);

    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<Platform::Text> m_numberText;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;
    int m_x = 0;
    int m_y = 0;
    int m_z = 0;
    int m_sortingOrder = 0;
    PLATFORM_FIELDS(UIBlock, m_image, m_numberText, m_sprites)
};

// The heap of a stage on a canvas (a small stage in a result cell).
class UIBlocks final : public Sorvel::CacheableBehaviour, public ISetup<Stage> {
public:
    static constexpr glm::vec2 SpriteSize = HeapBuild::kSpriteSize;

    void Setup(const Stage& stage) override;
    Platform::Sequence PlayFadeInTween();

    const std::vector<UIBlock*>& List() const { return m_list; }
    glm::vec2 Offset() const { return m_offset; }
    glm::vec2 Size() const { return m_size; }

private:
    Platform::Ref<UIBlock> m_blockSource;
    Platform::Ref<Platform::Node> m_base;
    float m_duration = 0.3f;
    float m_delay = 0.05f;
    float m_moveYFromValue = 100.0f;
    float m_rate = 100.0f;
    std::vector<UIBlock*> m_list;
    glm::vec2 m_offset{0.0f};
    glm::vec2 m_size{0.0f};
    PLATFORM_FIELDS(UIBlocks, m_blockSource, m_base, m_duration, m_delay, m_moveYFromValue, m_rate)
};

}  // namespace MyProject::BlockCount1
