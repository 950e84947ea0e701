#pragma once
#include <array>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSource.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;

// Two pictures, each with a sentence under one tap target; only one sentence reads right for its
// picture. The row's "source" draws the second row and makes both sentences from the drawn pattern
// row. A wrong tap is one miss and the task stays open.
class TwoPictureSentenceCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Panel i as set up: its sentence and whether it is the right one.
    const std::array<TwoPictureSentence::Panel, 2>& Panels() const { return m_panels; }

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<Platform::TextMesh>> m_texts;
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;

private:
    void Show(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::array<TwoPictureSentence::Panel, 2> m_panels;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(TwoPictureSentenceCoreController, m_spriteRenderers, m_texts, m_buttons)
};

}  // namespace MyProject
