#pragma once
#include <string>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Master/Generated/Scripts/Runtime/PictureChoiceGridMazeMasters.h"

namespace MyProject {

class CommonSpriteMaster;

// Two look-alike catalogue pictures named by the task row, in random order: the title names the first,
// the road runs through it, every other cell shows the second.
class SimilarSpriteMaze1Controller final : public GridMazeWorkFrame::TaskFrameController<SimilarSpriteMaze1Controller, WorkSimilarSpriteMaze1Master> {
public:
    using Base = GridMazeWorkFrame::TaskFrameController<SimilarSpriteMaze1Controller, WorkSimilarSpriteMaze1Master>;


    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The frame's checks, and a row whose two names are the same or not the name of a catalogue picture.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);
    void ValidateTable(const Table& table, const std::string& tableName) { Validate(table, tableName, Grids()); }
    // The first picture of the one-per-group catalogue with the name; nullptr for none.
    static const CommonSpriteMaster* FindByName(const std::string& name);

    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;

    PLATFORM_FIELDS_BASE(SimilarSpriteMaze1Controller, Base, m_mazeCellSource)
};

}  // namespace MyProject
