#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore12/KanjiCore12Controller.h"

namespace MyProject {
class WorkKanjiHide1PatternMaster;
class WorkKanjiMissionMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme::KanjiThemeSample {

// A sample kanji and the kanji the child taps beside it on kanji core 12. The row's kind says where they
// come from: KanjiHideSample the hidden-kanji row whose id is the task id (the sample, the one kanji
// hidden in it, the wrong kanji one a character), KanjiAddSample the task row (a sample of Kanjis, the
// kanji that combine into it in KanjiWords, the wrong kanji the characters of one of IncorrectKanjis).
// The row's title is set first.
class KanjiThemeSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load checks of the works' rows, each of the rows the work plays: a hidden kanji of one
    // character other than the sample, and enough wrong kanji that are neither to fill the buttons; a
    // sample that is none of its parts, one to five parts, and every wrong text enough wrong kanji that
    // are no sample and no part.
    static void CheckHideRows(const MasterTableObject<WorkKanjiHide1PatternMaster>& table, const std::string& name, const std::vector<int>& played);
    static void CheckAddRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<KanjiCore::KanjiCore12::KanjiCore12Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemeSampleController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeSample
