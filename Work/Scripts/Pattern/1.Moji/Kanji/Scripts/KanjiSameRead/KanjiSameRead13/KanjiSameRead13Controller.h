#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkKanjiMissionMaster;
class WorkVoicePlayer;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiSameRead::KanjiSameRead13 {

// Two words under their pictures, in each one kanji of the task row in red without its reading; the
// child taps the reading the two red kanji share among the template's reading buttons. The right
// reading is always offered, beside as many other readings of the row as the buttons leave room for.
class KanjiSameRead13Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The right reading's button, for the work player.
    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<std::string>& Readings() const { return m_readings; }

    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    std::vector<Platform::Ref<KanjiRubyWordText2>> m_words;
    std::vector<Platform::Ref<ClickableCharacterText>> m_hiraganaButtons;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<const KanjiWordMaster*> m_kanjiWords;
    std::vector<std::vector<KanjiRubyData>> m_revealPieces;
    // Where each word's red kanji stands.
    std::vector<int> m_redIndexes;
    std::vector<std::string> m_readings;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(KanjiSameRead13Controller, m_spriteButtons, m_words, m_hiraganaButtons)
};

// The load check of the work's task rows, once per work scene: two different kanji first, each in a
// word of the row with a kanji_word row, every word holding one of them read the one same way, and
// beside that reading enough different other readings for the buttons (buttonCount - 1). Throws
// MasterDataException "<table>: task N: ..." at the first row that does not hold up.
void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, int buttonCount);

}  // namespace MyProject::Kanji::KanjiSameRead::KanjiSameRead13
