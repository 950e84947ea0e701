/*
 * Read-only passes over a list of theme works, either picking out matches or adding up live
 * progress. The filters share one template and return new vectors of the same pointers, so the
 * theme works stay owned elsewhere and must outlive the result. Each loop dereferences its entries
 * unchecked, so the input may be empty but may not hold a null.
 */
#include "Base/Scripts/System/Data/ThemeWorkDataExtensionMethods.h"

#include "Base/Scripts/System/Data/ThemeWorkData.h"

namespace MyProject::ThemeWorkDataExtensionMethods {

namespace {
template <class Pred>
ThemeWorkDataList Where(std::span<const ThemeWorkData* const> datas, Pred pred) {
    ThemeWorkDataList out;
    for (const ThemeWorkData* data : datas)
        if (pred(*data)) out.push_back(data);
    return out;
}
}  // namespace

ThemeWorkDataList FindAllByWorkLevel(std::span<const ThemeWorkData* const> datas, int workLevel) {
    return Where(datas, [&](const ThemeWorkData& d) { return d.WorkLevel() == workLevel; });
}

ThemeWorkDataList FindAllByThemeWorkType(std::span<const ThemeWorkData* const> datas, ThemeWorkType themeWorkType) {
    return Where(datas, [&](const ThemeWorkData& d) { return d.ThemeWorkType() == themeWorkType; });
}

// A theme without a folder throws from inside the predicate, so the whole filter fails even if
// that theme would not have matched.
ThemeWorkDataList FindAllByThemeWorkFolderId(std::span<const ThemeWorkData* const> datas, const std::string& themeWorkFolderId) {
    return Where(datas, [&](const ThemeWorkData& d) { return d.ThemeWorkFolderId() == themeWorkFolderId; });
}

const ThemeWorkData* FindByThemeWorkId(std::span<const ThemeWorkData* const> datas, const std::string& themeWorkId) {
    for (const ThemeWorkData* data : datas)
        if (data->ThemeWorkId() == themeWorkId) return data;
    return nullptr;
}

// Themes at 40, 12 and 0 stages give 52 seals; an empty list gives 0.
int GetSealCount(std::span<const ThemeWorkData* const> datas) {
    int total = 0;
    for (const ThemeWorkData* data : datas) total += data->Progress();
    return total;
}

// The same 40, 12 and 0 give one certificate, as 39 or fewer stages count for nothing.
int GetCertificateCount(std::span<const ThemeWorkData* const> datas) {
    int total = 0;
    for (const ThemeWorkData* data : datas)
        if (data->Progress() == 40) ++total;
    return total;
}

std::vector<std::string> GetThemeWorkIds(std::span<const ThemeWorkData* const> datas) {
    std::vector<std::string> ids;
    ids.reserve(datas.size());
    for (const ThemeWorkData* data : datas) ids.push_back(data->ThemeWorkId());
    return ids;
}

}  // namespace MyProject::ThemeWorkDataExtensionMethods
