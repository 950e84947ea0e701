#pragma once
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore8/KanjiCore8Controller.h"

namespace MyProject {
class KanjiWordMaster;
class WorkKanjiMissionMaster;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiSchool::KanjiSchool2 {

// A word of the task row with every kanji left open on kanji core 8, which sets the title and runs the
// task. The cards are the word's kanji and, to make the row's "cardCount", the first kanji of the row's
// wrong words that are none of the word's (kanji compared, not readings); fewer when they run short.
class KanjiSchool2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // At load: every word a kanji_word row holding a kanji, every wrong word a kanji_word row whose
    // first piece is a kanji.
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    // The word handed to the core, for tests and the work player.
    const KanjiWordMaster* Word() const { return m_word; }

    Platform::Ref<KanjiCore::KanjiCore8::KanjiCore8Controller> m_coreController;

private:
    const KanjiWordMaster* m_word = nullptr;

public:

    PLATFORM_FIELDS(KanjiSchool2Controller, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiSchool::KanjiSchool2
