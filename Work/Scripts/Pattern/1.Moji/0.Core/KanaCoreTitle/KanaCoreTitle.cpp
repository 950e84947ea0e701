/*
 * Looks up a title by kind and case in the work rows and passes its text and voices to the setup
 * data. Set and SetSingle differ only in the case they pick and both go through SetCase, while Of
 * returns the title without showing it.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"

namespace MyProject::KanaCoreTitle {

WorkTitle Of(std::string_view kind, std::string_view titleCase, const std::vector<WorkTitleValue>& values) { return WorkKindTitle::Of(kind, titleCase, values); }

namespace {

void SetCase(const WorkMixPatternSetupData& setupData, std::string_view kind, std::string_view titleCase, const std::vector<WorkTitleValue>& values) {
    const WorkTitle shown = Of(kind, titleCase, values);
    setupData.SetTitleText(shown.text, shown.voices);
}

}  // namespace

void Set(const WorkMixPatternSetupData& setupData, std::string_view kind, bool isKatakana, const std::vector<WorkTitleValue>& values) {
    // These two keys must match the case names in the rows, since they are looked up as text.
    SetCase(setupData, kind, isKatakana ? "katakana" : "hiragana", values);
}

void SetSingle(const WorkMixPatternSetupData& setupData, std::string_view kind, const std::vector<WorkTitleValue>& values) { SetCase(setupData, kind, "", values); }

}  // namespace MyProject::KanaCoreTitle
