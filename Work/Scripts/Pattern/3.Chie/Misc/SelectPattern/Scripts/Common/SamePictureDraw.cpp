/*
 * Checks the task tables of works that show one picture as the right one, once or repeated, among
 * others of its group, and draws their boards. TaskRow loads the table with Check and returns the
 * task's row. DrawGroup then chooses a group and gathers its candidates, and LayBoard chooses the
 * right picture and lays the board; DrawBoard does both in one call. The leaves given to a draw
 * should equal those in Needs, because Check counts the candidates with the latter.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePictureDraw.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"

namespace MyProject::SelectPattern {

void Check(const std::string& path, std::span<const WorkSelectPattern1Master> rows, const Needs& needs) {
    for (const WorkSelectPattern1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.PatternSpriteGroupIds().empty()) throw Platform::InvalidOperationException(where + "no picture group");
        if (needs.readsTotalCounts) {
            if (row.TotalCounts().empty()) throw Platform::InvalidOperationException(where + "no picture count");
            const auto [fewest, most] = std::minmax_element(row.TotalCounts().begin(), row.TotalCounts().end());
            if (*fewest < 1) throw Platform::InvalidOperationException(where + "a count of " + std::to_string(*fewest) + " pictures");
            // A mostShown of 0 means no upper limit; with 6, a row that lists a count of 7 is
            // refused even if its other counts fit.
            if (needs.mostShown > 0 && *most > needs.mostShown)
                throw Platform::InvalidOperationException(where + "a count of " + std::to_string(*most) + " pictures, more than the " +
                                                          std::to_string(needs.mostShown) + " places");
        }
        // Runs only when totals are read too, since the right counts are measured against them.
        // The block above has already refused an empty list, so min_element can be dereferenced.
        // Totals 4 and 6 allow right counts 1 to 4; a 5 is refused because it could meet the total
        // of 4.
        if (needs.readsCorrectCounts && needs.readsTotalCounts) {
            const int fewestShown = *std::min_element(row.TotalCounts().begin(), row.TotalCounts().end());
            if (row.CorrectCounts().empty()) throw Platform::InvalidOperationException(where + "no count of right pictures");
            const auto [least, most] = std::minmax_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
            // Both counts are drawn apart, so every right count must fit every total.
            if (*least < 1 || *most > fewestShown)
                throw Platform::InvalidOperationException(where + "right counts " + std::to_string(*least) + " to " + std::to_string(*most) +
                                                          " do not fit " + std::to_string(fewestShown) + " pictures");
        }
        for (int id : row.PatternSpriteGroupIds()) {
            if (!PatternSpriteGroupMasterTable::FindByPatternSpriteGroupId(id))
                throw Platform::InvalidOperationException(where + "no picture group " + std::to_string(id));
            // Counts what is left after the leaves are applied, not the whole group.
            // leastCandidates must not be negative, as the cast below would turn it into a huge
            // number.
            const size_t candidates = Candidates(id, needs.leaves).size();
            if (candidates < static_cast<size_t>(needs.leastCandidates))
                throw Platform::InvalidOperationException(where + "picture group " + std::to_string(id) + " has " + std::to_string(candidates) +
                                                          " pictures to show, fewer than " + std::to_string(needs.leastCandidates));
        }
    }
}

const WorkSelectPattern1Master& TaskRow(const WorkMixPatternSetupData& setupData, const Needs& needs) {
    const auto& table = TaskTable::Load<WorkSelectPattern1Master>(
        setupData, [&](const std::string& path, std::span<const WorkSelectPattern1Master> rows) { Check(path, rows, needs); });
    return TaskTable::TaskRow(table, setupData);
}

std::vector<const PatternSpriteMaster*> Candidates(int groupId, Leaves leaves) {
    std::vector<const PatternSpriteMaster*> out;
    for (const PatternSpriteMaster& picture : PatternSpriteMasterTable::All()) {
        if (picture.GroupId() != groupId) continue;
        // Each flag drops its own kind independently. With neither set, the whole group is kept,
        // ignored pictures included.
        if ((leaves.plain && picture.IsPlain()) || (leaves.ignored && picture.IsIgnore())) continue;
        out.push_back(&picture);
    }
    return out;
}

Draw DrawGroup(const WorkSelectPattern1Master& row, Leaves leaves) {
    // Drawn once and used for both the group and its pictures, so the name in the title belongs to
    // the pictures shown.
    const int id = UsedPatternSpriteGroupIds::Get(row.PatternSpriteGroupIds());
    return {PatternSpriteGroupMasterTable::FindByPatternSpriteGroupId(id), Candidates(id, leaves)};
}

Board DrawBoard(const WorkSelectPattern1Master& row, Leaves leaves, int total, int rightCount) { return LayBoard(DrawGroup(row, leaves), total, rightCount); }

// A total of 6 with rightCount 3 gives one picture three times and three others once each, so the
// group needs at least 4 candidates for a full board. candidates must not be empty, as the right
// picture is drawn from it first.
Board LayBoard(const Draw& draw, int total, int rightCount) {
    using namespace Sorvel::EnumerableExtensionMethods;
    Board board{draw.group, ElementAtRandom(draw.candidates), {}};
    std::vector<const PatternSpriteMaster*> others;
    // The right picture is kept out of the others, otherwise it could be drawn again and appear
    // more than rightCount times.
    for (const PatternSpriteMaster* picture : draw.candidates)
        if (picture != board.right) others.push_back(picture);
    for (const PatternSpriteMaster* picture : RandomElements(others, total - rightCount)) board.shown.push_back(picture);
    // The same pointer is added each time, so a place on the board is right exactly when its
    // pointer equals board.right.
    for (int i = 0; i < rightCount; ++i) board.shown.push_back(board.right);
    Shuffle(board.shown);
    return board;
}

WorkTitleValue NameValue(const PatternSpriteGroupMaster& group) { return {"name", group.Name(), group.VoiceFileName()}; }

}  // namespace MyProject::SelectPattern
