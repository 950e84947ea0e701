#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectCoreController.h"

namespace MyProject {
class WorkKanjiMissionMaster;
class WorkRow;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme {

// Words of the task row joined by lines on the kanji connect core, to their readings or to their
// pictures: the row's "partner" says which screen, its "from" which entries become the words:
// "all_kanjis" every kanji of the row as a word, "two_kanjis" two kanji at different places of it,
// "all_words" every word of the row. The core sets its title.
class KanjiThemeWordsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of a row's task table: every entry it takes as a word has a kanji_word row, at
    // least two of them (a core joins two), none looking or reading as another. MasterDataException
    // "<table>: task N: ..." for the first row that does not hold up.
    static void CheckRows(const WorkRow& row, const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    // The core's reading and picture screens.
    Platform::Ref<KanjiCore::KanjiConnectCoreController> m_readingCore;
    Platform::Ref<KanjiCore::KanjiConnectCoreController> m_pictureCore;

    PLATFORM_FIELDS(KanjiThemeWordsController, m_readingCore, m_pictureCore)
};

}  // namespace MyProject::Kanji::KanjiTheme
