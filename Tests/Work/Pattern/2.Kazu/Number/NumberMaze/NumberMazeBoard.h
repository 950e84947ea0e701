#pragma once
#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"

// What the number maze tests share: a shipped work row set up for one task on the recording
// board, and the cells of a built maze in the order its links lead from the start node to the goal
// (dead ends are no cell nodes, so the walk never turns into one).
namespace NumberMazeTest {

// A shipped work row's kind core set up for one task as the host hands it the row.
template <class Core>
Core* SetUpRowTask(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& work, int taskId) {
    const std::string& templatePath = work.Row().Kind().templatePath;
    Core* core = board.Make<Core>(templatePath);
    if (!core) throw std::runtime_error(templatePath + " has no core of the kind");
    auto setup = core->SetupAsync(work.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId(work.Row().Id()), MyProject::MissionNumber(1),
                                                                                 taskId, 1, false, false)));
    if (!board.engine.RunUntil([&] { return setup.IsCompleted(); }, 10'000)) throw std::runtime_error(templatePath + ": the setup never ended");
    setup.GetResult();
    return core;
}

// The numbers a cell's rich text shows, tags left out ("12<size..>-</size>3" is 12 and 3).
inline std::vector<int> TextNumbers(const std::string& text) {
    const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), " ");
    std::vector<int> numbers;
    const std::regex digits("\\d+");
    for (std::sregex_iterator it(plain.begin(), plain.end(), digits), end; it != end; ++it) numbers.push_back(std::stoi(it->str()));
    return numbers;
}

inline std::vector<int> PathCells(const MyProject::GridMazeCoreBase& core) {
    const std::vector<MyProject::MazeNode*>& nodes = core.CellNodes();
    auto cellOf = [&](MyProject::MazeNode* node) { return static_cast<int>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin()); };
    std::vector<int> cells;
    MyProject::MazeNode* previous = core.StartNode();
    MyProject::MazeNode* at = previous->NextNodes.size() == 1 ? previous->NextNodes[0].Get() : nullptr;
    while (at && at != core.GoalNode() && cellOf(at) < static_cast<int>(nodes.size()) && cells.size() <= nodes.size()) {
        cells.push_back(cellOf(at));
        MyProject::MazeNode* following = nullptr;
        for (const auto& n : at->NextNodes)
            if (n.Get() != previous && (n.Get() == core.GoalNode() || cellOf(n.Get()) < static_cast<int>(nodes.size()))) following = n.Get();
        previous = at;
        at = following;
    }
    EXPECT_EQ(at, core.GoalNode()) << "the links break after " << cells.size() << " cells";
    return cells;
}

}  // namespace NumberMazeTest
