#pragma once
// Small rows for the tests of the mazes on the grid maze work frame.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"

namespace MyProject::FrameTestRows {

// A bent road of four cells through a 3 by 3 grid.
inline WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

inline WorkGridMaze1PatternMasterTableObject Grids(std::vector<WorkGridMaze1PatternMaster> rows = {Bend()}) {
    return WorkGridMaze1PatternMasterTableObject(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

// validate must throw InvalidOperationException naming where and saying why.
template <class Validate>
void ExpectRefused(Validate validate, const std::string& where, const std::string& why) {
    try {
        validate();
        ADD_FAILURE() << why << ": accepted";
    } catch (const Platform::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(where), std::string::npos) << message;
        EXPECT_NE(message.find(why), std::string::npos) << message;
    }
}

}  // namespace MyProject::FrameTestRows
