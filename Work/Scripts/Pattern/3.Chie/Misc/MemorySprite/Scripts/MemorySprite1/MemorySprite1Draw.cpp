/*
 * Builds the pools a question can come from, draws the question and proves at load time that the
 * draw can succeed. OtherGroups is the shared rule: Draw takes its wrong choices from it, and
 * ServableChoices counts with it, so the check in Validate and the draw agree on what a pool can
 * serve. Pools hold pointers into the catalogue, whose storage must outlive them and the Problem
 * drawn from them.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/MemorySprite1Draw.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/MemoryChangeMaster/Master/Generated/Scripts/Runtime/WorkMemorySprite1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::MemorySprite::MemorySprite1 {

namespace {
// Leaves out the right picture itself along with the rest of its group. Two pictures that share
// some other group may both stay.
Pictures OtherGroups(const Pictures& pool, const CommonSpriteMaster& right) {
    Pictures out;
    for (const CommonSpriteMaster* p : pool)
        if (p->CommonSpriteGroupId() != right.CommonSpriteGroupId()) out.push_back(p);
    return out;
}
}  // namespace

Pictures ColorPool(std::span<const CommonSpriteMaster> catalogue, CommonSpriteColorType color) {
    Pictures out;
    for (const CommonSpriteMaster& p : catalogue)
        if (p.GetCommonSpriteColorType() == color) out.push_back(&p);
    return out;
}

Pictures CategoryPool(std::span<const CommonSpriteMaster> catalogue, const CommonSpriteCategoryMaster& category) {
    Pictures out;
    for (const CommonSpriteMaster& p : catalogue)
        if (p.SpriteCategoryId() == category.CommonSpriteCategoryId()) out.push_back(&p);
    return out;
}

// The worst right picture decides, since Draw may pick any of the pool. With groups A, A, A, B, C
// a picture of A has two others and B or C has four, so the result is 2 + 1 = 3.
int ServableChoices(const Pictures& pool) {
    if (pool.empty()) return 0;
    size_t fewest = pool.size();
    for (const CommonSpriteMaster* right : pool) fewest = std::min(fewest, OtherGroups(pool, *right).size());
    return static_cast<int>(fewest) + 1;
}

Problem Draw(const Pictures& pool, int choiceCount) {
    if (pool.empty()) throw Platform::InvalidOperationException("vanishing picture: no picture to draw");
    Problem problem;
    problem.right = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
    Pictures others = OtherGroups(pool, *problem.right);
    // The size is compared as int: against an unsigned size, a choiceCount of 0 would turn -1 into
    // a huge number and throw.
    if (static_cast<int>(others.size()) < choiceCount - 1)
        throw Platform::InvalidOperationException("vanishing picture: " + std::to_string(others.size()) + " pictures of other groups for " +
                                                  std::to_string(choiceCount) + " choices");
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    // The check above means this only shortens the list. For three choices two wrong ones remain,
    // and the right picture is added as the third.
    others.resize(static_cast<size_t>(std::max(choiceCount - 1, 0)));
    others.push_back(problem.right);
    // Without this second shuffle the right picture would always stand last.
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    problem.choices = std::move(others);
    return problem;
}

std::vector<CommonSpriteColorType> SimpleColors() {
    std::vector<CommonSpriteColorType> out;
    for (const CommonSpriteColorMaster& row : CommonSpriteColorMasterTable::All())
        if (CommonSpriteColorTypeUtils::IsSimple(row.ColorType())) out.push_back(row.ColorType());
    return out;
}

void Validate(const WorkMemorySprite1Master& row, std::span<const CommonSpriteMaster> catalogue, const std::string& tableName) {
    const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
    auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
    // Has to come first, as the largest and smallest counts are read through iterators that an
    // empty list does not have.
    if (row.ChoiceCount().empty()) fail("no choice counts");
    const int most = *std::max_element(row.ChoiceCount().begin(), row.ChoiceCount().end());
    if (*std::min_element(row.ChoiceCount().begin(), row.ChoiceCount().end()) < 2) fail("a choice count below 2");
    // Measured against the largest count, which covers the smaller ones: a row with counts 2 and 4
    // needs pools that serve 4.
    auto check = [&](const Pictures& pool, const std::string& what) {
        const int servable = ServableChoices(pool);
        if (servable < most)
            fail(what + " has " + std::to_string(pool.size()) + " pictures and serves " + std::to_string(servable) + " choices, not " +
                 std::to_string(most));
    };
    if (row.IsFilterColor()) {
        const std::vector<CommonSpriteColorType> colors = SimpleColors();
        // The no-repeat draw needs a second colour to go to.
        if (colors.size() < 2) fail("fewer than two simple colours to draw");
        for (CommonSpriteColorType color : colors)
            check(ColorPool(catalogue, color), "colour " + CommonSpriteColorMasterTable::FindByColorType(color)->Name());
    } else {
        // The category draw has no filter by task, so one category that is too small refuses every
        // category-mode row that needs more.
        for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All())
            check(CategoryPool(catalogue, category), "category " + category.Name());
    }
}

}  // namespace MyProject::MemorySprite::MemorySprite1
