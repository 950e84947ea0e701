#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class TweenSequenceIn;
class WorkKanjiMissionMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiBody::KanjiBody4 {

// One kanji of the task shown large and three readings stacked under one another: its own and
// those of two of the task's wrong kanji. Every tap reads the tapped kanji's word; a wrong one
// shakes and is one miss, the right one shows the reading over the kanji, turns it red and ends the
// task once the word has been read and a second has passed. The body and the people works are rows
// of this kind, told apart by their titles.
class KanjiBody4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of the works' task rows: every kanji, right or wrong, a kanji_word row with a
    // reading, and beside each kanji of a task at least two other wrong kanji (three buttons always
    // show). Throws MasterDataException "<table>: task N: <fault>".
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    // The kanji in button order and the right one, for tests and the work player.
    const std::vector<std::string>& Kanjis() const { return m_kanjis; }
    const std::string& CorrectKanji() const { return m_correctKanji; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::TextMesh> m_kanjiText;
    Platform::Ref<Platform::TextMesh> m_rubyText;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.0f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_correctKanji;
    std::vector<std::string> m_kanjis;
    std::vector<const KanjiWordMaster*> m_rows;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiBody4Controller, m_kanjiText, m_rubyText, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiBody::KanjiBody4
