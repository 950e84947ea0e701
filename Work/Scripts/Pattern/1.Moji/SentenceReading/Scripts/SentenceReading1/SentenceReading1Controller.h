#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
class WorkSentenceReading1PatternMaster;
}  // namespace MyProject

namespace MyProject::SentenceReading::SentenceReading1 {

// A passage in vertical text beside one or two pictures; the child reads it aloud and then taps the
// read button, which appears after a pause. There is no wrong answer.
class SentenceReading1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const WorkSentenceReading1PatternMaster* Passage() const { return m_row; }
    // The renderers the drawn passage's pictures are on.
    const std::vector<Platform::SpriteRenderer*>& Renderers() const { return m_renderers; }
    // Whether the read button answers a tap yet.
    bool IsReadButtonActive() const { return m_isReadButtonActive; }

    Platform::Ref<Platform::TextMesh> m_sentenceText;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_borders;
    // 0: the one-picture panel, 1: the two-picture panel.
    std::vector<Platform::Ref<Platform::Node>> m_panels;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers1;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers2;
    Platform::Ref<ButtonEvent> m_readButton;
    Platform::AssetRef<Platform::TextAsset> m_jsonOffsetsTextAsset;
    // Seconds before the read button is shown.
    float m_delay = 2.0f;

private:
    Platform::Task<> ShowReadButtonAsync();
    Platform::Task<> AnswerAsync();
    static Platform::Task<> FadeOutAsync(Platform::Ref<SentenceReading1Controller> self);

    IWorkMixScene* m_scene = nullptr;
    const WorkSentenceReading1PatternMaster* m_row = nullptr;
    std::vector<Platform::SpriteRenderer*> m_renderers;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
    bool m_isReadButtonActive = false;

public:
    PLATFORM_FIELDS(SentenceReading1Controller, m_sentenceText, m_borders, m_panels, m_spriteRenderers1, m_spriteRenderers2, m_readButton,
                    m_jsonOffsetsTextAsset, m_delay)
};

}  // namespace MyProject::SentenceReading::SentenceReading1
