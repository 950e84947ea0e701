#pragma once
#include <memory>
#include <string>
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
class WorkLongSentence1Master;
class WorkLongSentence1PatternMaster;
}  // namespace MyProject

namespace MyProject::LongSentence::LongSentence1 {

// The sentences of one task: the right one of the drawn picture and ChoiceCount - 1 wrong ones, never
// the right one's own wrong twin, shuffled.
struct Cards {
    const WorkLongSentence1PatternMaster* row = nullptr;
    int correctIndex = 0;  // which of the picture's three right sentences
    std::string correct;
    std::vector<std::string> sentences;
};
Cards DrawCards(const WorkLongSentence1PatternMaster& row, int choiceCount);
// Why a task row cannot make a task (an empty text when it can).
std::string TaskFault(const WorkLongSentence1Master& task, const std::vector<const WorkLongSentence1PatternMaster*>& ofGrade);
// Why a picture's row cannot make a task (an empty text when it can): a blank sentence.
std::string PatternFault(const WorkLongSentence1PatternMaster& row);

// A picture and two or three long sentences in a column; the child taps the one that fits the picture.
class LongSentence1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const Cards& CurrentCards() const { return m_cards; }
    const std::vector<ClickableCharacterText*>& TextButtons() const { return m_textButtons; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 1.8f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    Cards m_cards;
    std::vector<ClickableCharacterText*> m_textButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(LongSentence1Controller, m_spriteRenderer, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::LongSentence::LongSentence1
