#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceInComponent.h"

namespace Platform {
class Sprite;
}

namespace MyProject::MoneyCoinSelectLarge2 {

// A picture with its name under it: every voice button reads the name, the answer button answers with it.
class VerbPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& text, std::shared_ptr<Platform::Sprite> sprite, float scale, std::function<void()> onClickVoiceButton,
               std::function<void()> onClickAnswerButton);
    // The base node, by the marker the entrance scales.
    TweenSequenceInComponent* Base() const { return m_base.Get(); }
    Platform::TextMesh* NameText() const { return m_nameText.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenSequenceInComponent> m_base;
    Platform::Ref<Platform::TextMesh> m_nameText;
    std::vector<Platform::Ref<ButtonEvent>> m_voiceButtons;
    Platform::Ref<ButtonEvent> m_answerButton;

    PLATFORM_FIELDS(VerbPanel, m_spriteRenderer, m_base, m_nameText, m_voiceButtons, m_answerButton)
};

}  // namespace MyProject::MoneyCoinSelectLarge2
