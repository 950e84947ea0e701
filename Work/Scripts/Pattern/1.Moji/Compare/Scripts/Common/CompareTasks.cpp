/*
 * Reads the compare picture rows as groups of sides and refuses task tables whose groups cannot
 * serve a work. The rows reach the code in two forms: SidesOf hands a screen the table's own rows,
 * while ShippedPictures takes four fields of each into plain Picture values, so that Validate can
 * also judge a picture list its caller passes in. FindTaskRow ties the check to the task lookup,
 * and the Need of the calling work picks the rule FaultOf applies.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/CompareTasks.h"

#include <algorithm>
#include <set>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::CompareTasks {

namespace {
// The counterpart of SidesOf for Picture values. Both must agree on what counts as a side, or the
// check would pass groups that a screen then sees differently.
std::vector<const Picture*> SidesIn(const std::vector<Picture>& pictures, int groupId) {
    std::vector<const Picture*> out;
    for (const Picture& picture : pictures)
        if (picture.group == groupId && picture.side != 0) out.push_back(&picture);
    return out;
}

// Why the group cannot serve the work; empty when it can.
std::string FaultOf(const std::vector<Picture>& pictures, int groupId, Need need) {
    const std::vector<const Picture*> sides = SidesIn(pictures, groupId);
    switch (need) {
    case Need::Connect: {
        if (sides.size() < 2) return "fewer than two sides";
        // The first side's kind stands for the whole group. The search covers all pictures, not
        // just sides, so for a group of kind 1 a single picture of kind 2 in another group is
        // enough, even one of side 0.
        const int kind = sides.front()->kind;
        const bool other = std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.group != groupId && p.kind != kind; });
        return other ? "" : "no picture of another kind outside it";
    }
    case Need::Fill: {
        if (sides.size() != 2) return "not exactly two sides";
        for (const Picture* side : sides) {
            // Characters are counted without repeats: "ああ" gives a set of 1 and is refused, since
            // its cards would have no other order, while "あか" gives 2 and passes.
            const std::vector<std::string> characters = MasterText::Characters(side->word);
            if (std::set<std::string>(characters.begin(), characters.end()).size() < 2)
                return "the word \"" + side->word + "\" has no second kana to scramble with";
        }
        return "";
    }
    case Need::Draw: {
        const auto hasSide = [&](int sub) { return std::any_of(sides.begin(), sides.end(), [sub](const Picture* p) { return p->side == sub; }); };
        return hasSide(1) && hasSide(2) ? "" : "no side 1 and side 2";
    }
    }
    return "";
}
}  // namespace

std::vector<const CompareSpriteMaster*> SidesOf(int groupId) {
    std::vector<const CompareSpriteMaster*> out;
    for (const CompareSpriteMaster& row : CompareSpriteMasterTable::All())
        if (row.CompareSpriteGroupId() == groupId && row.CompareSpriteTypeSubId() != 0) out.push_back(&row);
    return out;
}

std::vector<Picture> ShippedPictures() {
    std::vector<Picture> out;
    for (const CompareSpriteMaster& row : CompareSpriteMasterTable::All())
        out.push_back({row.CompareSpriteGroupId(), row.CompareSpriteTypeId(), row.CompareSpriteTypeSubId(), row.Name()});
    return out;
}

void Validate(const Table& table, const std::string& tableName, Need need, const std::vector<Picture>& pictures) {
    for (const WorkCompareSelectMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<int>& ids = row.CompareSpriteGroupIds();
        if (ids.empty()) throw Platform::InvalidOperationException(where + "no group");
        for (int id : ids) {
            // UsedCompareSpriteGroupIdManager passes over id 0, so a 0 in the list could never be
            // drawn.
            if (id == 0) throw Platform::InvalidOperationException(where + "group 0");
            if (const std::string fault = FaultOf(pictures, id, need); !fault.empty())
                throw Platform::InvalidOperationException(where + "group " + std::to_string(id) + ": " + fault);
        }
        // The fifth task of a mission joins two groups; a row cannot tell where it is played.
        if (need == Need::Connect && std::set<int>(ids.begin(), ids.end()).size() < 2)
            throw Platform::InvalidOperationException(where + "fewer than two different groups");
    }
}

const WorkCompareSelectMaster& FindTaskRow(const WorkMixPatternSetupData& setupData, Need need, const std::shared_ptr<const Table>& given) {
    // Leaves the pictures at their default, so the table is judged against the shipped rows.
    return KanaTaskTable::FindTaskRow(given, setupData, [need](const Table& table, const std::string& name) { Validate(table, name, need); });
}

}  // namespace MyProject::CompareTasks
