// The five coordinate screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view:
// what each offers, what a wrong and a right answer do, and the frames in $MYPROJECT_WORK_SHOTS (else the
// test's data folder).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberCoordinate/NumberCoordinateWorkFinders.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate1/NumberCoordinate1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate2/NumberCoordinate2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate3/NumberCoordinate3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate4/NumberCoordinate4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate5/NumberCoordinate5Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberCoordinate;
using Finders = MyProject::NumberCoordinateWorkFinders::Labels;
namespace F = MyProject::NumberCoordinateWorkFinders;

class NumberCoordinateShot : public AdditionCoreTest::CoreShot {
public:
    // Task taskId of work number_coordinate_<kind> set up and played in; the screen's root.
    template <class Controller>
    Platform::Node* Open(int kind, int taskId) {
        AdditionCoreTest::Board& b = MakeBoard();
        const std::string id = "number_coordinate_" + std::to_string(kind);
        auto* screen = b.Make<Controller>("Work/Common/NumberCoordinate/NumberCoordinate" + std::to_string(kind));
        if (!screen) throw std::runtime_error("no screen " + id);
        work = std::make_unique<TestSupport::ShippedWorkRow>(id);
        auto setup = screen->SetupAsync(work->Attach(WorkMixPatternSetupData(&b.host, WorkId(id), MissionNumber(1), taskId, 5, false, false)));
        b.Await(setup);
        b.Seconds(1.5f);
        return b.root;
    }

protected:
    std::unique_ptr<TestSupport::ShippedWorkRow> work;

    std::vector<Platform::Node*> Active(Platform::Node* parent, const std::string& prefix) {
        std::vector<Platform::Node*> out;
        for (int k = 0; parent && k < parent->ChildCount(); ++k)
            if (parent->GetChild(k)->ActiveInHierarchy() && parent->GetChild(k)->Name().rfind(prefix, 0) == 0) out.push_back(parent->GetChild(k));
        return out;
    }
    static std::string TextOf(Platform::Node* node) { return node->GetComponent<Platform::TextMesh>()->text(); }
    static bool IsRed(Platform::Node* node) {
        const Platform::Color c = node->GetComponent<Platform::TextMesh>()->color();
        return c.r > 0.8f && c.g < 0.4f;
    }
    // The label texts of a table that turned red.
    std::vector<std::string> RedLabels(Platform::Node* table) {
        std::vector<std::string> out;
        for (Platform::Node* label : Active(table, "CharacterSource"))
            if (IsRed(label)) out.push_back(TextOf(label));
        return out;
    }
    static float BandAlpha(Platform::Node* table) { return table->Find("Highlights/ColumnBand")->GetComponent<Platform::SpriteRenderer>()->color().a; }
    // The title the row gives for the cell the title names.
    WorkTitle AskTitle(const Finders& asked) {
        return work->Title({{"position", "（ " + asked.row + " , " + asked.column + " ）", ""},
                            {"row", asked.row, VoiceUtils::GetVoiceFileName(asked.row).value_or("")},
                            {"column", asked.column, VoiceUtils::GetVoiceFileName(asked.column).value_or("")}},
                           "ask");
    }
};

// Task 6: a 3 x 3 table of hiragana rows and number columns with three position buttons.
TEST_F(NumberCoordinateShot, ReadPositionOffersOnlyCellsOfTheTreasuresRowAndColumn) {
    Platform::Node* root = Open<NumberCoordinate1::NumberCoordinate1Controller>(1, 6);
    AdditionCoreTest::Board& b = *board;
    Write("NumberCoordinate1_start.png");
    Platform::Node* table = root->Find("Table/Offset");
    const Finders treasure = F::LabelsAt(table, table->Find("Treasure"));
    ASSERT_FALSE(treasure.row.empty());
    ASSERT_FALSE(treasure.column.empty());
    EXPECT_EQ(b.host.title.text, work->Title({}, "hiragana_number").text);
    EXPECT_EQ(b.host.title.voiceFileNames, work->Title({}, "hiragana_number").voices);

    const std::vector<Platform::Node*> buttons = Active(root->Find("Buttons"), "ButtonSource");
    ASSERT_EQ(buttons.size(), 3u);
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    for (Platform::Node* button : buttons) {
        const std::string text = TextOf(button);
        const bool sharesRow = text.find("（ " + treasure.row + " ,") == 0, sharesColumn = text.find(", " + treasure.column + " ）") != std::string::npos;
        EXPECT_TRUE(sharesRow || sharesColumn) << text << " names a cell off the treasure's row and column";
        (sharesRow && sharesColumn ? right : wrong) = button;
    }
    ASSERT_TRUE(right && wrong);
    // The buttons stand in one column, the first above.
    EXPECT_GT(buttons[0]->LocalPosition().y, buttons[1]->LocalPosition().y);

    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    EXPECT_TRUE(RedLabels(table).empty());
    EXPECT_EQ(BandAlpha(table), 0.0f);
    b.Tap(right);
    b.Seconds(0.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    EXPECT_EQ(RedLabels(table), (std::vector<std::string>{treasure.column, treasure.row}));
    EXPECT_GT(BandAlpha(table), 0.9f);
    Write("NumberCoordinate1_right.png");
}

// Task 1: a 3 x 3 table with two treasures, one at the title's position.
TEST_F(NumberCoordinateShot, FindTreasureShakesTheTappedTreasuresLabelsAndSpeaksThePosition) {
    Platform::Node* root = Open<NumberCoordinate2::NumberCoordinate2Controller>(2, 1);
    AdditionCoreTest::Board& b = *board;
    Write("NumberCoordinate2_start.png");
    const Finders asked = F::AskedIn(b.host.title.text);
    ASSERT_FALSE(asked.row.empty());
    EXPECT_EQ(b.host.title.text, AskTitle(asked).text);
    EXPECT_EQ(b.host.title.voiceFileNames, AskTitle(asked).voices);
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 4u);

    Platform::Node* table = root->Find("Table/Offset");
    const std::vector<Platform::Node*> treasures = Active(table, "TreasureSource");
    ASSERT_EQ(treasures.size(), 2u);
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    for (Platform::Node* t : treasures) {
        const Finders at = F::LabelsAt(table, t);
        EXPECT_TRUE(at.row == asked.row || at.column == asked.column) << at.row << at.column;
        (at.row == asked.row && at.column == asked.column ? right : wrong) = t;
    }
    ASSERT_TRUE(right && wrong);
    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    EXPECT_TRUE(RedLabels(table).empty());
    b.Tap(right);
    b.Seconds(0.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(RedLabels(table), (std::vector<std::string>{asked.column, asked.row}));
    Write("NumberCoordinate2_right.png");
}

// Task 1: two 3 x 3 panels; the other panel's treasure shares a label with the asked position.
TEST_F(NumberCoordinateShot, WhichTableKeepsTheOtherTreasureOnTheAskedRowOrColumn) {
    Platform::Node* root = Open<NumberCoordinate3::NumberCoordinate3Controller>(3, 1);
    AdditionCoreTest::Board& b = *board;
    Write("NumberCoordinate3_start.png");
    const Finders asked = F::AskedIn(b.host.title.text);
    EXPECT_EQ(b.host.title.voiceFileNames, AskTitle(asked).voices);
    const std::vector<Platform::Node*> panels = Active(root->Find("Panels"), "PanelSource");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_LT(panels[0]->LocalPosition().x, panels[1]->LocalPosition().x);
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    for (Platform::Node* panel : panels) {
        const Finders at = F::LabelsAt(panel->Find("Table"), panel->Find("Table/Treasure"));
        EXPECT_TRUE(at.row == asked.row || at.column == asked.column);
        (at.row == asked.row && at.column == asked.column ? right : wrong) = panel;
    }
    ASSERT_TRUE(right && wrong);
    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    EXPECT_TRUE(RedLabels(wrong->Find("Table")).empty());
    EXPECT_FALSE(wrong->Find("Checkmark")->ActiveSelf());
    b.Tap(right);
    b.Seconds(0.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(RedLabels(right->Find("Table")), (std::vector<std::string>{asked.column, asked.row}));
    Write("NumberCoordinate3_right.png");
}

// Task 1: an empty 3 x 3 table; the treasure shows only once its cell is tapped.
TEST_F(NumberCoordinateShot, TapCellKeepsTheTreasureHiddenUntilItsCell) {
    Platform::Node* root = Open<NumberCoordinate4::NumberCoordinate4Controller>(4, 1);
    AdditionCoreTest::Board& b = *board;
    const Finders asked = F::AskedIn(b.host.title.text);
    EXPECT_EQ(b.host.title.text, AskTitle(asked).text);
    EXPECT_EQ(b.host.title.voiceFileNames, AskTitle(asked).voices);
    Platform::Node* table = root->Find("Table/Offset");
    const std::vector<Platform::Node*> cells = Active(table, "CellButtonSource");
    ASSERT_EQ(cells.size(), 9u);
    Platform::Node* treasure = table->Find("Treasure");
    EXPECT_EQ(treasure->LocalScale().x, 0.0f);
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    for (Platform::Node* cell : cells) {
        const Finders at = F::LabelsAt(table, cell);
        if (at.row == asked.row && at.column == asked.column) right = cell;
        else if (!wrong) wrong = cell;
    }
    ASSERT_TRUE(right && wrong);
    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    EXPECT_EQ(treasure->LocalScale().x, 0.0f);
    b.Tap(right);
    b.Seconds(0.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_GT(treasure->LocalScale().x, 0.5f);
    EXPECT_EQ(F::LabelsAt(table, treasure).row, asked.row);
    Write("NumberCoordinate4_right.png");
}

// Task 1: a 3 x 3 table; both selectors start on the first labels and only reaching the cell answers.
TEST_F(NumberCoordinateShot, SelectorsStartTopLeftStepWithoutMissAndSolveOnTheTreasuresCell) {
    Platform::Node* root = Open<NumberCoordinate5::NumberCoordinate5Controller>(5, 1);
    AdditionCoreTest::Board& b = *board;
    Write("NumberCoordinate5_start.png");
    Platform::Node* table = root->Find("Table/Offset");
    Platform::Node* column = root->Find("Selectors/Column");
    Platform::Node* row = root->Find("Selectors/Row");
    const Finders treasure = F::LabelsAt(table, table->Find("Treasure"));
    const std::vector<Platform::Node*> labels = Active(table, "CharacterSource");
    // Column labels first, then row labels, in order.
    const std::string firstColumn = TextOf(labels[0]), firstRow = TextOf(labels[3]);
    EXPECT_EQ(TextOf(column->Find("Target")), firstColumn);
    EXPECT_EQ(TextOf(row->Find("Target")), firstRow);
    EXPECT_EQ(RedLabels(table), (std::vector<std::string>{firstColumn, firstRow}));
    EXPECT_NE(treasure.row + treasure.column, firstRow + firstColumn) << "the top-left cell is never the treasure's";
    const glm::vec3 band = table->Find("ColumnBand")->LocalPosition();
    EXPECT_NEAR(band.x, labels[0]->LocalPosition().x, 0.01f);

    auto* columnMarker = column->Find("Up")->GetComponent<Sorvel::UIAgingButton>();
    const bool columnToGo = treasure.column != firstColumn;
    EXPECT_EQ(columnMarker->Enabled(), columnToGo);

    // Back at the first label moves nothing and says nothing; a step that moves stops the title's speech.
    const int stops = b.host.title.stops;
    b.Tap(column->Find("Down"));
    EXPECT_EQ(TextOf(column->Find("Target")), firstColumn);
    EXPECT_TRUE(b.host.answers.empty());
    EXPECT_EQ(b.host.title.stops, stops);
    // Stepped on the axis whose first step does not reach the treasure, and back.
    Platform::Node* probe = treasure.column == firstColumn && treasure.row == TextOf(labels[4]) ? column : row;
    const std::string before = TextOf(probe->Find("Target"));
    b.Tap(probe->Find("Up"));
    EXPECT_GT(b.host.title.stops, stops);
    b.Tap(probe->Find("Down"));
    EXPECT_EQ(TextOf(probe->Find("Target")), before);
    EXPECT_TRUE(b.host.answers.empty());

    int steps = 0;
    while (TextOf(column->Find("Target")) != treasure.column && steps < 9) {
        b.Tap(column->Find("Up"));
        ++steps;
    }
    EXPECT_FALSE(columnMarker->Enabled());
    if (treasure.row != firstRow) {
        EXPECT_TRUE(b.host.answers.empty());
        // A step back below the treasure's column turns the marker on again, the step forward off.
        if (steps > 0) {
            b.Tap(column->Find("Down"));
            EXPECT_TRUE(columnMarker->Enabled());
            b.Tap(column->Find("Up"));
            EXPECT_FALSE(columnMarker->Enabled());
        }
        while (TextOf(row->Find("Target")) != treasure.row && steps < 18) {
            b.Tap(row->Find("Up"));
            ++steps;
        }
    }
    b.Seconds(0.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    Write("NumberCoordinate5_right.png");
}

// The treasure pictures rotate over the run: two alternate whichever copy of the setting draws, three
// never repeat back to back and all come round.
TEST_F(NumberCoordinateShot, TreasurePicturesAlternateAcrossCopiesOfTheSetting) {
    MakeBoard();
    const auto picture = [] { return Platform::Sprite::Create(Platform::Texture2D::Create(2, 2)); };
    TreasureSpriteSetting two;
    two.m_sprites.resize(2);
    two.m_sprites[0].Set("a", picture());
    two.m_sprites[1].Set("b", picture());
    const TreasureSpriteSetting copy = two;
    const Platform::Sprite* last = nullptr;
    for (int k = 0; k < 6; ++k) {
        const Platform::Sprite* drawn = (k % 2 ? copy : two).GetSprite().get();
        EXPECT_NE(drawn, last) << "draw " << k;
        last = drawn;
    }
    TreasureSpriteSetting three = two;
    three.m_sprites.resize(3);
    three.m_sprites[2].Set("c", picture());
    std::set<const Platform::Sprite*> seen;
    for (int k = 0; k < 12; ++k) {
        const Platform::Sprite* drawn = three.GetSprite().get();
        EXPECT_NE(drawn, last) << "draw " << k;
        last = drawn;
        seen.insert(drawn);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(TreasureSpriteSetting{}.GetSprite(), Platform::InvalidOperationException);
}

// The target picker of the run gives no cell twice in a row, comes round to every cell, and leaves out the
// cells below its start.
TEST(NumberCoordinateTargets, TheRunPickerComesRoundToEveryCellWithoutRepeatingAndSkipsTheStart) {
    Platform::Engine engine;
    const TableSize size(3, 3);
    std::set<int> seen, seenFromOne;
    int last = -1;
    for (int k = 0; k < 27; ++k) {
        const int cell = NumberCoordinateTable::PickTarget(size).Value();
        EXPECT_NE(cell, last);
        last = cell;
        seen.insert(cell);
    }
    // The two pools share the run's memory (the same cells), so they are drawn one after the other as
    // works follow each other.
    for (int k = 0; k < 24; ++k) {
        const int cell = NumberCoordinateTable::PickTarget(size, 1).Value();
        EXPECT_NE(cell, 0);
        EXPECT_NE(cell, last);
        last = cell;
        seenFromOne.insert(cell);
    }
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(seenFromOne.size(), 8u);
}

// A mission replayed asks no cell twice, though the run's memory of a 3 x 3 table turns over within it.
TEST(NumberCoordinateTargets, AReplayedMissionAsksNoCellTwice) {
    Platform::Engine engine;
    const TableSize size(3, 3);
    for (int mission = 0; mission < 12; ++mission) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::set<int> asked;
        for (int task = 0; task < 5; ++task)
            EXPECT_TRUE(asked.insert(NumberCoordinateTable::PickTarget(size).Value()).second) << "mission " << mission << ", task " << task;
    }
}

// Choices come from the target's row and column only: one is the target alone, C + R - 1 all of them.
TEST(NumberCoordinateTargets, ChoicesAreTheTargetAndCellsOfItsRowAndColumn) {
    Platform::Engine engine;
    const TableSize size(4, 3);
    const TableIndex target(6, 4);  // column 2, row 1
    for (int count : {1, 2, 4, 6}) {
        SCOPED_TRACE(count);
        const std::vector<TableIndex> choices = NumberCoordinateTable::RowAndColumnChoices(size, target, count);
        ASSERT_EQ(static_cast<int>(choices.size()), count);
        EXPECT_EQ(std::count(choices.begin(), choices.end(), target), 1);
        for (const TableIndex& cell : choices) EXPECT_TRUE(cell.X() == 2 || cell.Y() == 1) << cell.ToString();
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), choices.size());
    }
    const std::vector<TableIndex> all = NumberCoordinateTable::RowAndColumnChoices(size, target, 6);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{2, 4, 5, 6, 7, 10}));
}

// The last task of each one-table screen has its largest table (5 by 5): every cell and label stays under
// the header (top 3.6) and inside the view, clear of the buttons on the right.
struct LargestTable {
    int kind;
    Platform::Node* (NumberCoordinateShot::*open)(int, int);
    float right;  // the table's right edge stops here, short of the buttons
};

class NumberCoordinateLargestShot : public NumberCoordinateShot, public ::testing::WithParamInterface<LargestTable> {};

TEST_P(NumberCoordinateLargestShot, TheLargestTableStaysInTheWorkArea) {
    const LargestTable& c = GetParam();
    Platform::Node* root = (this->*c.open)(c.kind, 50);
    Write("NumberCoordinate" + std::to_string(c.kind) + "_largest.png");
    Platform::Node* table = root->Find("Table/Offset");
    std::vector<Platform::Node*> pieces = Active(table, "CharacterSource");
    const std::vector<Platform::Node*> borders = Active(table, "BorderSource");
    ASSERT_EQ(borders.size(), 25u);
    pieces.insert(pieces.end(), borders.begin(), borders.end());
    for (Platform::Node* piece : pieces) {
        const glm::vec3 at = piece->Position();
        EXPECT_LT(at.y + 0.7f, 3.6f) << piece->Name() << " reaches under the header";
        EXPECT_GT(at.y - 0.7f, -5.4f) << piece->Name() << " reaches past the bottom";
        EXPECT_GT(at.x - 0.7f, -9.6f) << piece->Name() << " reaches past the left side";
        EXPECT_LT(at.x + 0.7f, c.right) << piece->Name() << " reaches into the buttons";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NumberCoordinateLargestShot,
                         ::testing::Values(LargestTable{1, &NumberCoordinateShot::Open<NumberCoordinate1::NumberCoordinate1Controller>, 3.2f},
                                           LargestTable{2, &NumberCoordinateShot::Open<NumberCoordinate2::NumberCoordinate2Controller>, 9.6f},
                                           LargestTable{4, &NumberCoordinateShot::Open<NumberCoordinate4::NumberCoordinate4Controller>, 9.6f},
                                           LargestTable{5, &NumberCoordinateShot::Open<NumberCoordinate5::NumberCoordinate5Controller>, 3.2f}),
                         [](const ::testing::TestParamInfo<LargestTable>& info) { return "Work" + std::to_string(info.param.kind); });

}  // namespace
