#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore6/KanjiCore6Controller.h"

namespace MyProject {
class WorkKanjiMissionMaster;
}

namespace MyProject::Kanji::KanjiTheme {

// A random kanji of the task row and pictures on kanji core 6: the kanji's own word and the words of
// every wrong kanji of the row, each looked up as a word. The core sets its title.
class KanjiThemePictureController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of a task table: every kanji and wrong kanji is a kanji_word row, there is a wrong
    // one, and no wrong word holds a kanji of its row (two pictures would be right).
    // MasterDataException "<table>: task N: ..." for the first fault.
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<KanjiCore::KanjiCore6::KanjiCore6Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemePictureController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme
