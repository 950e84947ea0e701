/*
 * Shows a picture at a line end, scaled by a rate taken from the sprite, and gives it a tap voice.
 */
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Particle3 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, SpritePanel);

void SpritePanel::Setup(const std::string& text, std::shared_ptr<Platform::Sprite> sprite, const std::string& voiceFileName,
                        IWorkVoicePlayer* workVoicePlayer, PanelTarget target) {
    // A blank text ends here with the panel hidden, so no renderer is needed and the earlier
    // picture and tap handler stay as they were.
    if (!Store(text, voiceFileName, std::move(target), !Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(text))) return;
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    if (!renderer) throw Platform::NullReferenceException();
    // From the template's scale, so that setting a panel up again does not shrink it again.
    if (!m_authoredScale) m_authoredScale = renderer->transform()->LocalScale();
    // The authored x drives both axes: x 2 with rate 0.5 gives 1 by 1. The sprite is read here,
    // before it is moved away below.
    const float rate = m_authoredScale->x * MyProjectUtils::GetScaleRateFromSprite(sprite.get());
    renderer->transform()->SetLocalScale({rate, rate, m_authoredScale->z});
    renderer->SetSprite(std::move(sprite));
    SetTapVoice(workVoicePlayer);
}

}  // namespace MyProject::Particle3
