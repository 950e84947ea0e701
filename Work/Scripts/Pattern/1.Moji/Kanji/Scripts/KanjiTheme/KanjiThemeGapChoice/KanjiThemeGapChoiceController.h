#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore10/KanjiCore10Controller.h"

namespace MyProject {
class WorkKanjiMissionMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme::KanjiThemeGapChoice {

// A kanji of the task row and, drawn apart from it, a word of the row, handed to kanji core 10 with the
// row's wrong kanji: the child picks the kanji for the word's circle. The core sets the title.
class KanjiThemeGapChoiceController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of the work's task rows: the mission rows' checks, every word holds every kanji
    // (the two draws are apart) and, for each kanji, two wrong kanji other than it (three buttons).
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<KanjiCore::KanjiCore10::KanjiCore10Controller> m_coreController;

    PLATFORM_FIELDS(KanjiThemeGapChoiceController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeGapChoice
