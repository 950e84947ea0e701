/*
 * Fills one panel of the line-drawing screen from its data: a hidden panel is switched off, a
 * shown one gets its picture or shape and a tap handler that speaks. One Setup serves both kinds,
 * because the parts a panel holds decide what it draws.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape4/ShapePanel.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectShape4 {

PLATFORM_REGISTER_COMPONENT(ShapePanel, SelectShape4ShapePanel);

ShapePanelData::ShapePanelData(bool isVisible, std::shared_ptr<MyProject::WorkVoicePlayer> workVoicePlayer, std::shared_ptr<Platform::Sprite> sprite,
                               const ChieShapeMaster* shapeMaster, std::function<void(ShapePanel*)> onClick)
    : isVisible(isVisible), workVoicePlayer(std::move(workVoicePlayer)), sprite(std::move(sprite)), shapeMaster(shapeMaster), onClick(std::move(onClick)) {}

const std::string& ShapePanelData::VoiceFileName() const { return shapeMaster->VoiceFileName(); }

void ShapePanel::Setup(ShapePanelData data, const ShapeSpriteSetting& shapes) {
    m_data = std::move(data);
    GetNode()->SetActive(m_data.isVisible);
    // The data is stored before this return, but nothing below reads it for a hidden panel, so its
    // shapeMaster may stay null here.
    if (!m_data.isVisible) return;
    if (auto* picture = m_spriteRenderer.Get()) {
        picture->SetSprite(m_data.sprite);
        m_nameText->SetText(m_data.shapeMaster->Name());
    }
    // Runs after the picture branch, so on a panel with both parts the empty name wins.
    if (auto* shape = m_shapeInfoPanel.Get()) {
        shape->Setup(*m_data.shapeMaster, shapes);
        m_nameText->SetText("");
    }
    m_button->SetOnClick([this] {
        if (m_data.onClick) m_data.onClick(this);
        m_data.workVoicePlayer->PlayAsync(m_data).Forget();
    });
}

}  // namespace MyProject::SelectShape4
