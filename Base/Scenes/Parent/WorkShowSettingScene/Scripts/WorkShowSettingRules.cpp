/*
 * Answers questions about the hidden list and builds new lists from it, without keeping state or
 * changing its inputs. The counts and the filter all rest on IsHidden, so they agree on what
 * hidden means. The work pointers are dereferenced unchecked and must not be null.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingRules.h"
#include <algorithm>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"

namespace MyProject::WorkShowSetting::WorkShowSettingRules {

namespace {

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool IsHidden(const std::vector<std::string>& hideWorkIds, const WorkMaster& work) { return Has(hideWorkIds, work.WorkIdText()); }

int HiddenCount(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds) {
    // Counts works, not ids, so duplicate or unlisted ids add nothing: works A, B, C with ids A,
    // A, X give 1 hidden and 2 shown.
    return static_cast<int>(std::count_if(works.begin(), works.end(), [&](const WorkMaster* w) { return IsHidden(hideWorkIds, *w); }));
}

int ShownCount(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds) {
    return static_cast<int>(works.size()) - HiddenCount(works, hideWorkIds);
}

bool HidesEveryWork(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds) {
    // An empty work list gives 0 - 0 = 0 and is therefore true as well.
    return ShownCount(works, hideWorkIds) == 0;
}

std::vector<const WorkMaster*> Filter(const std::vector<const WorkMaster*>& works, const std::vector<std::string>& hideWorkIds,
                                      const std::vector<int>& levels, const std::vector<WorkType>& types, const std::vector<ShowType>& showTypes,
                                      const std::string& search) {
    std::vector<const WorkMaster*> passed;
    // A work must pass every filter that is set, but any one entry within a filter is enough:
    // levels {1, 2} with showTypes {HIDE} keeps the hidden works of level 1 or 2. The input order
    // is kept.
    for (const WorkMaster* work : works) {
        if (!levels.empty() && !Has(levels, work->WorkLevel())) continue;
        if (!types.empty() && !Has(types, work->WorkType())) continue;
        const bool hidden = IsHidden(hideWorkIds, *work);
        if (!showTypes.empty() && !((Has(showTypes, ShowType::SHOW) && !hidden) || (Has(showTypes, ShowType::HIDE) && hidden))) continue;
        if (!search.empty() && work->WorkName().find(search) == std::string::npos) continue;
        passed.push_back(work);
    }
    return passed;
}

std::vector<std::string> HiddenByLevelsAndTypes(const std::vector<const WorkMaster*>& works, const std::vector<int>& levels,
                                                const std::vector<WorkType>& types) {
    std::vector<std::string> ids;
    for (const WorkMaster* work : works)
        if (!Has(levels, work->WorkLevel()) || !Has(types, work->WorkType())) ids.push_back(work->WorkIdText());
    return ids;
}

}  // namespace MyProject::WorkShowSetting::WorkShowSettingRules
