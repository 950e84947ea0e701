#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::KanjiCore::KanjiCore4 {

// A kanji (or kanji word) on a button, a line of circles, one per letter of its reading, and letter
// buttons on a random layout: the reading's letters and, up to five buttons, letters of another word.
// The child taps the letters in order; each right one fills its circle and marks its button. The
// core sets its title.
class KanjiCore4Controller final : public Sorvel::CacheableBehaviour {
public:
    // Completes at once. InvalidOperationException, naming the core and the word, for an empty reading
    // and one of more letters than the layout holds (3 by 2 on the template). The rows must outlive
    // the task (rows of the kanji word table do).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, const KanjiWordMaster& correctKanjiWordMaster,
                                const KanjiWordMaster& incorrectKanjiWordMaster);

    // The letter of each button, in button order, and the buttons.
    const std::vector<std::string>& Hiraganas() const { return m_hiraganas; }
    const std::vector<ClickableCharacterText*>& CharacterButtons() const { return m_characterButtons; }
    // The letters placed so far.
    int CurrentIndex() const { return m_currentIndex; }

    Platform::Ref<ClickableCharacterText> m_kanjiButton;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    float m_layoutSpacing = 3.375f;
    // Three columns unless the template says otherwise.
    LayoutArea m_maxColumnRowData{3, 2};

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* characterButton);
    void WriteReadingLine();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_correctKanjiWordMaster = nullptr;
    std::vector<std::string> m_correctHiraganas;
    int m_currentIndex = 0;
    std::vector<std::string> m_hiraganas;
    std::vector<ClickableCharacterText*> m_characterButtons;
    // The buttons of letters placed: only a tap on one of them is a repeat.
    std::set<int> m_markedIndexes;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore4Controller, m_kanjiButton, m_hiraganaWordText, m_charTweenerScale, m_characterButtonSource, m_layoutSpacing,
                    m_maxColumnRowData)
};

}  // namespace MyProject::KanjiCore::KanjiCore4
