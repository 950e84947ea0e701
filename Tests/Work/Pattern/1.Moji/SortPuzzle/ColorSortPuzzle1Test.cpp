// The colour sort puzzle: rows refused at load, the shipped rows, and the screen on its shipped template
// headless at 960 x 540 (it starts one swap of neighbours from solved; a wrong order is no miss; the
// solved row answers, once, whatever is tapped after). The frame goes to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include <optional>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorStudyMaster/Master/Generated/Scripts/Runtime/WorkColorSortPuzzle1Master.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/ColorSortPuzzleFinder.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/SortPuzzleRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/ColorSortPuzzle/Scripts/ColorSortPuzzle1/ColorSortPuzzle1Controller.h"

namespace {

using namespace MyProject;
using ColorSortPuzzle::ColorSortPuzzle1::ColorSortPuzzle1Controller;
using Row = WorkColorSortPuzzle1Master;
using Color = CommonSpriteColorType;

// Wraps the rows in the shared, read-only table that SetMasterTable takes, so a test can play rows
// of its own instead of the shipped ones.
std::shared_ptr<const ColorSortPuzzle1Controller::Table> Rows(std::vector<Row> rows) {
    return std::make_shared<const ColorSortPuzzle1Controller::Table>(std::move(rows));
}

TEST(ColorSortPuzzle1, ARowWithoutThreeDifferentColoursIsRefusedNamingItsTask) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Case { Row bad; const char* message; };
    // The last argument of a row picks the rule. With false the list itself must be three
    // different colours; with true it is a list to draw from and needs at least three different
    // ones, so RED BLUE RED BLUE fails with two although it has four entries.
    for (const Case& c : {
             Case{Row(2, {Color::RED, Color::BLUE}, false), "t task 2: not exactly three different colours"},
             Case{Row(3, {Color::RED, Color::BLUE, Color::GREEN, Color::PINK}, false), "t task 3: not exactly three different colours"},
             // Two cards of one colour could stand in either place: the row would never read as solved.
             Case{Row(4, {Color::RED, Color::RED, Color::BLUE}, false), "t task 4: not exactly three different colours"},
             Case{Row(5, {Color::RED, Color::BLUE, Color::RED, Color::BLUE}, true), "t task 5: fewer than three different colours to draw from"},
             Case{Row(6, {Color::RED, Color::BLUE, static_cast<Color>(99)}, false), "t task 6: colour 99 is not in the colour table"},
         }) {
        SCOPED_TRACE(c.message);
        try {
            // The valid task 1 comes first, so the message must carry the number of the bad row
            // behind it.
            ColorSortPuzzle1Controller::Validate(ColorSortPuzzle1Controller::Table({Row(1, {Color::RED, Color::BLUE, Color::GREEN}, false), c.bad}), "t");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(ColorSortPuzzle1, EveryShippedTaskHasThreeColoursAndTheWorkHasTenMissionsOfFive) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // The path is read from the shipped work row, so the table checked here is the one that work
    // names for its tasks.
    const std::string path = TestSupport::ShippedWorkRow("color_sort_puzzle_1_1").Row().TablePath("tasks");
    const auto rows = Row::LoadTableObject(path);
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(ColorSortPuzzle1Controller::Validate(*rows, path));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("color_sort_puzzle_1", rows->All());
}

TEST(ColorSortPuzzle1, ADrawnRowHasThreeDifferentColoursOfTheList) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // RED is in the list twice on purpose: a draw that picked three slots without looking at their
    // colours could return RED, RED, GREEN.
    const std::vector<Color> list{Color::RED, Color::BLUE, Color::RED, Color::GREEN, Color::PINK};
    for (int k = 0; k < 20; ++k) {
        std::vector<Color> drawn = ColorSortPuzzle1Controller::DrawColors(Row(1, list, true));
        ASSERT_EQ(drawn.size(), 3u);
        for (Color c : drawn) EXPECT_NE(std::find(list.begin(), list.end(), c), list.end());
        // Sorting brings equal colours side by side, which is the only place adjacent_find looks
        // for a pair.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end()) << "a colour twice";
    }
    // With the flag off the list is the answer itself. It is given here as PINK, RED, BLUE, and a
    // sorted or shuffled result would show up as a different order.
    EXPECT_EQ(ColorSortPuzzle1Controller::DrawColors(Row(1, {Color::PINK, Color::RED, Color::BLUE}, false)),
              (std::vector<Color>{Color::PINK, Color::RED, Color::BLUE}))
        << "unshuffled colours keep their slot order";
}

// Opens the puzzle on a test board with one fixed row of colours, and reads the cards back by the
// pictures they show. Tests compare that reading with the names over the slots, so they depend on
// what the child sees and not on the controller's own idea of the order.
class ColorSortShot : public AdditionCoreTest::CoreShot {
protected:
    // Can be called repeatedly on one board: the screen left from the last call is destroyed
    // before the new one is made. The table has to be set before SetupAsync, which builds the task
    // from it. The flag first chooses task number 1 or 2 and is also handed on as the last setup
    // argument.
    ColorSortPuzzle1Controller* Open(AdditionCoreTest::Board& b, bool first) {
        if (b.root) Platform::DestroyImmediate(b.root);
        auto* screen = b.Make<ColorSortPuzzle1Controller>("Work/ColorSortPuzzle1");
        // Filled on the first call only, so later openings on the same board reuse the same
        // shipped row.
        if (!shipped) shipped.emplace("color_sort_puzzle_1_1");
        // Unshuffled, so the solved row is known beforehand: あか, あお, きいろ.
        screen->SetMasterTable(Rows({Row(1, {Color::RED, Color::BLUE, Color::YELLOW}, false)}));
        auto setup = screen->SetupAsync(shipped->Attach(WorkMixPatternSetupData(&b.host, WorkId("color_sort_puzzle_1"), MissionNumber(1), 1, first ? 1 : 2, false, first)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    // Made once the board has set the shipped resources up.
    std::optional<TestSupport::ShippedWorkRow> shipped;
    // The colour names of the cards' pictures from left to right.
    static std::vector<std::string> CardRow(const ColorSortPuzzle1Controller& screen) {
        // Cards are sorted by where they stand before their colours are read, so entry k is the
        // card over place k and can be compared with slot name k.
        std::vector<std::string> names;
        for (auto* card : SortPuzzleRow::LeftToRight(screen.Cards()))
            names.push_back(SelectColorFinders::ColorNameOfPicture(card->GetNode()->Find("Picture")));
        return names;
    }
};

TEST_F(ColorSortShot, TheRowStartsOneSwapOfNeighboursFromSolved) {
    AdditionCoreTest::Board& b = MakeBoard();
    // The starting swap may differ from one opening to the next, so the screen is opened six
    // times.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ColorSortPuzzle1Controller* screen = Open(b, false);
        const std::vector<std::string> names = ColorSortPuzzleWorks::SlotNames(b.root);
        EXPECT_EQ(names, (std::vector<std::string>{"あか", "あお", "きいろ"}));
        const std::vector<std::string> cards = CardRow(*screen);
        ASSERT_EQ(cards.size(), 3u);
        // Collects the places whose card does not match the name there. あお あか きいろ gives 0 and 1,
        // which is one swap of neighbours; exchanging the two ends gives 0 and 2 and fails the
        // second check, and turning all three round gives three places and fails the first. This
        // works because the three colours are all different.
        std::vector<size_t> wrong;
        for (size_t place = 0; place < cards.size(); ++place)
            if (cards[place] != names[place]) wrong.push_back(place);
        ASSERT_EQ(wrong.size(), 2u) << "not one swap away";
        EXPECT_EQ(wrong[1], wrong[0] + 1) << "the swapped cards are not neighbours";
    }
    Platform::DestroyImmediate(b.root);
    // Open destroys whatever root points to, so the pointer must not outlive the screen.
    b.root = nullptr;
}

TEST_F(ColorSortShot, AWrongOrderIsNoMissAndTheSolvedRowAnswers) {
    AdditionCoreTest::Board& b = MakeBoard();
    ColorSortPuzzle1Controller* screen = Open(b, true);
    EXPECT_EQ(b.host.title.text, shipped->Title({}).text);
    EXPECT_EQ(b.host.title.voiceFileNames, shipped->Title({}).voices);
    for (Platform::TextMesh* name : AdditionCoreTest::Shown<Platform::TextMesh>(b.root->Find("Names"))) {
        // Looks the label up in the colour table by its text. It stays null if no row has that
        // name, and the assertion below stops the test before the pointer is used.
        const CommonSpriteColorMaster* color = nullptr;
        for (const CommonSpriteColorMaster& row : CommonSpriteColorMasterTable::All())
            if (row.Name() == name->text()) color = &row;
        ASSERT_NE(color, nullptr) << name->text();
        EXPECT_EQ(name->color(), color->Color()) << "a name is written in its colour";
    }
    // Leaves a card's centre less than 7.9 from the middle on either side.
    for (auto* card : screen->Cards()) EXPECT_LT(std::abs(card->GetNode()->Position().x) + 1.7f, 9.6f) << "a card off the screen";
    Write("ColorSortPuzzle1.png");

    // Drop the left card back on its own place: the row stays as wrong as it was.
    const std::vector<std::string> before = CardRow(*screen);
    Platform::Node* left = SortPuzzleRow::LeftToRight(screen->Cards()).front()->GetNode();
    Platform::UITestInput::DragTo(left, left, 10);
    b.Seconds(1.0f);
    EXPECT_TRUE(b.host.answers.empty()) << "a wrong order answered";
    EXPECT_EQ(CardRow(*screen), before);
    // Then each place from the left takes the card of its colour.
    SortPuzzleRow::DragIntoOrder(b, screen->Cards());
    ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 3'000));
    // One entry, and a true one: the wrong drop before it left neither an answer nor a miss
    // behind.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(b.host.Misses(), 0);
    // Gone before the board's host: the screen's voice player stops the host when it goes.
    Platform::DestroyImmediate(b.root);
    b.root = nullptr;
}

// A card let go a little short of its place still settles there while the solved row hops and fades.
TEST_F(ColorSortShot, ACardLetGoShortOfItsPlaceSettlesThereWhenTheRowIsSolved) {
    AdditionCoreTest::Board& b = MakeBoard();
    ColorSortPuzzle1Controller* screen = Open(b, false);
    const std::vector<std::string> names = ColorSortPuzzleWorks::SlotNames(b.root);
    const std::vector<SortPuzzle::NumberCard*> row = SortPuzzleRow::LeftToRight(screen->Cards());
    // Finds the first place with the wrong card. As the row starts one swap of neighbours from
    // solved, the card that belongs there stands directly to its right: あか きいろ あお stops at place
    // 1, and あお is at place 2. The loop ends before the last place, so row[place + 1] exists
    // whenever the assertion below holds.
    size_t place = 0;
    while (place + 1 < row.size() && SelectColorFinders::ColorNameOfPicture(row[place]->GetNode()->Find("Picture")) == names[place]) ++place;
    ASSERT_LT(place + 1, row.size()) << "the row starts solved";
    // The card standing right of its place moves left, stopping 0.4 short (50 pixels a unit).
    SortPuzzle::NumberCard* moved = row[place + 1];
    const float home = row[place]->GetNode()->LocalPosition().x;
    // The way to home is negative, as the card goes left, so adding 0.4 shortens it. From 3 units
    // away the drag is (-3 + 0.4) * 50 = -130 pixels instead of -150.
    const float pixels = (home - moved->GetNode()->LocalPosition().x + 0.4f) * 50.0f;
    Platform::UITestInput::Drag(moved->GetNode(), {0, 0}, {pixels, 0}, 10);
    ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 3'000));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    // The drag ended 0.4 away and only 0.02 is allowed, so the card must have gone on moving after
    // it was let go, and have arrived by the time the answer came.
    EXPECT_NEAR(moved->GetNode()->LocalPosition().x, home, 0.02f);
    Platform::DestroyImmediate(b.root);
    b.root = nullptr;
}

TEST_F(ColorSortShot, TapsOnTheCardsAfterTheAnswerAnswerNothingMore) {
    AdditionCoreTest::Board& b = MakeBoard();
    ColorSortPuzzle1Controller* screen = Open(b, false);
    SortPuzzleRow::SolveAndTapTheAnsweredRow(b, screen->Cards(), 3.0f);
    Platform::DestroyImmediate(b.root);
    b.root = nullptr;
}

}  // namespace
