/*
 * Draws sprites through NoRepeatDraw against one used list held for the run. The overloads all end
 * in the predicate form of UnusedElementAtRandom, including the multiple draw and
 * NumberUsedCommonSpriteIds::Get, so a picture drawn by one of them counts as used for the others.
 * Finding nothing is reported as nullptr or a shorter list, not as an exception.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject {

namespace {
struct Memory {
    std::vector<const CommonSpriteMaster*> list;
};
// Reads both pointers unchecked, so null sprites must be rejected by the qualifies test and never
// reach the used list.
bool SameGroup(const CommonSpriteMaster* a, const CommonSpriteMaster* b) { return a->CommonSpriteGroupId() == b->CommonSpriteGroupId(); }
}  // namespace

const CommonSpriteMaster* UsedCommonSpriteManager::UnusedElementAtRandom(std::span<const CommonSpriteMaster* const> commonSpriteMasters) {
    return UnusedElementAtRandom(commonSpriteMasters, Predicate{});
}

const CommonSpriteMaster* UsedCommonSpriteManager::UnusedElementAtRandom(std::span<const CommonSpriteMaster* const> commonSpriteMasters,
                                                                         const Predicate& predicate) {
    // The null test has to come first, because the predicate takes a reference.
    auto qualifies = [&predicate](const CommonSpriteMaster* sprite) { return sprite && (!predicate || predicate(*sprite)); };
    return NoRepeatDraw::Draw(PickerMemory::Run<Memory>().list, commonSpriteMasters, qualifies, SameGroup).value_or(nullptr);
}

std::vector<const CommonSpriteMaster*> UsedCommonSpriteManager::UnusedElementsAtRandom(std::span<const CommonSpriteMaster* const> commonSpriteMasters,
                                                                                       int count) {
    std::vector<const CommonSpriteMaster*> result;
    for (int i = 0; i < count; ++i) {
        // Compares addresses, not groups, and holds even if the used list is forgotten between two
        // rounds. With two sprites in the pool and a count of 3, the third round accepts neither
        // and the result has two entries.
        auto notTaken = [&result](const CommonSpriteMaster& sprite) { return std::find(result.begin(), result.end(), &sprite) == result.end(); };
        if (const CommonSpriteMaster* pick = UnusedElementAtRandom(commonSpriteMasters, notTaken)) result.push_back(pick);
    }
    return result;
}

const CommonSpriteMaster* NumberUsedCommonSpriteIds::Get() {
    std::vector<const CommonSpriteMaster*> pool;
    for (const CommonSpriteMaster* sprite : CommonSpriteMasterTable::DistinctAll()) {
        // Ids are compared as whole strings, so "216_2" does not admit "216". If no table row
        // matches, the pool is empty and Get returns nullptr.
        if (std::find(VALUES.begin(), VALUES.end(), sprite->CommonSpriteId()) != VALUES.end()) pool.push_back(sprite);
    }
    return UsedCommonSpriteManager::UnusedElementAtRandom(pool);
}

}  // namespace MyProject
