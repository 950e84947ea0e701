#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore22/KanjiCore22Controller.h"

namespace MyProject {
class WorkKanjiMissionMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme::KanjiThemeWrite {

// A word's hidden kanji written by hand on kanji core 22, the kanji drawn first. The row's kind says
// from what: KanjiThemeWriteKanjiFirst a kanji of the task row not drawn before in the work scene, then
// a word of the row holding it (the core's own kanji-first draw); KanjiMultiWrite a pattern of the task
// not drawn before in the work scene and one of its kanji not drawn before, in the pattern's word, its
// kanji in a shuffled order both as the samples and as the recogniser's other kanji. The core sets the
// title.
class KanjiThemeWriteController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of the kanji-first task rows: the mission rows' checks and a word of the row for
    // every kanji of it.
    static void CheckKanjiFirstRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<KanjiCore::KanjiCore22::KanjiCore22Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemeWriteController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeWrite
