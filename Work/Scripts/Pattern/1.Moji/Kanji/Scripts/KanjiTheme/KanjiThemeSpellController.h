#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore4/KanjiCore4Controller.h"

namespace MyProject {
class WorkKanjiMissionMaster;
class WorkRow;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme {

// A random kanji of the task row, its reading spelt letter by letter on kanji core 4, the other letters
// from the word of a wrong kanji of the row: any of them ("wrong": "any"), or any but the kanji asked
// ("other_than_kanji"). Both kanji are looked up as words. The core sets its title.
class KanjiThemeSpellController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of a row's task table: every kanji and wrong kanji is a kanji_word row, and every
    // kanji has a wrong kanji to draw. MasterDataException "<table>: task N: ..." for the first fault.
    static void CheckRows(const WorkRow& row, const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<::MyProject::KanjiCore::KanjiCore4::KanjiCore4Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemeSpellController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme
