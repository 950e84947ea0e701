#pragma once
#include <string>
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryButtonsBase.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategory1 {

// Kanji buttons, some of one category; the child taps every kanji of the category the title names.
// Each tap speaks its kanji; a wrong one is a miss, and the task is answered once every right one
// has been found.
class KanjiCategory1Controller final : public KanjiCategoryButtonsBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException "<table>: task N: ..." at the first task whose category is missing, that has
    // no right count from 1 up to a category's kanji count, whose choices a category's other kanji
    // cannot fill, or that shows a kanji without a voice row.
    static void Check(const KanjiCategoryBoard::Table& tasks, const std::string& name, const KanjiCategoryBoard::PatternTable& patterns);

    PLATFORM_FIELDS_BASE(KanjiCategory1Controller, KanjiCategoryButtonsBase)
};

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory1
