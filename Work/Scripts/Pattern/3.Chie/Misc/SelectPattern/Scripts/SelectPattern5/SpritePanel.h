/*
 * Couples a picture panel with the data it shows. Setup stores the data and updates the node and
 * renderer; CanConnect later answers from that stored data, so the panel has to be set up before
 * lines are judged.
 */
#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class PatternSpriteMaster;
}

namespace MyProject::SelectPattern5 {

// What one line panel shows; a hidden panel shows nothing.
class SpritePanelData final {
public:
    // Hidden and without a picture row; a panel holding this data connects to nothing, because
    // CanConnect refuses a null row.
    SpritePanelData() = default;
    // Hidden data may still carry a picture row and a sprite; isVisible alone decides whether they
    // are shown.
    SpritePanelData(bool isVisible, const MyProject::PatternSpriteMaster* patternSpriteMaster, std::shared_ptr<Platform::Sprite> sprite)
        : m_isVisible(isVisible), m_patternSpriteMaster(patternSpriteMaster), m_sprite(std::move(sprite)) {}
    bool IsVisible() const { return m_isVisible; }
    const MyProject::PatternSpriteMaster* PatternSpriteMaster() const { return m_patternSpriteMaster; }
    const std::shared_ptr<Platform::Sprite>& Sprite() const { return m_sprite; }

private:
    bool m_isVisible = false;
    // Not owned, and compared by address, so the row must outlive the panel and must not be
    // replaced by a copy.
    const MyProject::PatternSpriteMaster* m_patternSpriteMaster = nullptr;
    std::shared_ptr<Platform::Sprite> m_sprite;
};

// A picture with the dot of a line; a line joins two panels rightly when both show the same picture row.
class SpritePanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<SpritePanel> {
public:
    void Setup(SpritePanelData data);
    // False for a null panel or when this panel has no row; otherwise true when both hold the same
    // row.
    bool CanConnect(SpritePanel* other) override;

    const SpritePanelData& GetSpritePanelData() const { return m_spritePanelData; }
    // Replaces the data alone; unlike Setup, it leaves the node's visibility and the drawn sprite
    // as they were.
    void SetSpritePanelData(SpritePanelData data) { m_spritePanelData = std::move(data); }
    DragConnectDot* GetDragConnectDot() const { return m_dragConnectDot.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<DragConnectDot> m_dragConnectDot;
    PLATFORM_FIELDS(SpritePanel, m_spriteRenderer, m_dragConnectDot)

private:
    SpritePanelData m_spritePanelData;
};

}  // namespace MyProject::SelectPattern5
