/*
 * Turns a task row into the picture lists of one round and checks rows beforehand. Draw takes a
 * shuffled pool of different pictures, uses its front as the full set and removes one target to
 * get the reduced set; the task's kind decides which of the two is memorised. Draw does not check
 * the row's counts itself, so a row should pass Validate first. FindRow and SampleRow supply the
 * row to play.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/MemoryPicturesDraw.h"

#include <algorithm>
#include "Base/Master/MemoryChangeMaster/Master/Generated/Scripts/Runtime/MemoryPicturesTaskMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::MemoryPictures {

namespace {
std::string Where(const std::string& tableName, const std::string& workId, int mission, int task) {
    return tableName + " " + workId + " mission " + std::to_string(mission) + " task " + std::to_string(task) + ": ";
}
}  // namespace

// An appear task offers its whole full set as answers, so its AnswerCount plays no part.
int ButtonCount(const MemoryPicturesTaskMaster& row) { return row.IsDisappearTask() ? row.AnswerCount() : row.PictureCount(); }

namespace {

// Ten different pictures drawn one by one; the check before keeps the draw from waiting on a picture
// the category does not have.
Pictures DrawPool(const MemoryPicturesTaskMaster& row, const Pictures& categoryPictures) {
    if (static_cast<int>(categoryPictures.size()) < kPoolSize)
        throw Platform::InvalidOperationException("picture set: category " + std::to_string(row.SpriteCaterogyId()) + " has " +
                                                  std::to_string(categoryPictures.size()) + " pictures, the task draws " + std::to_string(kPoolSize));
    Pictures pool;
    // Repeats are recognised by pointer and drawn again. The size check counts entries, so the
    // loop ends only if the category list holds at least kPoolSize distinct pointers.
    while (static_cast<int>(pool.size()) < kPoolSize) {
        const CommonSpriteMaster* picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(categoryPictures);
        if (std::find(pool.begin(), pool.end(), picture) == pool.end()) pool.push_back(picture);
    }
    Sorvel::EnumerableExtensionMethods::Shuffle(pool);
    return pool;
}

}  // namespace

TaskPictures Draw(const MemoryPicturesTaskMaster& row, const Pictures& categoryPictures) {
    const Pictures pool = DrawPool(row, categoryPictures);
    const auto count = static_cast<size_t>(row.PictureCount());
    // The pool's front becomes the full set and the rest stays unseen. PictureCount must not
    // exceed the pool size, as the iterator arithmetic is unchecked.
    const Pictures full(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count));

    TaskPictures task;
    task.isDisappearTask = row.IsDisappearTask();
    // A position in the full set, which therefore keeps its order from here on.
    task.correctSpriteIndex = Sorvel::EngineRandom::Range(0, row.PictureCount());
    const CommonSpriteMaster* target = full[static_cast<size_t>(task.correctSpriteIndex)];
    Pictures reduced;
    for (const CommonSpriteMaster* p : full)
        if (p != target) reduced.push_back(p);
    // Without this shuffle the remaining pictures would keep their order, and the place of the
    // change would give the target away.
    Sorvel::EnumerableExtensionMethods::Shuffle(reduced);

    if (task.isDisappearTask) {
        task.answers.push_back(target);
        // One button is the target, the others come from the unseen rest of the pool. With 4
        // pictures and 3 answers that is min(10 - 4, 2) = 2 wrong ones; with 8 pictures and 4
        // answers just 2 are left, which makes 3 buttons instead of 4.
        const size_t wrong = std::min(pool.size() - count, static_cast<size_t>(std::max(row.AnswerCount() - 1, 0)));
        task.answers.insert(task.answers.end(), pool.begin() + static_cast<std::ptrdiff_t>(count),
                            pool.begin() + static_cast<std::ptrdiff_t>(count + wrong));
        // The target was put in first, so unshuffled it would sit on the first button every time.
        Sorvel::EnumerableExtensionMethods::Shuffle(task.answers);
        task.source = full;
        task.dest = reduced;
    } else {
        // The answers keep the order of the full set, so here correctButtonIndex equals
        // correctSpriteIndex. With 3 pictures the child memorises 2, then sees 3 and has 3
        // buttons.
        task.answers = full;
        task.source = reduced;
        task.dest = full;
    }
    // Searched after the shuffle, since that moves the target. Both branches put the target in the
    // answers, so the search finds it.
    task.correctButtonIndex = static_cast<int>(std::find(task.answers.begin(), task.answers.end(), target) - task.answers.begin());
    return task;
}

void Validate(const MemoryPicturesTaskMaster& row, const std::string& tableName, int arrangements) {
    const std::string where = Where(tableName, row.WorkId(), row.MissionNumber(), row.TaskNumber());
    // Throws, so a check further down can rely on those above it; the category pointer is
    // dereferenced below on that ground.
    auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
    const CommonSpriteCategoryMaster* category = CommonSpriteCategoryMasterTable::FindBy(row.SpriteCaterogyId());
    if (!category) fail("category " + std::to_string(row.SpriteCaterogyId()) + " has no row");
    // One picture has to remain after the target is taken out, or the reduced set would be empty.
    if (row.PictureCount() < 2) fail("a set of " + std::to_string(row.PictureCount()) + " pictures");
    if (row.IsDisappearTask() && row.AnswerCount() < 2) fail(std::to_string(row.AnswerCount()) + " buttons leave nothing wrong to pick");
    if (ButtonCount(row) > kMaxButtons)
        fail(std::to_string(ButtonCount(row)) + " buttons, one row holds " + std::to_string(kMaxButtons));
    if (row.PictureCount() > arrangements)
        fail("no arrangement for " + std::to_string(row.PictureCount()) + " pictures (the screen lays out " + std::to_string(arrangements) + ")");
    // The same limit as in DrawPool, but here the message also names the table, work, mission and
    // task.
    const int has = static_cast<int>(CommonSpriteMasterTable::FindAllBySpriteCategory(*category, false).size());
    if (has < kPoolSize)
        fail("category " + std::to_string(row.SpriteCaterogyId()) + " has " + std::to_string(has) + " pictures, the task draws " +
             std::to_string(kPoolSize));
}

// Returns the first match, or null if there is none. The pointer refers into rows, so it is valid
// only while that vector lives unchanged.
const MemoryPicturesTaskMaster* FindRow(const std::vector<MemoryPicturesTaskMaster>& rows, const std::string& workId, int missionNumber,
                                        int taskNumber) {
    for (const MemoryPicturesTaskMaster& row : rows)
        if (row.WorkId() == workId && row.MissionNumber() == missionNumber && row.TaskNumber() == taskNumber) return &row;
    return nullptr;
}

MemoryPicturesTaskMaster SampleRow(const std::string& workId, int missionNumber, int taskNumber) {
    // An appear task with three pictures; the final 0 is the answer count, which this kind of task
    // does not use.
    return MemoryPicturesTaskMaster(workId, missionNumber, taskNumber, 1, false, 3, 0);
}

}  // namespace MyProject::MemoryPictures
