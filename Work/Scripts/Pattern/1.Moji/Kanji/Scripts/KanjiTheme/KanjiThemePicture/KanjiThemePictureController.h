#pragma once
// The referenced core is complete here, as its serialised field needs.
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore6/KanjiCore6Controller.h"

namespace MyProject {
class WorkKanjiMissionMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme::KanjiThemePicture {

// A kanji of the task row that is a word of its own, its picture to be found on kanji core 6 among the
// pictures of the row's wrong words (IncorrectKanjis). The core sets the title.
class KanjiThemePictureController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of the work's task rows: the mission rows' checks, every kanji a kanji_word row,
    // and wrong words, each a kanji_word row that holds none of the row's kanji (two pictures would be
    // right).
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<KanjiCore::KanjiCore6::KanjiCore6Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemePictureController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemePicture
