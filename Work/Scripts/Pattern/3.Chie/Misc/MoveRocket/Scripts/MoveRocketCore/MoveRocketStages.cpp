/*
 * Turns a stage row's flat coordinate list into a start, a facing point and targets, and refuses
 * rows that cannot give them. StageFault holds the rules in one place: CheckStages applies them to
 * whole tables, and LayOut applies them again before it indexes the points.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocketCore/MoveRocketStages.h"
#include <algorithm>
#include <glm/common.hpp>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Master/Generated/Scripts/Runtime/WorkMoveRocketStageMaster.h"

namespace MyProject::MoveRocket {

std::vector<glm::vec2> StagePoints(const WorkMoveRocketStageMaster& stage) {
    const std::vector<float>& xy = stage.Points();
    std::vector<glm::vec2> points;
    // Testing i + 1 keeps an empty list from underflowing and passes over a last x without its y.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        points.emplace_back(stage.FlipX() ? -xy[i] : xy[i], stage.FlipY() ? -xy[i + 1] : xy[i + 1]);
    if (points.empty()) return points;
    glm::vec2 low = points.front(), high = points.front();
    for (const glm::vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The middle of the bounding box, not the average of the points: (0, 0), (4, 2) and (2, 6)
    // have the centre (2, 3) and become (-2, -3), (2, -1) and (0, 3).
    const glm::vec2 centre = (low + high) * 0.5f;
    for (glm::vec2& p : points) p -= centre;
    return points;
}

std::string StageFault(const WorkMoveRocketStageMaster& stage) {
    const size_t values = stage.Points().size();
    if (values % 2 != 0) return "has " + std::to_string(values) + " coordinates, not x, y pairs";
    const int points = static_cast<int>(values / 2);
    if (stage.SkipCount() < 0 || stage.SkipLastCount() < 0) return "skips a negative count of points";
    // At least one point must be left: 5 points with 1 skipped at the start and 1 at the end leave
    // 3 targets, while skipping 3 and 2 is refused.
    if (points <= stage.SkipCount() + stage.SkipLastCount())
        return "has " + std::to_string(points) + " points, no more than the " + std::to_string(stage.SkipCount() + stage.SkipLastCount()) +
               " it skips: no target to reach";
    if (!stage.DefaultPosition() && points < 2) return "has one point and no start of the screen's own: the character has no way to face";
    return "";
}

StageLayout LayOut(const WorkMoveRocketStageMaster& stage, glm::vec2 defaultFrom, glm::vec2 defaultTo) {
    // The indexing and iterator steps below have no checks of their own and rely on this one.
    if (const std::string fault = StageFault(stage); !fault.empty())
        throw Platform::InvalidOperationException("stage " + std::to_string(stage.StageId()) + " " + fault);
    const std::vector<glm::vec2> points = StagePoints(stage);
    StageLayout layout;
    layout.start = stage.DefaultPosition() ? defaultFrom : points[0];
    layout.next = stage.DefaultPosition() ? defaultTo : points[1];
    // Skipping is separate from the start: with a skip count of 0 the first point is a target even
    // when the character starts on it.
    const auto first = points.begin() + stage.SkipCount();
    layout.targets.assign(first, points.end() - stage.SkipLastCount());
    return layout;
}

void CheckStages(const std::string& tasksPath, std::span<const WorkTaskPatternMaster> tasks, const std::string& stagesPath,
                 std::span<const WorkMoveRocketStageMaster> stages) {
    for (const WorkMoveRocketStageMaster& stage : stages)
        if (const std::string fault = StageFault(stage); !fault.empty())
            throw MasterDataException(stagesPath + ": stage " + std::to_string(stage.StageId()) + " " + fault);
    // An empty id list is refused first, because the loop over ids would pass it without a word.
    for (const WorkTaskPatternMaster& task : tasks) {
        if (task.PatternIds().empty()) throw MasterDataException(tasksPath + ": task " + std::to_string(task.TaskId()) + " names no stage");
        for (int id : task.PatternIds())
            if (std::ranges::none_of(stages, [id](const WorkMoveRocketStageMaster& s) { return s.StageId() == id; }))
                throw MasterDataException(tasksPath + ": task " + std::to_string(task.TaskId()) + " names stage " + std::to_string(id) + ", which " +
                                          stagesPath + " lacks");
    }
}

}  // namespace MyProject::MoveRocket
