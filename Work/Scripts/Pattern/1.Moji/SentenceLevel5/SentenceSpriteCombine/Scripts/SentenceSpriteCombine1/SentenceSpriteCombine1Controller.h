#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkSentenceSpriteCombine1PatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine1 {

// A phrase with its picture name left as aqua circles, one per character; the child taps the picture
// whose name fills it. A wrong tap reads that picture's name and is a miss; the right one writes the
// name in and reads the phrase.
class SentenceSpriteCombine1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Row = WorkSentenceSpriteCombine1PatternMaster;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Why the row cannot make a task of choiceCount buttons; empty when it can.
    static std::string Fault(const Row& row, int choiceCount);
    // The name the blank stands for, as the row writes it.
    static const std::string& BlankName(const Row& row, const CommonSpriteMaster& picture);

    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }
    const std::vector<const CommonSpriteMaster*>& Choices() const { return m_choices; }
    int CorrectIndex() const { return m_correctIndex; }
    const std::string& FinishedSentence() const { return m_finishedSentence; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    int m_choiceCount = 3;
    LayoutArea m_spriteButtonMaxColumnRowData{3, 1};
    float m_spriteButtonLayoutSpacing = 4.0f;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const Row* m_row = nullptr;
    std::vector<const CommonSpriteMaster*> m_choices;
    int m_correctIndex = -1;
    std::string m_finishedSentence;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceSpriteCombine1Controller, m_spriteButtonSource, m_sentenceText, m_choiceCount, m_spriteButtonMaxColumnRowData,
                    m_spriteButtonLayoutSpacing)
};

}  // namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine1
