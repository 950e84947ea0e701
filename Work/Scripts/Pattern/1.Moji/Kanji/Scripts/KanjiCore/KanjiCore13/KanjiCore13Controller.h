#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkKanjiMissionMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiCore13 {

// A word's picture, the word under it without readings and one of its kanji in red, and reading
// buttons in hiragana; the child taps the red kanji's reading. A right tap writes the reading above
// the kanji and reads the word. The core sets its title. As a work row of its own kind it reads its
// task row from the row's "tasks".
class KanjiCore13Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The word is one of the row's KanjiWords, the red kanji one of its Kanjis in that word (its first
    // occurrence), the wrong readings the row's IncorrectKanjis less the right one, as many as the
    // template has buttons less one. InvalidOperationException, naming the core, the task and the word,
    // for a row without words, a word without a row in kanji_word, one that holds none of the kanji,
    // and no wrong reading. The row must outlive the task (the master tables live for the run).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master);

    const KanjiWordMaster* Word() const { return m_kanjiWordMaster; }
    int QuestionIndex() const { return m_questionIndex; }
    // The readings on the shown buttons, in button order, and where the right one is.
    const std::vector<std::string>& Rubies() const { return m_rubies; }
    int CorrectIndex() const { return m_correctIndex; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<KanjiRubyWordText2> m_kanjiRubyWordText;
    std::vector<Platform::Ref<ClickableCharacterText>> m_rubyButtons;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* rubyButton);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::vector<KanjiRubyData> m_answerDatas;
    int m_questionIndex = -1;
    std::vector<std::string> m_rubies;
    int m_correctIndex = -1;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore13Controller, m_spriteButton, m_kanjiRubyWordText, m_rubyButtons)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore13
