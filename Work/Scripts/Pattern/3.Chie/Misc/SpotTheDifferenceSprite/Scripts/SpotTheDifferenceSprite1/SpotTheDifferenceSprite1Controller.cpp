/*
 * Turns a row's task table and its picture kind into one pair of picture rows and hands them to
 * the core controller. Shapes, colours and pattern groups are all reduced to int values, so that
 * Tasks, Check and the draw share one path whatever the kind. SetupAsync reads the tasks, checks
 * them once per tables, picks the shared value, draws both sides and then awaits the core.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/Scripts/SpotTheDifferenceSprite1/SpotTheDifferenceSprite1Controller.h"

#include <algorithm>
#include <span>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedShapeTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/Master/Generated/Scripts/Runtime/SpotTheDifferenceSpriteMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/Scripts/Common/SpotPictures.h"

namespace MyProject::SpotTheDifferenceSprite {

PLATFORM_REGISTER_COMPONENT(SpotTheDifferenceSprite1Controller, SpotTheDifferenceSprite1Controller);

namespace {

// The core's boards: at least two places, at most its 3 x 3 area.
constexpr int kMinCount = 2;
constexpr int kMaxCount = 9;

// The enum lists become plain ints here; DrawShared casts them back for the helpers that take the
// enum types.
template <class E>
std::vector<int> AsInts(const std::vector<E>& values) {
    std::vector<int> out;
    for (E v : values) out.push_back(static_cast<int>(v));
    return out;
}

// Entries hold the addresses of the master rows, not copies. Shape pictures that have a name and
// pattern pictures marked as ignored stay out, so they count neither in Check nor in the draw. A
// picture kind other than shape or color reads the pattern table, which covers both pattern and
// pattern_same.
std::vector<SpotPicture> Pool(const WorkRow& row) {
    std::vector<SpotPicture> pool;
    if (row.Is("picture", "shape")) {
        for (const ShapeSpriteMaster& p : ShapeSpriteMasterTable::All())
            if (!p.HasName()) pool.push_back({&p, static_cast<int>(p.GetShapeType())});
    } else if (row.Is("picture", "color")) {
        for (const ColorSpriteMaster& p : ColorSpriteMasterTable::All()) pool.push_back({&p, static_cast<int>(p.ColorType())});
    } else {
        for (const PatternSpriteMaster& p : PatternSpriteMasterTable::All())
            if (!p.IsIgnore()) pool.push_back({&p, p.GroupId()});
    }
    return pool;
}

// Whether a picture of value may stand for the odd one when the shared value is shared: another value,
// for colours neither the shared one nor the one easily taken for it.
bool IsOdd(const WorkRow& row, int shared, int value) {
    // For a shared colour 3 whose similar colour is 5, values 3 and 5 are refused and 4 is taken.
    // Shapes and pattern groups refuse the shared value alone.
    if (value == shared) return false;
    if (!row.Is("picture", "color")) return true;
    return value != static_cast<int>(CommonSpriteColorTypeExtensionMethods::GetSimilarColorType(static_cast<CommonSpriteColorType>(shared)));
}

// Each kind has its own used-value helper, so a new kind needs a branch here as well as in Pool
// and Tasks.
int DrawShared(const WorkRow& row, const SpotTask& task) {
    if (row.Is("picture", "shape")) {
        std::vector<ShapeType> shapes;
        for (int v : task.values) shapes.push_back(static_cast<ShapeType>(v));
        return static_cast<int>(UsedShapeTypes::UnusedElementAtRandom(shapes));
    }
    if (row.Is("picture", "color")) {
        std::vector<CommonSpriteColorType> colors;
        for (int v : task.values) colors.push_back(static_cast<CommonSpriteColorType>(v));
        return static_cast<int>(UsedColorTypes::UnusedElementAtRandom(colors));
    }
    return SelectPattern::UsedPatternSpriteGroupIds::Get(task.values);
}

}  // namespace

std::vector<SpotTask> SpotTheDifferenceSprite1Controller::Tasks(const WorkRow& row, WorkRowTables& tables) {
    std::vector<SpotTask> out;
    // This kind reads "tasks" as another master type, which supplies no isSame here, so the flag
    // is fixed to true.
    if (row.Is("picture", "pattern_same")) {
        for (const WorkSpotTheDifferencePatternSprite1Master& t : tables.Get<WorkSpotTheDifferencePatternSprite1Master>("tasks").All())
            out.push_back({t.TaskId(), t.Count(), t.PatternSpriteGroupIds(), true});
        return out;
    }
    for (const WorkSpotTheDifferenceSprite1Master& t : tables.Get<WorkSpotTheDifferenceSprite1Master>("tasks").All()) {
        // The row type has a list for each of the three kinds; only the one that fits the picture
        // kind is read.
        std::vector<int> values = row.Is("picture", "shape") ? AsInts(t.ShapeTypes()) : row.Is("picture", "color") ? AsInts(t.ColorTypes())
                                                                                                                     : t.PatternSpriteGroupIds();
        out.push_back({t.TaskId(), t.Count(), std::move(values), t.IsSame()});
    }
    return out;
}

// The pool depends on the row alone, so it is built once for all tasks. The first task that fails
// throws, and later ones are not looked at.
void SpotTheDifferenceSprite1Controller::Check(const WorkRow& row, const std::vector<SpotTask>& tasks) {
    const std::vector<SpotPicture> pool = Pool(row);
    for (const SpotTask& task : tasks) {
        const std::string where = row.TablePath("tasks") + " task " + std::to_string(task.taskId) + ": ";
        if (task.count < kMinCount || task.count > kMaxCount)
            throw Platform::InvalidOperationException(where + std::to_string(task.count) + " pictures, not 2 to 9");
        // The same IsOdd rule goes to PoolShortfall here and to DrawSpot in SetupAsync; with
        // different rules a task could pass the check and still fail in the draw.
        const std::string shortfall =
            PoolShortfall(pool, task.count, task.values, task.isSame, [&row](int shared, int value) { return IsOdd(row, shared, value); });
        // A task 7 of kind shape would read: the table path, then "task 7: shape value 3 has 4
        // pictures, 5 needed".
        if (!shortfall.empty()) throw Platform::InvalidOperationException(where + row.String("picture") + " " + shortfall);
    }
}

Platform::Task<> SpotTheDifferenceSprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const std::vector<SpotTask> tasks = Tasks(row, setupData.Tables());
    // Runs before the task is looked up, so a bad row is reported even when it belongs to another
    // task than the one asked for.
    setupData.Tables().CheckOnce([&] { Check(row, tasks); });
    const auto task = std::find_if(tasks.begin(), tasks.end(), [&](const SpotTask& t) { return t.taskId == setupData.TaskId(); });
    if (task == tasks.end()) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));

    // Drawn once and kept: the pictures on the left and the odd-picture test must work from the
    // same value.
    const int shared = DrawShared(row, *task);
    // The pool is a temporary and is gone after this statement. The draw stays usable because it
    // copied the sprite pointers, which lead to the master rows and not into the pool.
    const SpotDraw draw = DrawSpot(Pool(row), task->count, shared, task->isSame, [&row, shared](int value) { return IsOdd(row, shared, value); });
    co_await m_coreController->SetupAsync(setupData, task->count, draw.correctIndex, draw.left, draw.right, row.Float("scale_rate"),
                                          row.Float("spacing_rate"));
}

}  // namespace MyProject::SpotTheDifferenceSprite
