#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/ShapeInfoPanel.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class ChieShapeMaster;
class ShapeSpriteSetting;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SelectShape4 {

class ShapePanel;

// What one panel shows: a thing's picture (left) or a shape (right), and who speaks its shape.
struct ShapePanelData final : public IHasVoiceFileName {
    ShapePanelData() = default;
    ShapePanelData(bool isVisible, std::shared_ptr<MyProject::WorkVoicePlayer> workVoicePlayer, std::shared_ptr<Platform::Sprite> sprite, const ChieShapeMaster* shapeMaster,
                   std::function<void(ShapePanel*)> onClick);
    const std::string& VoiceFileName() const override;

    bool isVisible = false;
    std::shared_ptr<MyProject::WorkVoicePlayer> workVoicePlayer;
    std::shared_ptr<Platform::Sprite> sprite;
    const ChieShapeMaster* shapeMaster = nullptr;
    std::function<void(ShapePanel*)> onClick;
};

// A picture or a shape with a line dot; a tap speaks its shape. Panels of one shape belong together.
class ShapePanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<ShapePanel> {
public:
    // shapes: the plain pictures a shape panel shows.
    void Setup(ShapePanelData data, const ShapeSpriteSetting& shapes);
    bool CanConnect(ShapePanel* other) override { return other && other->m_data.shapeMaster == m_data.shapeMaster; }
    const ShapePanelData& Data() const { return m_data; }
    DragConnectDot* GetDragConnectDot() const { return m_dragConnectDot.Get(); }

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<SelectShape::ShapeInfoPanel> m_shapeInfoPanel;
    Platform::Ref<DragConnectDot> m_dragConnectDot;
    Platform::Ref<Platform::TextMesh> m_nameText;
    PLATFORM_FIELDS(ShapePanel, m_button, m_spriteRenderer, m_shapeInfoPanel, m_dragConnectDot, m_nameText)

private:
    ShapePanelData m_data;
};

}  // namespace MyProject::SelectShape4
