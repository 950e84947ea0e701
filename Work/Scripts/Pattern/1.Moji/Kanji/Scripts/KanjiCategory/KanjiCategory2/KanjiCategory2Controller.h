#pragma once
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryButtonsBase.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategory2 {

// Kanji buttons of one category and one kanji of no such category; the child taps the odd one.
// Each tap speaks its kanji; a wrong one is a miss, the right one answers the task.
class KanjiCategory2Controller final : public KanjiCategoryButtonsBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    PLATFORM_FIELDS_BASE(KanjiCategory2Controller, KanjiCategoryButtonsBase)
};

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory2
