// The shape-and-colour tables played in the host scene, 1920 x 1080 headless: every part stands inside
// the work area under the header, and the taps, drags and misses behave as a child meets them. The
// frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkAreaFit.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Host/HostScreenFixture.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTable/NumberTableFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

namespace Colors = CommonSpriteColorTypeExtensionMethods;

using NumberTableScreen = TestSupport::HostScreen;

std::vector<Platform::TextMesh*> Active(Platform::Node* task, const std::string& name) {
    std::vector<Platform::TextMesh*> out;
    for (Platform::TextMesh* text : task->GetComponentsInChildren<Platform::TextMesh>(false))
        if (text->GetNode()->ActiveInHierarchy() && text->GetNode()->Name() == name) out.push_back(text);
    return out;
}

std::string Shown(Platform::TextMesh* text) { return WorkPlayerSupport::ShownText(text->text()); }

// Mission 10 holds the most shapes and the largest counts.
TEST_F(NumberTableScreen, EveryScreenFitsTheWorkArea) {
    for (int n = 1; n <= 5; ++n) {
        const std::string workId = "number_table_" + std::to_string(n);
        SCOPED_TRACE(workId);
        for (int mission : {1, 10}) {
            Platform::Node* task = Open(workId, mission);
            ASSERT_TRUE(task);
            Shoot(workId + "_mission" + std::to_string(mission));
            TestSupport::ExpectInsideWorkArea(task, workId);
            EXPECT_EQ(Active(task, "Count").size(), 4u);
        }
    }
}

// The row headings name a shape and the columns a colour: a heading drawn in a colour of its own (the
// shape's first picture is red) would answer "the purple star" with a red one. Every pixel a heading
// draws is grey, on every table, first and last missions (other colour pairs and shapes).
TEST_F(NumberTableScreen, TheShapeHeadingsAreDrawnInNoColour) {
    struct Counts {
        int ink = 0, coloured = 0;
    };
    const auto measure = [](const Platform::Image& shot, const TestSupport::ScreenBox& box) {
        Counts c;
        for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(shot.height, static_cast<int>(box.max.y)); ++y)
            for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(shot.width, static_cast<int>(box.max.x)); ++x) {
                const Platform::Color32 p = shot.GetPixel(x, y);
                const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
                c.coloured += spread > 80;
                c.ink += spread <= 40 && p.r + p.g + p.b < 300;
            }
        return c;
    };
    for (int n = 1; n <= 5; ++n) {
        const std::string workId = "number_table_" + std::to_string(n);
        for (int mission : {1, 10}) {
            SCOPED_TRACE(workId + " mission " + std::to_string(mission));
            Platform::Node* task = Open(workId, mission);
            ASSERT_TRUE(task);
            const Platform::Image shot = window->Device().ReadBackBuffer();
            int headings = 0;
            for (Platform::SpriteRenderer* heading : task->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
                if (heading->GetNode()->Name() != "RowHeading" || !heading->GetNode()->ActiveInHierarchy()) continue;
                ++headings;
                const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(heading->GetNode());
                ASSERT_FALSE(box.IsEmpty());
                const Counts c = measure(shot, box);
                EXPECT_GT(c.ink, static_cast<int>((box.max.x - box.min.x) * (box.max.y - box.min.y) / 8)) << "the heading hardly shows at " << box;
                EXPECT_EQ(c.coloured, 0) << "coloured pixels in the heading at " << box;
            }
            EXPECT_EQ(headings, 2);
        }
    }
}

// On the default spacing the cells lie at x = -+0.96875, y = +-0.71875 of the table, the colour names
// 1.90625 up and the shape pictures at x = -2.53125.
TEST_F(NumberTableScreen, TheTableLaysItsCellsAndHeadingsOnTheDefaultSpacing) {
    Platform::Node* task = Open("number_table_3", 1);
    ASSERT_TRUE(task);
    std::set<std::pair<float, float>> cells, columns, rows;
    for (Platform::TextMesh* cell : Active(task, "Count")) cells.insert({cell->GetNode()->LocalPosition().x, cell->GetNode()->LocalPosition().y});
    for (Platform::TextMesh* heading : Active(task, "ColumnHeading"))
        columns.insert({heading->GetNode()->LocalPosition().x, heading->GetNode()->LocalPosition().y});
    for (Platform::SpriteRenderer* heading : task->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (heading->GetNode()->Name() == "RowHeading") rows.insert({heading->GetNode()->LocalPosition().x, heading->GetNode()->LocalPosition().y});
    const std::set<std::pair<float, float>> expectedCells{{-0.96875f, 0.71875f}, {0.96875f, 0.71875f}, {-0.96875f, -0.71875f}, {0.96875f, -0.71875f}};
    EXPECT_EQ(cells, expectedCells);
    EXPECT_EQ(columns, (std::set<std::pair<float, float>>{{-0.96875f, 1.90625f}, {0.96875f, 1.90625f}}));
    EXPECT_EQ(rows, (std::set<std::pair<float, float>>{{-2.53125f, 0.71875f}, {-2.53125f, -0.71875f}}));
}

// A wrong number is one miss: the "？" stays and all three buttons can be tapped again.
TEST_F(NumberTableScreen, AWrongNumberKeepsTheQuestionOpen) {
    Platform::Node* task = Open("number_table_1", 1);
    ASSERT_TRUE(task);
    const auto questions = [&] {
        int n = 0;
        for (Platform::TextMesh* cell : Active(task, "Count")) n += Shown(cell) == "？";
        return n;
    };
    EXPECT_EQ(questions(), 1);
    const WorkPlayerSupport::AnswerFinder finder = NumberTableFinders::MissingCount();
    ASSERT_TRUE(finder.answer(*player, task, false));
    player->Step(90);
    EXPECT_EQ(player->MissCount(), 1);
    EXPECT_EQ(player->CurrentTaskNumber(), 1);
    EXPECT_EQ(questions(), 1);
    int usable = 0;
    for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>(false)) usable += button->GetNode()->ActiveInHierarchy();
    EXPECT_EQ(usable, 3);
    ASSERT_TRUE(finder.answer(*player, task, true));
    EXPECT_TRUE(player->WaitUntil([&] { return player->CurrentTaskNumber() == 2; }, TestSupport::kWorkerWaitFrames, "the next task"));
}

// The cell of a table in reading order: 0 and 1 the top row.
int CellIndex(Platform::TextMesh* cell, const std::vector<Platform::TextMesh*>& cells) {
    const glm::vec3 p = cell->GetNode()->Position();
    int above = 0, left = 0;
    for (Platform::TextMesh* other : cells) {
        const glm::vec3 q = other->GetNode()->Position();
        above += q.y > p.y + 0.01f;
        left += std::abs(q.y - p.y) <= 0.01f && q.x < p.x - 0.01f;
    }
    return above + left;
}

// Within one work scene the first four tasks ask four different cells.
TEST_F(NumberTableScreen, TheFirstFourQuestionsAskFourDifferentCells) {
    Platform::Node* task = Open("number_table_1", 1);
    ASSERT_TRUE(task);
    std::set<int> asked;
    for (int number = 1; number <= 4; ++number) {
        task = player->TaskRoot();
        ASSERT_TRUE(task);
        const std::vector<Platform::TextMesh*> cells = Active(task, "Count");
        ASSERT_EQ(cells.size(), 4u);
        for (Platform::TextMesh* cell : cells)
            if (Shown(cell) == "？") asked.insert(CellIndex(cell, cells));
        ASSERT_TRUE(NumberTableFinders::MissingCount().answer(*player, task, true));
        ASSERT_TRUE(player->WaitUntil([&] { return player->CurrentTaskNumber() == number + 1 && player->IsTaskReady(number + 1); }, TestSupport::kWorkerWaitFrames, "the next task"));
    }
    EXPECT_EQ(asked, (std::set<int>{0, 1, 2, 3}));
}

// After the right number the cell's shapes are counted 1, 2, 3, ... from the top left to the bottom right.
TEST_F(NumberTableScreen, TheRightNumberCountsTheCellsShapesInReadingOrder) {
    Platform::Node* task = Open("number_table_1", 10);
    ASSERT_TRUE(task);
    int correct = 0;
    ASSERT_TRUE(NumberTableFinders::MissingCount().answer(*player, task, true));
    player->Step(10);
    for (Platform::TextMesh* cell : Active(task, "Count"))
        if (cell->color() == CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED)) correct = std::stoi(Shown(cell));
    ASSERT_GT(correct, 0) << "the asked cell shows its count in red";
    std::vector<Platform::TextMesh*> numbers;
    ASSERT_TRUE(player->WaitUntil([&] {
        numbers = Active(task, "Number");
        std::erase_if(numbers, [](Platform::TextMesh* n) { return n->text().empty(); });
        return static_cast<int>(numbers.size()) == correct;
    }, 900, "every shape of the cell counted"));
    std::ranges::sort(numbers, [](Platform::TextMesh* a, Platform::TextMesh* b) {
        const glm::vec3 p = a->GetNode()->Position(), q = b->GetNode()->Position();
        return std::abs(p.y - q.y) > 0.5f ? p.y > q.y : p.x < q.x;
    });
    for (size_t k = 0; k < numbers.size(); ++k) EXPECT_EQ(Shown(numbers[k]), std::to_string(k + 1));
    Shoot("number_table_1_counted");
}

// The right cell first turns red with its wrong number; only after the counting does it show the true one.
TEST_F(NumberTableScreen, TheWrongCellShowsItsTrueCountOnlyAfterTheCounting) {
    Platform::Node* task = Open("number_table_2", 1);
    ASSERT_TRUE(task);
    const std::vector<Platform::TextMesh*> before = Active(task, "Count");
    std::vector<std::string> shown;
    for (Platform::TextMesh* cell : before) shown.push_back(Shown(cell));
    // A cell that matches its shapes is a miss and changes nothing.
    ASSERT_TRUE(NumberTableFinders::WrongCell().answer(*player, task, false));
    player->Step(60);
    EXPECT_EQ(player->MissCount(), 1);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Shown(before[i]), shown[i]);
    ASSERT_TRUE(NumberTableFinders::WrongCell().answer(*player, task, true));
    player->Step(10);
    Platform::TextMesh* wrong = nullptr;
    for (Platform::TextMesh* cell : before)
        if (cell->color() == Colors::GetColor(CommonSpriteColorType::RED)) wrong = cell;
    ASSERT_TRUE(wrong) << "no cell turned red";
    const std::string wrongCount = Shown(wrong);
    EXPECT_TRUE(std::ranges::find(shown, wrongCount) != shown.end());
    Shoot("number_table_2_right_tap");
    EXPECT_TRUE(player->WaitUntil([&] { return Shown(wrong) != wrongCount; }, 900, "the true count"));
    EXPECT_EQ(std::abs(std::stoi(Shown(wrong)) - std::stoi(wrongCount)), 1);
}

// Two buttons, two different cells, each in the strong colour of the colour it names.
TEST_F(NumberTableScreen, TheTwoButtonsNameTwoCellsInTheirColours) {
    for (int mission : {1, 5, 10}) {
        Platform::Node* task = Open("number_table_4", mission);
        ASSERT_TRUE(task);
        std::set<std::string> names;
        for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>(false)) {
            const std::string name = Shown(button->Text());
            names.insert(name);
            bool matched = false;
            for (CommonSpriteColorType type : {CommonSpriteColorType::RED, CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE, CommonSpriteColorType::YELLOW,
                                               CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,
                                               CommonSpriteColorType::PURPLE})
                if (name.rfind(Colors::GetShortName(type) + "の", 0) == 0) {
                    EXPECT_EQ(button->Text()->color(), Colors::GetStrongColor2(type)) << name;
                    matched = true;
                }
            EXPECT_TRUE(matched) << name;
        }
        EXPECT_EQ(names.size(), 2u);
    }
}

// The column names are the answer: they stay hidden until their card is placed. A wrong box is a miss.
TEST_F(NumberTableScreen, AColumnNameShowsOnlyOnceItsCardIsPlaced) {
    Platform::Node* task = Open("number_table_5", 1);
    ASSERT_TRUE(task);
    EXPECT_TRUE(Active(task, "ColumnHeading").empty());
    const WorkPlayerSupport::Moves wrong = NumberTableFinders::ColourHeadingMoves(task, false);
    ASSERT_EQ(wrong.size(), 1u);
    Platform::UITestInput::DragTo(wrong[0].first, wrong[0].second, 10);
    player->Step(90);
    EXPECT_EQ(player->MissCount(), 1);
    EXPECT_TRUE(Active(task, "ColumnHeading").empty());

    const WorkPlayerSupport::Moves right = NumberTableFinders::ColourHeadingMoves(task, true);
    ASSERT_EQ(right.size(), 2u);
    const std::string placed = Shown(right[0].first->GetComponent<DraggableTextCard>()->CharacterText());
    Platform::UITestInput::DragTo(right[0].first, right[0].second, 10);
    player->Step(40);
    const std::vector<Platform::TextMesh*> shown = Active(task, "ColumnHeading");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Shown(shown[0]), placed);
    EXPECT_NEAR(shown[0]->GetNode()->Position().x, right[0].second->Position().x, 0.01f);
    Shoot("number_table_5_one_placed");
    EXPECT_EQ(player->CurrentTaskNumber(), 1);
    Platform::UITestInput::DragTo(right[1].first, right[1].second, 10);
    EXPECT_TRUE(player->WaitUntil([&] { return player->CurrentTaskNumber() == 2; }, TestSupport::kWorkerWaitFrames, "the next task"));
    EXPECT_EQ(player->MissCount(), 1);
}

}  // namespace
}  // namespace MyProject
