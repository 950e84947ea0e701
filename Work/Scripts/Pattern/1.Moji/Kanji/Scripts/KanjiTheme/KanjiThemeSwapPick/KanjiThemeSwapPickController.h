#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPickCoreController.h"

namespace MyProject {
class WorkKanjiMissionMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme::KanjiThemeSwapPick {

// A word of the task row handed to the word pick core with the row's swap positions (HideIndexes): the child
// picks the word as written against the word with those two characters exchanged. The row's title is
// set first.
class KanjiThemeSwapPickController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of the work's task rows: the mission rows' checks (the places inside every word),
    // two places at least, and in every word the characters there differ (else both buttons read alike).
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<KanjiCore::KanjiWordPickCoreController> m_coreController;

    PLATFORM_FIELDS(KanjiThemeSwapPickController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeSwapPick
