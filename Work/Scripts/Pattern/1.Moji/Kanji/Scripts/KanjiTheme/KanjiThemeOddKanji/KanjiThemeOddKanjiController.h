#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore11/KanjiCore11Controller.h"

namespace MyProject {
class WorkKanjiMissionMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme::KanjiThemeOddKanji {

// The grid of one kanji with cells of another for kanji core 11, from the task row as the row's
// parameter "from" says: "two_kanjis", two of the row's kanji in a random order, the first filling the
// grid and the second in one cell; "columns", the grid's kanji from IncorrectKanjis, the odd one from
// Kanjis and how many cells show it from HideIndexes, each drawn on its own. The core sets the title.
class KanjiThemeOddKanjiController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of the work's task rows: the mission rows' checks, and for "two_kanjis" two kanji
    // and none twice, for "columns" grid kanji none of which is an odd one, and counts the grid of
    // cellCount cells can show whose counter word the title can read.
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, bool columns, int cellCount);

    Platform::Ref<KanjiCore::KanjiCore11::KanjiCore11Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemeOddKanjiController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeOddKanji
