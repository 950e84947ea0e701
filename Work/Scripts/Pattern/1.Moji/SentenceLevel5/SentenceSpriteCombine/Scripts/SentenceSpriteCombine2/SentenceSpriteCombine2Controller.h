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
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkSentenceSpriteCombine2PatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine2 {

// A five-word sentence whose two names hide behind aqua question marks; the child taps the two
// pictures in the order the sentence names them. A picture out of that order is a miss; each right
// one writes its name in red, and the second ends the task.
class SentenceSpriteCombine2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Row = WorkSentenceSpriteCombine2PatternMaster;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Why the row cannot make a task of choiceCount buttons; empty when it can.
    static std::string Fault(const Row& row, int choiceCount);

    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }
    const std::vector<const CommonSpriteMaster*>& Choices() const { return m_choices; }
    // The two right pictures, in sentence order, and how many are placed.
    const std::vector<const CommonSpriteMaster*>& Corrects() const { return m_corrects; }
    int CurrentIndex() const { return m_currentIndex; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    std::vector<Platform::Ref<Platform::TextMesh>> m_wordTexts;
    std::vector<Platform::Ref<Platform::TextMesh>> m_subjectTexts;
    std::vector<Platform::Ref<SentenceSquareSpriteRenderer>> m_squareSpriteRenderers;
    int m_choiceCount = 3;
    LayoutArea m_spriteButtonMaxColumnRowData{3, 1};
    float m_spriteButtonLayoutSpacing = 4.0f;
    std::vector<float> m_wordTextLayoutSpacings;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const Row* m_row = nullptr;
    std::vector<const CommonSpriteMaster*> m_corrects;
    std::vector<const CommonSpriteMaster*> m_choices;
    int m_currentIndex = 0;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SentenceSpriteCombine2Controller, m_spriteButtonSource, m_wordTexts, m_subjectTexts, m_squareSpriteRenderers, m_choiceCount,
                    m_spriteButtonMaxColumnRowData, m_spriteButtonLayoutSpacing, m_wordTextLayoutSpacings)
};

}  // namespace MyProject::SentenceSpriteCombine::SentenceSpriteCombine2
