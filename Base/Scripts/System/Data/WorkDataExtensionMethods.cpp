/*
 * Filters and totals that work on borrowed pointers: the filters share one helper that copies
 * matching pointers into a new list, and the totals read each work's progress during the call.
 * Nothing is kept between calls.
 */
#include "Base/Scripts/System/Data/WorkDataExtensionMethods.h"

#include "Base/Scripts/System/Data/WorkData.h"

namespace MyProject::WorkDataExtensionMethods {

namespace {
// Each pointer is dereferenced untested, so the input must hold no nulls. Duplicates in the input
// stay duplicates in the result.
template <class Pred>
WorkDataList Where(std::span<const WorkData* const> datas, Pred pred) {
    WorkDataList out;
    for (const WorkData* data : datas)
        if (pred(*data)) out.push_back(data);
    return out;
}
}  // namespace

WorkDataList FindAllByWorkLevel(std::span<const WorkData* const> datas, int workLevel) {
    return Where(datas, [&](const WorkData& d) { return d.WorkLevel() == workLevel; });
}

WorkDataList FindAllByWorkType(std::span<const WorkData* const> datas, WorkType workType) {
    return Where(datas, [&](const WorkData& d) { return d.WorkType() == workType; });
}

// A work with an unknown category makes the predicate throw, which ends the whole filter without a
// partial list.
WorkDataList FindAllByWorkCategoryId(std::span<const WorkData* const> datas, const std::string& workCategoryId) {
    return Where(datas, [&](const WorkData& d) { return d.ContainsWorkCategoryId(workCategoryId); });
}

int GetTotalSealCount(std::span<const WorkData* const> datas) {
    int total = 0;
    for (const WorkData* data : datas) total += data->Progress();
    return total;
}

// Works with progress 10, 4 and 0 give 14 seals but one medal, since only a full 10 counts here.
int GetTotalMedalCount(std::span<const WorkData* const> datas) {
    int total = 0;
    for (const WorkData* data : datas)
        if (data->Progress() == 10) ++total;
    return total;
}

std::vector<std::string> GetWorkIdString(std::span<const WorkData* const> datas) {
    std::vector<std::string> ids;
    ids.reserve(datas.size());
    for (const WorkData* data : datas) ids.push_back(data->WorkIdText());
    return ids;
}

}  // namespace MyProject::WorkDataExtensionMethods
