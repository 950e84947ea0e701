#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkVerbPatternMaster;
class WorkVoicePlayer;

namespace SentenceCreate::SentenceCreate3 {

// A verb sentence and two pictures, its own and one of its wrong verbs'; the child taps the picture
// that fits. The sentence is read again when tapped; a wrong picture is one miss and leaves taps free.
class SentenceCreate3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<SpriteButton*>& Buttons() const { return m_buttons; }
    const std::vector<const WorkVerbPatternMaster*>& Choices() const { return m_choices; }
    const WorkVerbPatternMaster* Verb() const { return m_verb; }

    // A picture of a large size class is drawn smaller inside its button.
    static float PictureScale(int sizeId) { return sizeId == 1 ? 1.0f : 0.75f; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButton;
    Platform::Ref<SpriteButton> m_spriteButtonSource;
    float m_textButtonLayoutSpacing = 0;

private:
    Platform::Task<> AnswerAsync(int index);
    void ReadSentence();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkVerbPatternMaster* m_verb = nullptr;
    std::vector<const WorkVerbPatternMaster*> m_choices;
    std::vector<SpriteButton*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceCreate3Controller, m_spriteRenderer, m_textButton, m_spriteButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace SentenceCreate::SentenceCreate3
}  // namespace MyProject
