/*
 * Draws the problems of the three exercises and checks that a task row can always be drawn.
 * BuildPools splits the catalogue into pictures of a group and pictures that may stand as wrong
 * ones; each Draw function takes what it needs from those pools, and Finish mixes them and notes
 * where the answers landed. Validate repeats the arithmetic of the Draw functions for the largest
 * need, so a change to the numbers in one must be made in the other. Pictures are passed as
 * pointers into the catalogue, which must outlive pools and problems.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryDraw.h"

#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::FindSameCategory {

namespace {
bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Compares addresses and not contents, which works because all the lists point into the same
// catalogue.
bool IsIn(const Pictures& pictures, const CommonSpriteMaster* picture) {
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
}

// m random pictures of a pool; a short pool is a content fault here, not fewer buttons.
Pictures Take(const Pictures& pool, int count, const char* what) {
    // Asking for nothing is allowed, even from an empty pool: a single drag card needs 1 - 1 = 0
    // wrong cards.
    if (count <= 0) return {};
    if (static_cast<int>(pool.size()) < count)
        throw Platform::InvalidOperationException(std::string("same-category draw: too few pictures for the ") + what);
    return Sorvel::EnumerableExtensionMethods::RandomElements(pool, count);
}

Pictures Without(const Pictures& pool, const Pictures& taken) {
    Pictures out;
    for (const CommonSpriteMaster* p : pool)
        if (!IsIn(taken, p)) out.push_back(p);
    return out;
}

// Joins both lists, shuffles them and finds the answers again by pointer. Despite its name,
// rightIsFirst picks which list holds the answers. With right {A, B}, wrong {C} and a shuffle to
// C, A, B, true gives the indices {1, 2} and false gives {0}. The indices come out in rising
// order.
Problem Finish(Pictures samples, Pictures right, Pictures wrong, bool rightIsFirst) {
    Problem problem{std::move(samples), {}, {}};
    Pictures& choices = problem.choices;
    // Copied and not moved, because answers may refer to right after the shuffle.
    choices = right;
    choices.insert(choices.end(), wrong.begin(), wrong.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    const Pictures& answers = rightIsFirst ? right : wrong;
    for (int i = 0; i < static_cast<int>(choices.size()); ++i)
        if (IsIn(answers, choices[static_cast<size_t>(i)])) problem.correctIndices.push_back(i);
    return problem;
}
}  // namespace

Pools BuildPools(std::span<const CommonSpriteMaster> catalogue, const CommonSpriteSubCategoryMaster& group) {
    Pools pools;
    for (const CommonSpriteMaster& picture : catalogue) {
        const std::vector<int>& ids = picture.SpriteSubCategoryIds();
        if (Has(ids, group.PatternId())) {
            pools.group.push_back(&picture);
            // Membership of the group wins: a picture that also has a wrong category's id goes to
            // the group pool alone. The two pools thus never share a picture, and no choice can be
            // both right and wrong.
            continue;
        }
        // Tested after the group, so an independent picture can still be drawn for its own group
        // but never as a wrong one.
        if (picture.IsIndependent()) continue;
        for (int wrong : group.IncorrectPatternIds())
            if (Has(ids, wrong)) {
                pools.wrong.push_back(&picture);
                // One matching id is enough; going on would add a picture twice if it had two of
                // the wrong ids.
                break;
            }
    }
    return pools;
}

Problem DrawPickSame(const Pools& pools, int choiceCount, int correctCount, bool isSame) {
    Pictures samples = Take(pools.group, SampleCount1, "samples");
    // correctCount counts the answers, whichever side they are on. With isSame false the answers
    // are the other pictures, so the group supplies the rest: 5 choices and 2 answers need 3 of
    // the group.
    const int sameCount = isSame ? correctCount : choiceCount - correctCount;
    const int otherCount = choiceCount - sameCount;
    // The samples are taken out first, so no choice repeats a picture shown as a sample.
    Pictures same = Take(Without(pools.group, samples), sameCount, "same-group choices");
    Pictures other = Take(pools.wrong, otherCount, "other-group choices");
    return Finish(std::move(samples), std::move(same), std::move(other), isSame);
}

Problem DrawDragCard(const Pools& pools, int choiceCount) {
    const int n = std::min(choiceCount, MaxCards2);
    Pictures samples = Take(pools.group, SampleCount2, "samples");
    Pictures right = Take(Without(pools.group, samples), 1, "right card");
    Pictures wrong = Take(pools.wrong, n - 1, "wrong cards");
    return Finish(std::move(samples), std::move(right), std::move(wrong), true);
}

Problem DrawOddOne(const Pools& pools, int choiceCount) {
    Pictures same = Take(pools.group, choiceCount - 1, "group pictures");
    Pictures odd = Take(pools.wrong, 1, "odd one");
    // The group's pictures are passed as right and the odd one as wrong; false then makes the odd
    // one the answer.
    return Finish({}, std::move(same), std::move(odd), false);
}

// Throws at the first fault found, naming the table and the task. It passes a row only if every
// listed group has enough pictures for every listed choice count, since the counts and the group
// are drawn at random.
void Validate(Work work, const TaskRow& row, std::span<const CommonSpriteMaster> catalogue,
              std::span<const CommonSpriteSubCategoryMaster> groups, const std::string& tableName) {
    const std::string where = tableName + " task " + std::to_string(row.taskId) + ": ";
    auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
    if (row.choiceCounts.empty()) fail("no choice counts");
    if (work == Work::PickSame && row.correctCounts.empty()) fail("no answer counts");
    // The no-repeat draw takes -1 for nothing found and draws again, so it needs one real id.
    if (std::none_of(row.correctSubCategoryIds.begin(), row.correctSubCategoryIds.end(), [](int id) { return id != -1; }))
        fail("no group to draw");
    // min_element may be dereferenced only because an empty list has already thrown above.
    const int minChoices = *std::min_element(row.choiceCounts.begin(), row.choiceCounts.end());
    // The odd-one exercise needs one picture of the group and one other, so 2 is its minimum.
    if (minChoices < (work == Work::OddOne ? 2 : 1)) fail("a choice count below what the screen needs");
    // Choice count and answer count are drawn independently, so each answer count must fit the
    // smallest choice count. Choices {3, 5} with answers {2, 4} fail, as 3 and 4 could be drawn
    // together.
    for (int k : row.correctCounts)
        if (work == Work::PickSame && (k < 1 || k > minChoices))
            fail("answer count " + std::to_string(k) + " is not within 1 and the smallest choice count");
    for (int id : row.correctSubCategoryIds) {
        if (id == -1) continue;
        auto g = std::find_if(groups.begin(), groups.end(), [id](const CommonSpriteSubCategoryMaster& r) { return r.PatternId() == id; });
        if (g == groups.end()) fail("group " + std::to_string(id) + " has no row");
        const Pools pools = BuildPools(catalogue, *g);
        const int groupSize = static_cast<int>(pools.group.size());
        const int wrongSize = static_cast<int>(pools.wrong.size());
        for (int n : row.choiceCounts) {
            int needGroup = 0, needWrong = 0;
            if (work == Work::PickSame) {
                for (int k : row.correctCounts) {
                    // Same split as in DrawPickSame. The two maxima may come from different answer
                    // counts: for n = 5, isSame true and counts {1, 3}, the group needs
                    // SampleCount1 + 3 pictures and the wrong pool needs 4.
                    const int same = row.isSame ? k : n - k;
                    needGroup = std::max(needGroup, SampleCount1 + same);
                    needWrong = std::max(needWrong, n - same);
                }
            } else if (work == Work::DragCard) {
                // The samples plus the one right card, whatever n is; only the wrong cards depend
                // on n, after the same cut as in DrawDragCard.
                needGroup = SampleCount2 + 1;
                needWrong = std::min(n, MaxCards2) - 1;
            } else {
                needGroup = n - 1;
                needWrong = 1;
            }
            if (groupSize < needGroup || wrongSize < needWrong)
                fail("group " + std::to_string(id) + " has " + std::to_string(groupSize) + " pictures and " + std::to_string(wrongSize) +
                     " wrong ones for " + std::to_string(n) + " choices (needs " + std::to_string(needGroup) + " and " +
                     std::to_string(needWrong) + ")");
        }
    }
}

}  // namespace MyProject::FindSameCategory
