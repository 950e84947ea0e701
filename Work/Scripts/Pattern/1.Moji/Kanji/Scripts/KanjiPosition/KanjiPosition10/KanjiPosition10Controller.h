#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiPosition::KanjiPosition10 {

// Three animals in a row (their places the row's "places", left to right), the title naming the middle
// one, and two words to choose from: a place word of the task row and the same word with its kanji
// written wrong. A wrong tap shakes the animals and is
// one miss; the right one turns red, its characters hop while the word is read, and the task is
// answered.
class KanjiPosition10Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // InvalidOperationException, naming the task, for a word without a kanji_word row or one that the
    // wrong kanji leaves as it was.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<std::string>& ChoiceTexts() const { return m_choiceTexts; }
    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<ClickableCharacterText*>& Choices() const { return m_choices; }

    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_textButtonLayoutSpacing = 0;

private:
    Platform::Task<> AnswerAsync(size_t index);
    std::vector<SpriteButton*> Animals() const;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_correctWord = nullptr;
    std::vector<std::string> m_choiceTexts;
    std::vector<ClickableCharacterText*> m_choices;
    int m_correctIndex = 0;
    size_t m_askedIndex = 0;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiPosition10Controller, m_spriteButtons, m_kanjiButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition10
