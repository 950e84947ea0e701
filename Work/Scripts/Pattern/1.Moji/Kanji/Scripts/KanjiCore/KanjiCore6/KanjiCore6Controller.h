#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiCore6 {

// One kanji, and up to four pictures labelled with their words in hiragana on a random layout; the
// child taps the picture whose word the kanji is written in. A tap on the kanji reads that word. The
// core sets its title.
class KanjiCore6Controller final : public Sorvel::CacheableBehaviour {
public:
    // Three wrong words are drawn from the pool (fewer when it holds fewer), never the right row itself.
    // InvalidOperationException, naming the core and the word, for a right word without the kanji, a
    // wrong one with it (two pictures would be right) and a pool with no wrong word. The rows must
    // outlive the task (rows of the kanji word table do).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, const KanjiWordMaster& correctKanjiWordMaster,
                                std::vector<const KanjiWordMaster*> incorrectKanjiWordMasters);

    // The word rows in button order, and the buttons made for this task.
    const std::vector<const KanjiWordMaster*>& KanjiWordMasters() const { return m_kanjiWordMasters; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<ClickableCharacterText> m_kanjiButton;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 1.44f;
    // Three columns unless the template says otherwise.
    LayoutArea m_maxColumnRowData{3, 2};

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_correctKanjiWordMaster = nullptr;
    std::vector<const KanjiWordMaster*> m_kanjiWordMasters;
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore6Controller, m_kanjiButton, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore6
