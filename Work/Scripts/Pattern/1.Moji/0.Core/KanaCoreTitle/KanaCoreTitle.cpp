#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::KanaCoreTitle {

WorkTitle Of(std::string_view kind, std::string_view titleCase, const std::vector<WorkTitleValue>& values) {
    const WorkKind* found = WorkRows::Shipped().FindKind(kind);
    if (!found) throw Platform::InvalidOperationException("kana core " + std::string(kind) + ": no kind of that name in the work rows");
    auto title = found->titles.find(titleCase);
    if (title == found->titles.end())
        throw Platform::InvalidOperationException("kana core " + std::string(kind) + ": its kind gives no title for case \"" + std::string(titleCase) + "\"");
    return WorkRowTitleFormat::Format(title->second, values);
}

namespace {

void SetCase(const WorkMixPatternSetupData& setupData, std::string_view kind, std::string_view titleCase, const std::vector<WorkTitleValue>& values) {
    const WorkTitle shown = Of(kind, titleCase, values);
    setupData.SetTitleText(shown.text, shown.voices);
}

}  // namespace

void Set(const WorkMixPatternSetupData& setupData, std::string_view kind, bool isKatakana, const std::vector<WorkTitleValue>& values) {
    SetCase(setupData, kind, isKatakana ? "katakana" : "hiragana", values);
}

void SetSingle(const WorkMixPatternSetupData& setupData, std::string_view kind, const std::vector<WorkTitleValue>& values) { SetCase(setupData, kind, "", values); }

}  // namespace MyProject::KanaCoreTitle
