#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class CommonSpriteColorMaster;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace SelectColor4 {

// What one panel shows: a picture of the colour (left) or its name on a base of it (right).
struct ColorPanelData {
    bool isVisible = false;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    CommonSpriteColorType data{};
    const CommonSpriteColorMaster* color = nullptr;
    std::shared_ptr<Platform::Sprite> sprite;  // none on a name panel
};

// A picture or a name with a line dot; a tap speaks its colour. Panels of one colour belong together.
class ColorPanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<ColorPanel> {
public:
    void Setup(ColorPanelData data);
    bool CanConnect(ColorPanel* other) override { return other && other->m_data.data == m_data.data; }
    const ColorPanelData& Data() const { return m_data; }
    DragConnectDot* GetDragConnectDot() const { return m_dragConnectDot.Get(); }

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::SpriteRenderer> m_baseSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<DragConnectDot> m_dragConnectDot;
    PLATFORM_FIELDS(ColorPanel, m_button, m_baseSpriteRenderer, m_spriteRenderer, m_nameText, m_dragConnectDot)

private:
    ColorPanelData m_data;
};

}  // namespace SelectColor4
}  // namespace MyProject
