/*
 * Remembers one category and one colour for the run, each in its own struct held by PickerMemory,
 * so "used" here means only the latest master and not a growing list. Find does the whole category
 * cycle: filter, draw, store. For colours there is only the memory, so a caller has to test CanUse
 * before drawing and call SetUsedMaster afterwards.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"

#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject {

namespace {
struct CategoryMemory {
    const CommonSpriteCategoryMaster* usedMaster = nullptr;
};
struct ColorMemory {
    const CommonSpriteColorMaster* usedMaster = nullptr;
};
}  // namespace

const CommonSpriteCategoryMaster* UsedCommonSpriteCategoryMasterManager::UsedMaster() { return PickerMemory::Run<CategoryMemory>().usedMaster; }
void UsedCommonSpriteCategoryMasterManager::SetUsedMaster(const CommonSpriteCategoryMaster* master) {
    PickerMemory::Run<CategoryMemory>().usedMaster = master;
}

const CommonSpriteCategoryMaster* UsedCommonSpriteCategoryMasterManager::Find(const Predicate& predicate) {
    std::vector<const CommonSpriteCategoryMaster*> candidates;
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All()) {
        // While nothing is remembered UsedMaster is nullptr, which no row's address equals, so
        // CanUse passes every category.
        if (CanUse(&category) && (!predicate || predicate(category))) candidates.push_back(&category);
    }
    const CommonSpriteCategoryMaster* pick =
        candidates.empty() ? nullptr : candidates[static_cast<size_t>(NoRepeatDraw::IndexAtRandom(static_cast<int>(candidates.size())))];
    // A failed search stores nullptr and so clears the memory: if only A is accepted and A was
    // last, this call returns nullptr and the next one can return A.
    SetUsedMaster(pick);
    return pick;
}

const CommonSpriteColorMaster* UsedCommonSpriteColorMasterManager::UsedMaster() { return PickerMemory::Run<ColorMemory>().usedMaster; }
void UsedCommonSpriteColorMasterManager::SetUsedMaster(const CommonSpriteColorMaster* master) { PickerMemory::Run<ColorMemory>().usedMaster = master; }

}  // namespace MyProject
