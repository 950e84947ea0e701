#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class CompareSpriteMaster;
class WorkCompareSelectMaster;
class WorkMixPatternSetupData;

// The task rows of the opposite-word works and the picture groups they draw from the compare
// pictures: a group is one pair of opposites, its two sides the rows of sub id 1 and 2.
namespace CompareTasks {

using Table = MasterTableObject<WorkCompareSelectMaster>;

// What a work asks of the groups a task may draw.
enum class Need {
    // Two sides each, a second group for the fifth task and a picture of another kind outside each group.
    Connect,
    // Exactly two sides, each word with at least two different characters (cards in another order).
    Fill,
    // A side of sub id 1 and one of sub id 2.
    Draw,
};

// The group's rows of a side (sub id not 0), in table order.
std::vector<const CompareSpriteMaster*> SidesOf(int groupId);

// A compare picture as the checks see it: its group, kind, side and word.
struct Picture {
    int group = 0;
    int kind = 0;
    int side = 0;
    std::string word;
};
// Every compare picture of the shipped table.
std::vector<Picture> ShippedPictures();

// InvalidOperationException naming the table and the first task whose group list is empty, holds 0,
// names a group that does not give what the work needs among the pictures, or, for the connect work,
// holds fewer than two different groups.
void Validate(const Table& table, const std::string& tableName, Need need, const std::vector<Picture>& pictures = ShippedPictures());

// The setup's task row in the work row's "tasks", the table checked once per work scene; a table
// handed in (by a test, checked when handed) stands in for it.
const WorkCompareSelectMaster& FindTaskRow(const WorkMixPatternSetupData& setupData, Need need,
                                           const std::shared_ptr<const Table>& given = nullptr);

}  // namespace CompareTasks
}  // namespace MyProject
