#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Pairs.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SentenceVerb::SentenceVerb4 {

// Two pictures, each with the start of its own sentence and the same red verb at the end; the child
// taps the pair whose verb fits its picture. A wrong tap is one miss and the task stays open.
class SentenceVerb5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const VerbPairs& Pairs() const { return m_pairs; }

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<Platform::TextMesh>> m_texts;
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;

private:
    void Show(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    VerbPairs m_pairs;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceVerb5Controller, m_spriteRenderers, m_texts, m_buttons)
};

}  // namespace MyProject::SentenceVerb::SentenceVerb4
