// The counting-word and count mazes: the path reads the counter's words from one upwards or holds the
// asked number of fruits, no off-path cell reads a word a path neighbour leads to, and rows that could
// leave a task without its words, pictures or arrangements are refused naming their task.
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberMaze/NumberMazeBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Master/Generated/Scripts/Runtime/WorkNumberCountMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Scripts/NumberHowToCountMaze1/NumberHowToCountMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Scripts/NumberUpToTenMaze1/NumberUpToTenMaze1Controller.h"

namespace MyProject {
namespace {

using NumberMaze1::GridMazeData;
using HowToCount = NumberHowToCountMaze1Controller;
using UpToTen = NumberUpToTenMaze1Controller;

// Looks for the table name and task number as one run of text, such as "word rows task 9", and for
// the reason separately, so the wording between them may change freely.
void Expect(const std::string& message, const char* table, int task, const char* why) {
    EXPECT_NE(message.find(std::string(table) + " task " + std::to_string(task)), std::string::npos) << message;
    EXPECT_NE(message.find(why), std::string::npos) << message;
}

// Counting only goes upwards here, so beside 3 the words 3 and 4 are ruled out but 2 stays
// allowed. The step maze is stricter and rules out the number before as well.
TEST(NumberHowToCountMaze1, OffPathWordsAreNeitherANeighboursNumberNorOneMore) {
    Platform::Engine engine;
    // One row whose path stops at its third cell: 1, 2, 3, then two cells off it.
    const GridMazeData grid(1, 1, 5, 1, 0, 2);
    // The allowed sets below hold only for this layout, so the test stops here if the grid
    // differs. In a single row the path can only run straight, which is why no seed is needed.
    ASSERT_EQ(grid.Grid(), (std::vector<int>{1, 2, 3, 0, 0}));
    struct Case {
        int cell;
        std::set<int> allowed;
    };
    // Beside 3 and an off-path cell (0): not 3 or 4, and not 1 (0 + 1); the last cell's only neighbour is off the path.
    for (const Case& c : {Case{3, {2, 5, 6, 7, 8, 9, 10}}, Case{4, {2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
        std::set<int> seen;
        // Comparing whole sets checks both directions: a forbidden word that turns up fails, and
        // so does an allowed word that is never drawn. 400 draws over at most nine words make a
        // chance gap negligible if the draws are even.
        for (int draw = 0; draw < 400; ++draw) seen.insert(HowToCount::Distractor(grid, c.cell));
        EXPECT_EQ(seen, c.allowed) << "cell " << c.cell;
    }
}

TEST(NumberHowToCountMaze1, RowsWithoutWordsOrThingsForTheirGridAreRefusedByTask) {
    // Must stay alive for the whole test: whether a counter has things to count or a word for 11
    // is a matter of the shipped tables, not of the rows built here.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Case {
        WorkNumberHowToCountMaze1Master bad;
        const char* why;
    };
    for (const Case& c : {Case{WorkNumberHowToCountMaze1Master(9, 3, 1, HowToCountType::KO), "a 3 x 1 grid"},
                          Case{WorkNumberHowToCountMaze1Master(9, 3, 2, HowToCountType::KAI), "nothing to count"},
                          // Twelve cells: a path may reach 11, which the animals' counter has no word for.
                          Case{WorkNumberHowToCountMaze1Master(9, 4, 3, HowToCountType::TOU), "no word for 11"}}) {
        // A good row for task 1 stands before the bad one, so a check that blames the first row,
        // or stops after it, does not pass.
        const HowToCount::Table table({WorkNumberHowToCountMaze1Master(1, 3, 2, HowToCountType::KO), c.bad});
        try {
            HowToCount::Validate(table, "word rows");
            // Reached only when Validate returns normally. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            Expect(e.what(), "word rows", 9, c.why);
        }
    }
}

TEST(NumberHowToCountMaze1, TheShippedScreenReadsTheWordsInOrderAndNamesTheThing) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow row("number_how_to_count_maze_1_1");
    auto* work = NumberMazeTest::SetUpRowTask<HowToCount>(b, row, 1);

    const std::vector<NumberHowToCountMaze1::MazeCell*> cells = AdditionCoreTest::Shown<NumberHowToCountMaze1::MazeCell>(b.root);
    // Stops the test on a wrong count, because the path's cell indexes are used below to index
    // this list without a bounds check.
    ASSERT_EQ(cells.size(), 6u) << "task 1 is a 3 x 2 grid";
    const std::vector<int> path = NumberMazeTest::PathCells(*work->m_coreController);
    ASSERT_GE(path.size(), 3u);
    for (size_t k = 0; k < path.size(); ++k) {
        const HowToCountTypeNumberMaster* word = cells[static_cast<size_t>(path[k])]->HowToCountTypeNumber();
        ASSERT_NE(word, nullptr);
        // The path is listed in walking order, so its position k gives the number to expect: the
        // first cell must read the word for 1, the second the word for 2. Checking the text as
        // well ties the word stored in the cell to what is displayed.
        EXPECT_EQ(word->Number(), static_cast<int>(k) + 1);
        EXPECT_EQ(word->GetHowToCountType(), HowToCountType::KO);
        EXPECT_EQ(AdditionCoreTest::TextOf(cells[static_cast<size_t>(path[k])]->m_text.Get()), word->Text());
    }
    ASSERT_FALSE(b.host.title.voiceFileNames.empty());
    EXPECT_FALSE(b.host.title.voiceFileNames[0].empty()) << "the thing's name is spoken first";
    // The thing the title names is the one shown: its name and voice fill the row's title.
    const HowToCountSpriteMaster* named = nullptr;
    // The test does not know in advance which thing is shown, so it works backwards: the first
    // voice of the title is looked up in the table of things. No match leaves the pointer null and
    // stops the test before it is used.
    for (const HowToCountSpriteMaster& thing : HowToCountSpriteMasterTable::All())
        if (thing.VoiceFileName() == b.host.title.voiceFileNames[0]) named = &thing;
    ASSERT_NE(named, nullptr) << b.host.title.voiceFileNames[0];
    // The expected title is rebuilt from the shipped row with the name and voice just found, so
    // text and voices must both belong to the same thing.
    const WorkTitle expected = row.Title({{"thing", named->Name(), named->VoiceFileName()}});
    EXPECT_EQ(b.host.title.text, expected.text);
    EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
    EXPECT_NE(work->m_spriteRenderer->sprite(), nullptr) << "the thing to count is shown";
    // A 3 x 2 grid gets the override scale, while 3 x 3 gets no value at all, which callers must
    // tell apart from a scale.
    EXPECT_EQ(work->ScaleFor(3, 2), work->m_overrideScale);
    EXPECT_EQ(work->ScaleFor(3, 3), std::nullopt);
}

// The asked count must lie from 1 to 10. The other counts must exist, be above 0 and differ from
// the asked one, and the picture must be in the catalogue.
TEST(NumberUpToTenMaze1, RowsThatCouldLeaveACellWithoutARightOrWrongCountAreRefusedByTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Case {
        WorkNumberUpToTenMaze1Master bad;
        const char* why;
    };
    // The first area is for ordinary counts and the second for tasks with a ten: 3 x 3 has 9
    // places and 4 x 4 has 16.
    const ColumnRowData area(3, 3), areaTen(4, 4);
    for (const Case& c : {Case{WorkNumberUpToTenMaze1Master(9, 3, 2, 0, {1, 2}, "101"), "an asked count of 0"},
                          Case{WorkNumberUpToTenMaze1Master(9, 3, 2, 11, {1, 2}, "101"), "an asked count of 11"},
                          Case{WorkNumberUpToTenMaze1Master(9, 3, 2, 3, {}, "101"), "no other count"},
                          Case{WorkNumberUpToTenMaze1Master(9, 3, 2, 3, {2, 0}, "101"), "another count of 0"},
                          Case{WorkNumberUpToTenMaze1Master(9, 3, 2, 3, {2, 3}, "101"), "equal to the asked 3"},
                          Case{WorkNumberUpToTenMaze1Master(9, 3, 2, 3, {2, 4}, "no-such-picture"), "no catalogue picture"}}) {
        // In two of the bad rows the faulty count comes second, as in {2, 0} and {2, 3}, so
        // checking just the first entry of the list is not enough.
        const UpToTen::Table table({WorkNumberUpToTenMaze1Master(1, 3, 2, 2, {1, 3}, "101"), c.bad});
        try {
            UpToTen::Validate(table, "count rows", area, areaTen);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            Expect(e.what(), "count rows", 9, c.why);
        }
    }
    // Ten pictures have no arrangement within 3 x 3; nine have none within 2 x 2.
    const UpToTen::Table tens({WorkNumberUpToTenMaze1Master(9, 3, 2, 10, {9}, "101")});
    // Here the area for ten is 3 x 3 too, so ten pictures face nine places. The other count, 9,
    // would fit, which leaves the ten as the cause of the refusal.
    EXPECT_THROW(UpToTen::Validate(tens, "count rows", area, ColumnRowData(3, 3)), Platform::InvalidOperationException);
    EXPECT_NO_THROW(UpToTen::Validate(tens, "count rows", area, areaTen));
    // Neither 9 nor 8 calls for the area for ten, so its 16 places do not help: nine pictures face
    // the 2 x 2 area's four places and the row is refused.
    EXPECT_THROW(UpToTen::Validate(UpToTen::Table({WorkNumberUpToTenMaze1Master(9, 3, 2, 9, {8}, "101")}), "count rows", ColumnRowData(2, 2), areaTen),
                 Platform::InvalidOperationException);
}

// The pictures a count cell shows.
int PicturesShown(NumberUpToTenMaze1::MazeCell* cell) { return static_cast<int>(AdditionCoreTest::Shown<Platform::SpriteRenderer>(cell->m_spriteRendererParent.Get()).size()); }

TEST(NumberUpToTenMaze1, ThePathHoldsTheAskedCountAndEveryOtherCellAnotherOne) {
    struct Case {
        int taskId, asked;
        std::set<int> others;
        bool ten;
    };
    const TestSupport::ShippedWorkRow row("number_up_to_ten_maze_1_1");
    for (const Case& c : {Case{1, 2, {1, 3}, false}, Case{41, 10, {8, 9}, true}}) {
        // Each case gets a board of its own, so cells and title from the previous task cannot be
        // counted in the next.
        AdditionCoreTest::Board b;
        auto* work = NumberMazeTest::SetUpRowTask<UpToTen>(b, row, c.taskId);
        const std::vector<NumberUpToTenMaze1::MazeCell*> cells = AdditionCoreTest::Shown<NumberUpToTenMaze1::MazeCell>(b.root);
        ASSERT_FALSE(cells.empty());
        const std::vector<int> path = NumberMazeTest::PathCells(*work->m_coreController);
        // Order does not matter in this maze, since the path's cells all hold the same count; a
        // set is enough to ask whether a cell is on it.
        const std::set<int> onPath(path.begin(), path.end());
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            NumberUpToTenMaze1::MazeCell* cell = cells[static_cast<size_t>(i)];
            // Ties the cell's stored count to the pictures really displayed, so the checks on
            // Count() below also speak for what the player sees.
            EXPECT_EQ(PicturesShown(cell), cell->Count()) << "task " << c.taskId << " cell " << i;
            for (Platform::SpriteRenderer* picture : AdditionCoreTest::Shown<Platform::SpriteRenderer>(cell->m_spriteRendererParent.Get())) {
                EXPECT_NE(picture->sprite(), nullptr) << "task " << c.taskId << " cell " << i << " shows no fruit";
            }
            if (onPath.contains(i)) {
                EXPECT_EQ(cell->Count(), c.asked) << "task " << c.taskId << " path cell " << i;
            } else {
                // Off the path, task 1 may show 1 or 3 against the asked 2, and task 41 may show 8
                // or 9 against the asked 10.
                EXPECT_TRUE(c.others.contains(cell->Count())) << "task " << c.taskId << " cell " << i << " holds " << cell->Count();
            }
        }
        const WorkTitle expected = row.Title({{"count", std::to_string(c.asked), VoiceUtils::GetVoiceFileName(c.asked)}});
        EXPECT_EQ(b.host.title.text, expected.text) << "task " << c.taskId;
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices) << "task " << c.taskId;
        // Guards the two lookups that follow. The number's voice comes second, between the opening
        // words and the closing ones.
        ASSERT_EQ(b.host.title.voiceFileNames.size(), 3u);
        EXPECT_EQ(b.host.title.voiceFileNames[1], VoiceUtils::GetVoiceFileName(c.asked));
        EXPECT_EQ(b.host.title.voiceFileNames[2], "work_header_2/537_work_header_2.ogg") << "the words after the number, as the block and money mazes say them";
    }
}

TEST(NumberUpToTenMaze1, ACellOfTenSwitchesEveryCellToTheTenArea) {
    AdditionCoreTest::Board b;
    auto* work = b.Make<UpToTen>("Work/Common/NumberMaze/NumberUpToTenMaze1");
    ASSERT_NE(work, nullptr);
    // If the two areas were equal, the comparisons below would hold whichever one was returned.
    ASSERT_NE(work->Area(), work->AreaTen());
    EXPECT_EQ(work->AreaFor({3, 4, 3}), work->Area());
    // A single ten among smaller counts is enough, wherever it stands, so that the cells of one
    // maze share one layout.
    EXPECT_EQ(work->AreaFor({3, 10, 3}), work->AreaTen());
}

}  // namespace
}  // namespace MyProject
