/*
 * Finds the title for a core and hands its text and voices to the setup data. Set prefers the
 * title of the row being played and falls back on Of, which looks the core's own kind up in the
 * shipped rows.
 */
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::WorkKindTitle {

WorkTitle Of(std::string_view kind, std::string_view titleCase, const std::vector<WorkTitleValue>& values) {
    const WorkKind* found = WorkRows::Shipped().FindKind(kind);
    if (!found) throw Platform::InvalidOperationException("core " + std::string(kind) + ": no kind of that name in the work rows");
    auto title = found->titles.find(titleCase);
    if (title == found->titles.end())
        throw Platform::InvalidOperationException("core " + std::string(kind) + ": its kind gives no title for case \"" + std::string(titleCase) + "\"");
    return WorkRowTitleFormat::Format(title->second, values);
}

void Set(const WorkMixPatternSetupData& setupData, std::string_view coreKind, const std::vector<WorkTitleValue>& values, std::string_view titleCase) {
    // HasRow is asked first, so the row is touched only when there is one. titleCase matters for
    // the fallback alone.
    const bool byRow = setupData.HasRow() && setupData.Row().HasTitle();
    const WorkTitle title = byRow ? WorkRowTitleFormat::Format(setupData.Row().Title(), values) : Of(coreKind, titleCase, values);
    setupData.SetTitleText(title.text, title.voices);
}

}  // namespace MyProject::WorkKindTitle
