/*
 * Draws a group id from a task's list and records it in a memory kept by PickerMemory for the run,
 * not in the calling screen.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/UsedCompareSpriteGroupIdManager.h"

#include <vector>
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject {

namespace {
struct Memory {
    std::vector<int> usedGroupIds;
};
}  // namespace

int UsedCompareSpriteGroupIdManager::Get(std::span<const int> groupIds, const Predicate& predicate) {
    // The predicate is tested before it is called because an empty std::function throws when
    // invoked. It is not asked about id 0.
    auto qualifies = [&predicate](int id) { return id != 0 && (!predicate || predicate(id)); };
    const std::optional<int> pick =
        NoRepeatDraw::Draw(PickerMemory::Run<Memory>().usedGroupIds, groupIds, qualifies, NoRepeatDraw::Same<int>);
    if (!pick) NoRepeatDraw::ThrowNoCandidate("UsedCompareSpriteGroupIdManager", "a group of " + NoRepeatDraw::Describe(groupIds));
    return *pick;
}

}  // namespace MyProject
