/*
 * Compares every pair of pool pictures to find names that contain another picture's name, keeps
 * one pair per shown group, then filters and sorts the result. A pair's final position serves as
 * its row id, so changing a filter, the sort or their order changes which pair a task shows.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenNameMasterTable.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"

namespace MyProject::WisdomHiddenName1 {

namespace {
// Only the catalogue's first pictures, and two pairs whose hidden name reads wrongly inside the shown one.
constexpr int kIdLimit = 1000;
const std::pair<const char*, const char*> kDropped[]{{"145", "3"}, {"129", "3"}};

size_t Length(const CommonSpriteMaster& picture) { return picture.NameCharacters().size(); }
}  // namespace

// The pairs hold pointers into catalogue, so it must outlive them and must not be resized.
std::vector<WisdomHiddenNameMaster> WisdomHiddenNameMasterTable::Build(const std::vector<CommonSpriteMaster>& catalogue) {
    std::vector<const CommonSpriteMaster*> pool;
    for (const CommonSpriteMaster& picture : catalogue)
        if (Sorvel::StringParseExtensionMethods::ToIntOrDefault(picture.CommonSpriteId()) < kIdLimit) pool.push_back(&picture);
    // One pair per shown group: its first, and only then the independent hidden pictures are dropped.
    std::vector<WisdomHiddenNameMaster> pairs;
    std::set<std::string> groups;
    for (const CommonSpriteMaster* x : pool)
        for (const CommonSpriteMaster* y : pool) {
            // A contained name that is not shorter is the same name, so the length test rules out
            // two groups sharing one name. ゆき inside ゆきだるま passes with 2 against 5.
            if (y->CommonSpriteGroupId() == x->CommonSpriteGroupId() || x->Name().find(y->Name()) == std::string::npos ||
                Length(*y) >= Length(*x))
                continue;
            // The insert succeeds only once per group, so catalogue order decides which pair is
            // kept.
            if (groups.insert(x->CommonSpriteGroupId()).second) pairs.push_back({x, y});
        }
    // A group whose first pair goes here gets no second choice and has no row.
    std::erase_if(pairs, [](const WisdomHiddenNameMaster& pair) { return pair.correct->IsIndependent(); });
    // A stable sort keeps pairs of equal length in catalogue order, which makes the row ids
    // repeatable.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const WisdomHiddenNameMaster& a, const WisdomHiddenNameMaster& b) { return Length(*a.target) < Length(*b.target); });
    // Both ids must match, shown first and hidden second.
    std::erase_if(pairs, [](const WisdomHiddenNameMaster& pair) {
        return std::any_of(std::begin(kDropped), std::end(kDropped), [&](const auto& dropped) {
            return pair.target->CommonSpriteId() == dropped.first && pair.correct->CommonSpriteId() == dropped.second;
        });
    });
    return pairs;
}

const std::vector<WisdomHiddenNameMaster>& WisdomHiddenNameMasterTable::All() {
    static const std::vector<WisdomHiddenNameMaster> all = Build(CommonSpriteMasterTable::All());
    return all;
}

}  // namespace MyProject::WisdomHiddenName1
