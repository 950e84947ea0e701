#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Master/Generated/Scripts/Runtime/PatternMazeMasters.h"

namespace MyProject {

class PatternSpriteMaster;
class PatternSpritePatternMaster;

// The road runs through pictures of the task's pattern (しましま, みずたま ...), a different object on every
// road cell; every other cell shows an object in another pattern, never in one that is easily taken for it.
class PatternMaze1Controller final : public GridMazeWorkFrame::TaskFrameController<PatternMaze1Controller, WorkPatternMaze1Master> {
public:
    using Base = GridMazeWorkFrame::TaskFrameController<PatternMaze1Controller, WorkPatternMaze1Master>;
    using Pictures = std::vector<const PatternSpriteMaster*>;
    // The pattern row of an id; nullptr for none.
    using FindPattern = std::function<const PatternSpritePatternMaster*(const std::string& patternId)>;

    // Groups of objects the other cells never show.
    static constexpr std::array<int, 6> EXCLUDE_GROUP_IDS{10, 13, 14, 15, 16, 17};

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Every shipped pattern picture, in table order.
    static Pictures AllPictures();
    // The pictures of the pattern: the road's pool.
    static Pictures RoadPictures(const Pictures& pictures, const std::string& patternId);
    // The pictures the other cells may show: of another pattern, not one the pattern excludes, of no excluded group.
    static Pictures OffRoadPictures(const Pictures& pictures, const PatternSpritePatternMaster& pattern);

    // The frame's checks, and a row whose pattern is unknown, has fewer pictures than the longest road of
    // the size, or leaves fewer pictures for the other cells than a grid of the size has.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids,
                         const Pictures& pictures, const FindPattern& findPattern);
    void ValidateTable(const Table& table, const std::string& tableName);

    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;

    PLATFORM_FIELDS_BASE(PatternMaze1Controller, Base, m_mazeCellSource)
};

}  // namespace MyProject
