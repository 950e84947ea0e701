#pragma once
// A word maze's task set up on a bare board from its shipped work row, and the check that a cell's word
// turns red when the cursor first enters it.
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"

namespace MyProject::WordMazeTest {

template <class Controller>
class Board : public ::testing::Test {
protected:
    Board(const std::string& patternId, std::string workId) : row(patternId), m_workId(std::move(workId)) {}

    Controller* Open(int mission, int taskId) {
        work = b.Make<Controller>(MyProject::WorkPatternTemplate::PathOf(row.Row()));
        EXPECT_NE(work, nullptr);
        setupData.emplace(row.Attach(WorkMixPatternSetupData(&b.host, WorkId(m_workId), MissionNumber(mission), taskId, 1, false, false)));
        auto setup = work->SetupAsync(*setupData);
        EXPECT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        return work;
    }

    AdditionCoreTest::Board b;
    TestSupport::ShippedWorkRow row;
    Controller* work = nullptr;
    std::optional<WorkMixPatternSetupData> setupData;  // outlives the setup, which waits for the pictures

private:
    std::string m_workId;
};

// The cell's word was not red before and is after the entry; a second entry leaves it hit.
template <class Cell>
void ExpectEntryTurnsWordRed(Cell& cell) {
    Platform::Node* cursor = Platform::Node::Create("Circle");
    auto* collider = cursor->AddComponent<Platform::BoxCollider2D>();
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    auto rgb = [](const Platform::Color& c) { return std::make_tuple(c.r, c.g, c.b); };
    EXPECT_NE(rgb(cell.m_nameText->color()), rgb(red));
    cell.OnTriggerEnter2D(collider);
    EXPECT_TRUE(cell.IsHit());
    EXPECT_EQ(rgb(cell.m_nameText->color()), rgb(red));
    cell.OnTriggerEnter2D(collider);
    EXPECT_TRUE(cell.IsHit()) << "a second entry leaves the cell as it is";
}

}  // namespace MyProject::WordMazeTest
