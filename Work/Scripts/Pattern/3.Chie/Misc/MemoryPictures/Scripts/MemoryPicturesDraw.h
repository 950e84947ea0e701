#pragma once
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
class MemoryPicturesTaskMaster;
}  // namespace MyProject

// The picture-set change draw apart from the screen, and the load check of its task rows.
namespace MyProject::MemoryPictures {

using Pictures = std::vector<const CommonSpriteMaster*>;

// The answer buttons stand in one row across the work area: more would reach past its edges.
inline constexpr int kMaxButtons = 6;
// A task draws this many different pictures of its category; the set and the never-shown buttons come
// from them.
inline constexpr int kPoolSize = 10;

// The drawn task, as ids into the category's pictures.
struct TaskPictures {
    Pictures source;  // shown while memorising, slot order
    Pictures dest;    // shown after the curtain, slot order
    Pictures answers;  // the buttons, in order
    int correctSpriteIndex = 0;  // slot of the changed picture in the full set
    int correctButtonIndex = 0;
    bool isDisappearTask = true;
};

// How many buttons a row asks for.
int ButtonCount(const MemoryPicturesTaskMaster& row);

// From the category's pictures (one per group) kPoolSize different ones in random order; the set is the
// first of them, a disappear task's wrong buttons the next (fewer when the pool runs out). A category
// with fewer than kPoolSize pictures throws.
TaskPictures Draw(const MemoryPicturesTaskMaster& row, const Pictures& categoryPictures);

// Refuses, naming the table, work, mission and task, a row whose category is unknown or holds fewer
// than kPoolSize pictures, a set below 2 pictures, a disappear task with fewer than 2 buttons or any
// task with more than kMaxButtons, or a set the screen cannot lay out: it arranges 1 to `arrangements`
// pictures, and a task shows the full set and the set less one.
void Validate(const MemoryPicturesTaskMaster& row, const std::string& tableName, int arrangements);

// The row of a work's mission and task; nullptr when there is none.
const MemoryPicturesTaskMaster* FindRow(const std::vector<MemoryPicturesTaskMaster>& rows, const std::string& workId, int missionNumber,
                                        int taskNumber);
// What a task without its row plays: three pictures of category 1, one of them added after the curtain.
MemoryPicturesTaskMaster SampleRow(const std::string& workId, int missionNumber, int taskNumber);

}  // namespace MyProject::MemoryPictures
