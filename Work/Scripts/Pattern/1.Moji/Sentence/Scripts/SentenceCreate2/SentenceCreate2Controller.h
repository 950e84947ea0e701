#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkVerbPatternMaster;
class WorkVoicePlayer;

namespace SentenceCreate::SentenceCreate2 {

// A verb's picture and two sentence cards, its own sentence and one of its wrong verbs'; the child
// taps the one that fits. Every tap reads its sentence; a wrong one is one miss and leaves taps free.
class SentenceCreate2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& Cards() const { return m_cards; }
    const std::vector<const WorkVerbPatternMaster*>& Choices() const { return m_choices; }
    const WorkVerbPatternMaster* Verb() const { return m_verb; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 0;

private:
    Platform::Task<> AnswerAsync(int index);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkVerbPatternMaster* m_verb = nullptr;
    std::vector<const WorkVerbPatternMaster*> m_choices;
    std::vector<ClickableCharacterText*> m_cards;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceCreate2Controller, m_spriteRenderer, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace SentenceCreate::SentenceCreate2
}  // namespace MyProject
