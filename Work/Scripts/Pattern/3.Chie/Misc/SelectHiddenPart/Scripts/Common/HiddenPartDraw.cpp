/*
 * Turns the row tables of a task into the material of one round: a pattern, two pictures of it and
 * their sprites. DrawPattern runs Check before it picks a row, and the later steps lean on what
 * Check refuses: DrawPair needs two different ids, and the screens need a side that parses. Check
 * and ParseSide both go through SideOf, so a name that passes the check also parses. Nothing is
 * kept here between calls, and bad data ends in an exception that names the table or pattern.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/Common/HiddenPartDraw.h"

#include <array>
#include <set>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Master/Generated/Scripts/Runtime/WorkSelectHiddenPart1PatternMaster.h"

namespace MyProject::SelectHiddenPart {

namespace {
// The order has to follow the values of Side, because SideOf casts the position in this list
// straight to the enum: "RIGHT" stands at index 2 and becomes the Side of value 2.
constexpr std::array<std::string_view, SIDE_COUNT> SIDE_NAMES{"LEFT", "UP", "RIGHT", "DOWN"};
}  // namespace

// The whole text is compared, case included, so "left" or "LEFT " gives nothing.
std::optional<Side> SideOf(std::string_view name) {
    for (size_t i = 0; i < SIDE_NAMES.size(); ++i)
        if (SIDE_NAMES[i] == name) return static_cast<Side>(i);
    return std::nullopt;
}

Side ParseSide(const std::string& name) {
    if (std::optional<Side> side = SideOf(name)) return *side;
    throw Platform::ArgumentException("no side \"" + name + "\"");
}

void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
           const MasterTableObject<WorkSelectHiddenPart1PatternMaster>& patterns, const std::string& patternsName) {
    TaskPatternRows::Validate(tasks, tasksName, patterns);
    for (const WorkSelectHiddenPart1PatternMaster& pattern : patterns) {
        const std::string where = patternsName + " pattern " + std::to_string(pattern.PatternId()) + ": ";
        // An id is looked up here for each pattern, so a missing picture shows at the first draw
        // of a scene and not only when chance picks it.
        for (const std::string& id : pattern.CommonSpriteIds())
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(id)) throw Platform::InvalidOperationException(where + "no catalogue picture " + id);
        // Two entries of one id would draw one picture as both choices.
        const std::set<std::string> different(pattern.CommonSpriteIds().begin(), pattern.CommonSpriteIds().end());
        // Counts after repeats are dropped: the ids a, a, b leave two and pass, while a, a leaves
        // one and is refused.
        if (different.size() < 2) throw Platform::InvalidOperationException(where + "fewer than two different pictures");
        // The first screen takes a random element of this list, which needs at least one entry.
        if (pattern.HideDirectionTypes().empty()) throw Platform::InvalidOperationException(where + "no side to hide");
        for (const std::string& name : pattern.HideDirectionTypes())
            if (!SideOf(name)) throw Platform::InvalidOperationException(where + "no side \"" + name + "\"");
        // Written as a negated "above 0" so that a NaN scale is refused as well, since each
        // comparison with NaN is false.
        if (!(pattern.Scale2() > 0.0f && pattern.Scale3() > 0.0f)) throw Platform::InvalidOperationException(where + "a scale not above 0");
    }
}

const WorkSelectHiddenPart1PatternMaster& DrawPattern(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkSelectHiddenPart1PatternMaster>("patterns");
    // Stands before the task lookup, so a fault in a pattern of another task is reported too.
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int id = UsedPatternIds::GetUnusedPatternId(*task);
    const WorkSelectHiddenPart1PatternMaster* pattern = TaskPatternRows::Find(patterns, id);
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern " + std::to_string(id));
    // The caller gets a reference to the row, not a copy. The screens read what they need from it
    // before their first co_await.
    return *pattern;
}

// The set removes repeats before the draw. Drawing from the raw list a, a, b could return a twice,
// and the screens would then have two equal choices.
Pictures DrawPair(const WorkSelectHiddenPart1PatternMaster& pattern) {
    // Distinct ids, so the two drawn are two pictures (Check refused a row with fewer).
    const std::set<std::string> unique(pattern.CommonSpriteIds().begin(), pattern.CommonSpriteIds().end());
    const std::vector<std::string> ids = Sorvel::EnumerableExtensionMethods::RandomElements(std::vector<std::string>(unique.begin(), unique.end()), 2);
    Pictures pictures = CommonSpriteMasterTable::FindAllByCommonSpriteId(ids);
    // The message pairs pictures[i] with ids[i], which counts on the lookup returning one entry
    // per id in the same order, with null for an unknown one.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (!pictures[i]) throw Platform::InvalidOperationException("hidden-part pattern " + std::to_string(pattern.PatternId()) + ": no catalogue picture " + ids[i]);
    return pictures;
}

// The screens use sprites[i] as the image of pictures[i], so order and length must carry over,
// also when one picture is listed twice. The vector is held by reference across the wait, so it
// must live until the task ends; the screens await at once with a local vector.
Platform::Task<std::vector<SpritePtr>> LoadSpritesAsync(const Pictures& pictures, const Platform::Component* owner) {
    co_return co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), owner);
}

}  // namespace MyProject::SelectHiddenPart
