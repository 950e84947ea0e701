#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkKanjiMissionMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiAny::KanjiAny1 {

// A word's picture and two buttons one above the other, in random order: the word written with its
// kanji and the word in hiragana. The hiragana one shakes and is one miss; the kanji one takes its
// checkmark, and after 1 s the word is read while its characters hop, the picture hops, and the task
// is answered 1 s later. The word is drawn from the task's words without repeats in the work scene.
class KanjiAny1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // At load: some words a task, each a kanji_word row (the common check). Every word should hold a
    // kanji with a reading, or both buttons read alike; the rows' script sees to that. Throws
    // MasterDataException "<table>: task N: <fault>".
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    // The word and the two forms in button order, for tests and the work player.
    const KanjiWordMaster* Word() const { return m_word; }
    const std::vector<std::string>& Forms() const { return m_forms; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.6f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_word = nullptr;
    std::vector<std::string> m_forms;
    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiAny1Controller, m_spriteButton, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiAny::KanjiAny1
