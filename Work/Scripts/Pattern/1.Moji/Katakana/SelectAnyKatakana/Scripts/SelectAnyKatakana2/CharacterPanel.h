/*
 * Declares a picture button that knows nothing about right or wrong by itself: its owner sets it
 * up with a click handler and calls back with the verdict to animate.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectAnyKatakana2 {

// A picture button with the picture's name written under it.
class CharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    // Call this before the panel is shown or tapped; a second call replaces the picture, name and
    // handler.
    void Setup(std::shared_ptr<Platform::Sprite> commonSprite, const std::string& name, std::function<void()> onClick);
    // Every running hop or wobble jumps to its end.
    void StopAnswer();
    // The caller stops the running animations first, on this panel and its neighbours.
    void PlayAnswer(bool isCorrect);
    // Reads the text back from m_nameText, so there is no second copy to keep in step.
    const std::string& Name() const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_button;
    // Optional: PlayAnswer skips it when it is not set.
    Platform::Ref<AnswerButtonAnimation> m_answerButtonAnimation;

    PLATFORM_FIELDS(CharacterPanel, m_spriteRenderer, m_tweenSpriteCorrect, m_nameText, m_button, m_answerButtonAnimation)
};

}  // namespace MyProject::SelectAnyKatakana2
