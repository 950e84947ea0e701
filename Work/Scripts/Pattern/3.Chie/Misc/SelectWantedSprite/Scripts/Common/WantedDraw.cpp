/*
 * Picks pictures for the wanted-picture screens and refuses task rows whose groups cannot fill
 * them. DrawTask and DrawSentenceTask load a table with Check as the callback, take the row and
 * draw its group and counts; the caller then passes that group on to the mix, odd-pair or spot
 * draw. Checks and draws share Candidates and SharedTags, so a change to either alters both sides
 * together. Pictures travel as pointers to master rows and are compared by address.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/Common/WantedDraw.h"

#include <algorithm>
#include <map>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Master/Generated/Scripts/Runtime/WorkSelectWantedSpriteMasters.h"

namespace MyProject::SelectWantedSprite {

namespace {

struct Memory {
    UsedObjects<std::string> groups{"UsedWantedSpriteGroupIds"};
};

// Works one way: only the first picture's list is read. If A lists B but B does not list A, B is
// kept off when A is the right picture, yet A may appear when B is.
bool Excludes(const WantedSpriteMaster& picture, const WantedSpriteMaster& other) {
    const auto& ids = picture.ExcludeWantedSpriteId();
    return std::find(ids.begin(), ids.end(), other.WantedSpriteId()) != ids.end();
}

// Calls with same true and same false split a list into two parts that never overlap, which
// DrawMix uses to draw each part separately.
Pictures WithTag(const Pictures& pictures, const std::string& tag, bool same) {
    Pictures out;
    for (const WantedSpriteMaster* p : pictures)
        if ((p->Tag() == tag) == same) out.push_back(p);
    return out;
}

// The tags on two rows or more, each once, in table order.
std::vector<std::string> SharedTags(const Pictures& group) {
    // Tags a, b, a, c, b give a and b: c stands on one row only, and the later a and b are already
    // in the list.
    std::vector<std::string> tags;
    for (const WantedSpriteMaster* p : group)
        if (std::find(tags.begin(), tags.end(), p->Tag()) == tags.end() && WithTag(group, p->Tag(), true).size() >= 2) tags.push_back(p->Tag());
    return tags;
}

// Returns the first reason the group cannot serve, or empty text when it can. An unknown group
// does not come back as text; Group throws, and CheckRows catches that.
std::string Shortfall(const std::string& groupId, int total, const Needs& needs) {
    const Pictures group = Group(groupId);
    // A total of 4 needs 5 rows, because the picture that replaces one on the right must not be
    // among the 4 already shown.
    if (needs.spareRow && static_cast<int>(group.size()) < total + 1)
        return "group " + groupId + " has " + std::to_string(group.size()) + " pictures, " + std::to_string(total + 1) + " needed";
    if (needs.usableRights) {
        bool any = false;
        for (const WantedSpriteMaster* p : group) {
            if (!p->IsUseCorrect()) continue;
            any = true;
            // The right picture takes one place itself, so a total of 8 needs 7 others. Its
            // exclusions can leave fewer, even in a group of 8 or more.
            const size_t candidates = Candidates(group, *p).size();
            if (static_cast<int>(candidates) < total - 1)
                return "group " + groupId + ": " + p->WantedSpriteId() + " keeps " + std::to_string(candidates) + " other pictures, " +
                       std::to_string(total - 1) + " needed";
        }
        // If no picture may be the answer, the loop skips every row and reports nothing, so this
        // case is caught here.
        if (!any) return "group " + groupId + " has no picture that may be the answer";
    }
    if (needs.lookAlikePair) {
        const std::vector<std::string> tags = SharedTags(group);
        if (tags.empty()) return "group " + groupId + " has no tag on two pictures";
        // DrawOddPair may take any row of any shared tag as the right one, so each must keep a
        // partner. Two pictures that share a tag but exclude each other fail here when no third
        // has it.
        for (const std::string& tag : tags)
            for (const WantedSpriteMaster* p : WithTag(group, tag, true))
                if (WithTag(Candidates(group, *p), tag, true).empty())
                    return "group " + groupId + ": " + p->WantedSpriteId() + " keeps no look-alike";
    }
    return {};
}

template <class Row>
void CheckRows(const std::string& path, std::span<const Row> rows, const Needs& needs) {
    for (const Row& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.TotalCounts().empty()) throw Platform::InvalidOperationException(where + "no picture count");
        if (row.WantedSpriteGroupIds().empty()) throw Platform::InvalidOperationException(where + "no picture group");
        // The list was found non-empty above, so both iterators can be dereferenced.
        const auto [fewest, most] = std::minmax_element(row.TotalCounts().begin(), row.TotalCounts().end());
        // For bounds of 2 to 8, counts 1 and 4 fail on the 1, and counts 4 and 9 fail on the 9.
        if (*fewest < needs.leastTotal || (needs.mostTotal > 0 && *most > needs.mostTotal))
            throw Platform::InvalidOperationException(where + "picture counts " + std::to_string(*fewest) + " to " + std::to_string(*most) +
                                                      " off the screen's " + std::to_string(needs.leastTotal) + " to " +
                                                      (needs.mostTotal > 0 ? std::to_string(needs.mostTotal) : std::string("any")));
        // Decided at compile time: a row type without CorrectCounts drops the block, so one
        // template serves both tables. Whether the work reads the counts is decided at run time by
        // the flag inside.
        if constexpr (requires { row.CorrectCounts(); }) {
            if (needs.readsCorrectCounts) {
                if (row.CorrectCounts().empty()) throw Platform::InvalidOperationException(where + "no count of right pictures");
                const int least = *std::min_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
                if (least < 1) throw Platform::InvalidOperationException(where + "a count of " + std::to_string(least) + " right pictures");
            }
        }
        for (const std::string& id : row.WantedSpriteGroupIds()) {
            try {
                // The largest count is enough, since every need that depends on the total grows
                // with it; a group that fills 8 places also fills 4.
                const std::string shortfall = Shortfall(id, *most, needs);
                if (!shortfall.empty()) throw Platform::InvalidOperationException(shortfall);
            } catch (const Platform::InvalidOperationException& e) {
                // Adds the table path and task both to a shortfall thrown just above and to the
                // exception Group throws for an unknown group.
                throw Platform::InvalidOperationException(where + e.what());
            }
        }
    }
}

}  // namespace

namespace {
template <class Row>
WantedTask DrawFrom(const WorkMixPatternSetupData& setupData, const Needs& needs) {
    using Sorvel::EnumerableExtensionMethods::ElementAtRandom;
    // The lambda holds needs by reference, so it has to be run during this call and not kept for
    // later.
    const auto& table =
        TaskTable::Load<Row>(setupData, [&](const std::string& path, std::span<const Row> rows) { Check(path, rows, needs); });
    const Row& row = TaskTable::TaskRow(table, setupData);
    WantedTask task;
    task.groupId = UsedWantedSpriteGroupIds::Get(row.WantedSpriteGroupIds());
    task.group = Group(task.groupId);
    task.total = ElementAtRandom(row.TotalCounts());
    if constexpr (requires { row.CorrectCounts(); }) {
        if (needs.readsCorrectCounts) task.rightCount = ElementAtRandom(row.CorrectCounts());
    }
    return task;
}
}  // namespace

std::string UsedWantedSpriteGroupIds::Get(std::span<const std::string> groupIds) {
    if (groupIds.empty()) throw Platform::InvalidOperationException("UsedWantedSpriteGroupIds: no group to pick from");
    return PickerMemory::Run<Memory>().groups.Get(groupIds);
}

Pictures Group(const std::string& groupId) {
    Pictures out;
    // The loop variable must stay a reference, because the address of a copy would be left
    // dangling after each turn.
    for (const WantedSpriteMaster& p : WantedSpriteMasterTable::All())
        if (p.WantedSpriteGroupId() == groupId) out.push_back(&p);
    if (out.empty()) throw Platform::InvalidOperationException("wanted pictures: no picture in group " + groupId);
    return out;
}

// In a group of 5 whose right picture excludes one other member, 3 remain. The result never holds
// right itself, which is why DrawMix can add it without doubling it.
Pictures Candidates(const Pictures& group, const WantedSpriteMaster& right) {
    Pictures out;
    for (const WantedSpriteMaster* p : group)
        if (p != &right && !Excludes(right, *p)) out.push_back(p);
    return out;
}

const WantedSpriteMaster& PickOne(const Pictures& pictures, const std::string& groupId, const char* what) {
    if (pictures.empty()) throw Platform::InvalidOperationException("wanted pictures: group " + groupId + " has no " + what);
    // The reference is to the master row the pointer leads to, not to an element of the list, so
    // callers may pass a temporary list and keep the result.
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(pictures);
}

Pictures DrawMix(const Pictures& group, const WantedSpriteMaster& right, const Mix& mix) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const Pictures candidates = Candidates(group, right);
    // With 3 distractors and 5 look-alikes asked for, the capped count is 3 and the uncapped one
    // 5.
    const int lookAlikeCount = mix.lookAlikesUncapped ? mix.lookAlikes : std::min(mix.distractors, mix.lookAlikes);
    const Pictures lookAlikes = RandomElements(WithTag(candidates, right.Tag(), true), lookAlikeCount);
    // Subtracts the look-alikes actually drawn, not those asked for. With 5 distractors and 2
    // look-alikes wanted but only 1 in the group, 4 others are taken and the sum stays 5.
    // Uncapped, the count can fall below zero, as in 3 less 5.
    Pictures out = RandomElements(WithTag(candidates, right.Tag(), false), mix.distractors - static_cast<int>(lookAlikes.size()));
    if (mix.withRight) out.push_back(&right);
    out.insert(out.end(), lookAlikes.begin(), lookAlikes.end());
    return ShuffleSafe(out);
}

OddPair DrawOddPair(const Pictures& group, const std::string& groupId) {
    const std::vector<std::string> tags = SharedTags(group);
    if (tags.empty()) throw Platform::InvalidOperationException("wanted pictures: group " + groupId + " has no tag on two pictures");
    const std::string tag = Sorvel::EnumerableExtensionMethods::ElementAtRandom(tags);
    OddPair pair;
    pair.right = &PickOne(WithTag(group, tag, true), groupId, "picture of the tag");
    // Drawing from Candidates keeps right, and whatever it excludes, from becoming the odd one.
    // The temporary string behind c_str lives until the end of this statement, long enough for
    // PickOne to build its message.
    pair.odd = &PickOne(WithTag(Candidates(group, *pair.right), tag, true), groupId, ("look-alike of " + pair.right->WantedSpriteId()).c_str());
    return pair;
}

SpotRows DrawSpotRows(const Pictures& group, const std::string& groupId, int count) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // Refuses a count below 1 before an index is drawn, and makes sure a row is left over: 4
    // places need 5 pictures.
    if (count < 1 || static_cast<int>(group.size()) < count + 1)
        throw Platform::InvalidOperationException("wanted pictures: group " + groupId + " has " + std::to_string(group.size()) + " pictures for " +
                                                  std::to_string(count) + " places and the odd one");
    SpotRows rows;
    rows.correctIndex = Sorvel::RandomUtils::Range(0, count);
    const Pictures left = RandomElements(group, count);
    Pictures spare;
    for (const WantedSpriteMaster* p : group)
        if (std::find(left.begin(), left.end(), p) == left.end()) spare.push_back(p);
    // The pointer types differ, so the range is assigned element by element and each pointer is
    // converted to ILoadableSprite.
    rows.left.assign(left.begin(), left.end());
    rows.right = rows.left;
    // Left A, B, C with index 1 and spare D gives right A, D, C. The new picture comes from the
    // rows not on the left, so it repeats none of them.
    rows.right[static_cast<size_t>(rows.correctIndex)] = &PickOne(spare, groupId, "picture to change");
    return rows;
}

// The template is local to this file, so each row type gets an overload that callers can reach;
// DrawFrom also picks between them by the type of its span.
void Check(const std::string& path, std::span<const WorkSelectWantedSprite1Master> rows, const Needs& needs) { CheckRows(path, rows, needs); }
void Check(const std::string& path, std::span<const WorkSelectWantedSprite2Master> rows, const Needs& needs) { CheckRows(path, rows, needs); }

WantedTask DrawTask(const WorkMixPatternSetupData& setupData, const Needs& needs) { return DrawFrom<WorkSelectWantedSprite2Master>(setupData, needs); }

WantedTask DrawSentenceTask(const WorkMixPatternSetupData& setupData, const Needs& needs) {
    return DrawFrom<WorkSelectWantedSprite1Master>(setupData, needs);
}

// The key joins the right picture's id with the shown ids in a form that ignores order. The same
// pictures shuffled count as one board, while another right picture among them makes a new one.
// The callback must set right, since the key dereferences it.
Board DrawNewBoard(const std::function<Board()>& draw) {
    return AskedInScene::DrawNew(draw, [](const Board& board) {
        std::vector<std::string> ids;
        for (const WantedSpriteMaster* p : board.shown) ids.push_back(p->WantedSpriteId());
        return "wanted:" + board.right->WantedSpriteId() + "\n" + AskedInScene::Unordered(std::move(ids));
    });
}

}  // namespace MyProject::SelectWantedSprite
