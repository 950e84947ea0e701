#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
class WorkSentenceReading1PatternMaster;
}  // namespace MyProject

namespace MyProject::SentenceReading::SentenceReading2 {

// A passage in vertical text and, in the header, a question about it; the child taps the answer among
// two or three vertical text buttons. A wrong tap is one miss.
class SentenceReading2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const WorkSentenceReading1PatternMaster* Passage() const { return m_row; }
    const std::vector<std::string>& Choices() const { return m_choices; }
    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<ButtonEvent*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::TextMesh> m_sentenceText;
    // The inactive answer button: its text with the font-size and vertical-text setters under it.
    Platform::Ref<ButtonEvent> m_choiceButtonSource;
    Platform::AssetRef<Platform::TextAsset> m_jsonOffsetsTextAsset;
    float m_layoutSpacing = 3.0f;

private:
    Platform::Task<> AnswerAsync(int index);
    static Platform::Task<> FadeOutAsync(Platform::Ref<SentenceReading2Controller> self);

    IWorkMixScene* m_scene = nullptr;
    const WorkSentenceReading1PatternMaster* m_row = nullptr;
    std::vector<std::string> m_choices;
    int m_correctIndex = -1;
    std::vector<ButtonEvent*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceReading2Controller, m_sentenceText, m_choiceButtonSource, m_jsonOffsetsTextAsset, m_layoutSpacing)
};

}  // namespace MyProject::SentenceReading::SentenceReading2
