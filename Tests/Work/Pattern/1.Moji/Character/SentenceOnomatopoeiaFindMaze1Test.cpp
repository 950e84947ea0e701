// The sound-word maze: every grid is 3 wide with a road of exactly the word's length, a length no grid
// holds ends the draws with a data error, the word fills in kana by kana as the cursor passes the road,
// rows that cannot make a maze are refused naming the task, and the shipped rows build.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SentenceOnomatopoeiaFindMaze/SentenceOnomatopoeiaFindMaze1/SentenceOnomatopoeiaFindMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SentenceOnomatopoeiaFindMaze1Controller;

TEST(SentenceOnomatopoeiaFindMaze1, EveryWordOfThreeToNineKanaGetsAThreeWideGridWithARoadOfItsLength) {
    // Grids are drawn at random. Seeding with 0 to 4 gives five runs that can be repeated, so a
    // failure comes back on the next run.
    for (int seed = 0; seed < 5; ++seed) {
        Sorvel::RandomUtils::InitState(seed);
        for (int length = Controller::kMinLength; length <= Controller::kMaxLength; ++length) {
            // The length asked for must come back as MaxNumber, the number of the last road cell,
            // so a road that is one cell short or long fails.
            const NumberMaze1::GridMazeData grid = Controller::CreateGridMazeData(Controller::COLUMNS, Controller::ROWS, length);
            EXPECT_EQ(grid.Column(), 3);
            EXPECT_EQ(grid.MaxNumber(), length);
            // 3 * 2 = 6 cells hold a road of six at most, so seven or more kana need the third
            // row. Up to six, the number of rows is left open.
            if (length > 6) {
                EXPECT_EQ(grid.Row(), 3) << "a 3 x 2 grid holds no road of " << length;
            }
        }
    }
}

TEST(SentenceOnomatopoeiaFindMaze1, ALengthNoGridHoldsEndsTheDrawsWithADataError) {
    // The nearest lengths outside the allowed three to nine. Ten could never fit, as the largest
    // grid has 3 * 3 = 9 cells.
    for (int length : {2, 10}) {
        try {
            Controller::CreateGridMazeData(Controller::COLUMNS, Controller::ROWS, length);
            ADD_FAILURE() << length << ": a grid was drawn";
        } catch (const Platform::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("no road of " + std::to_string(length) + " cells"), std::string::npos) << e.what();
        }
    }
}

TEST(SentenceOnomatopoeiaFindMaze1, TheWordShowsTheKanaFoundThenAnAquaCircleThenPlainCircles) {
    const std::vector<std::string> word{"わ", "ん", "わ", "ん"};
    // The aqua tag marks the next kana to find. It is built with the same helper, so the test does
    // not depend on how the tag is written.
    const std::string aqua = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○");
    struct Case {
        int found;
        std::string shown;
    };
    // For four kana with one found: "わ", one aqua circle, then 4 - 1 - 1 = 2 plain ones. With
    // three found no plain circle is left, and with all four found there is no aqua one either.
    for (const Case& c : {Case{0, aqua + "○○○"}, Case{1, "わ" + aqua + "○○"}, Case{3, "わんわ" + aqua}, Case{4, "わんわん"}})
        EXPECT_EQ(Controller::WordText(word, c.found), c.shown) << c.found;
}

TEST(SentenceOnomatopoeiaFindMaze1, TasksWithoutAWordOfARoadableLengthAreRefusedNamingTheTask) {
    // Id and sound word are the values that vary here. The other arguments are fillers that let
    // the row be built.
    auto word = [](int id, const std::string& onomatopoeia) {
        return WorkOnomatopoeia1PatternMaster(id, "いぬが", onomatopoeia, "", "なく", 1, "Sprites/onomatopoeia/animal/id1.png", "", "", false);
    };
    // The words have 4, 2 and 10 kana: one with a possible road, one too short and one too long.
    const Controller::PatternTable words({word(1, "わんわん"), word(2, "わん"), word(3, "わんわんわんわんわん")});
    // Word 1 passes even though the table also holds the two bad words, so words are judged
    // through the tasks that use them.
    ASSERT_NO_THROW(Controller::Validate(Controller::TaskTable({WorkTaskMazeMaster(1, 3, 3, {1})}), "sound", words));
    struct Case {
        WorkTaskMazeMaster task;
        const char* why;
    };
    // In {1, 9} the first id is good and the second is unknown, so the check has to go through the
    // whole list and not stop at the first pattern.
    for (const Case& c : {Case{WorkTaskMazeMaster(6, 3, 3, {}), "no pattern to draw"}, Case{WorkTaskMazeMaster(6, 3, 3, {1, 9}), "no sound word 9"},
                          Case{WorkTaskMazeMaster(6, 3, 3, {2}), "わん has 2 kana"}, Case{WorkTaskMazeMaster(6, 3, 3, {3}), "has 10 kana"}}) {
        try {
            // A good task 1 stands before the bad one, so the message must name task 6 by its own
            // id and not simply the first row.
            Controller::Validate(Controller::TaskTable({WorkTaskMazeMaster(1, 3, 3, {1}), c.task}), "sound", words);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidDataException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("sound task 6: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(SentenceOnomatopoeiaFindMaze1Screen, TheRoadSpellsTheWordAndEachHitFillsTheNextKana) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow row("sentence_onomatopoeia_find_maze_1_1");
    auto* work = b.Make<Controller>(row.Row().Kind().templatePath);
    ASSERT_NE(work, nullptr);
    // One task asking the shipped word 1, わんわん.
    work->SetTables(std::make_shared<Controller::TaskTable>(std::vector<WorkTaskMazeMaster>{WorkTaskMazeMaster(1, 3, 3, {1})}),
                    WorkOnomatopoeia1PatternMaster::LoadTableObject("Master/work_onomatopoeia_1_pattern"));
    // Built only after SetTables has put in the one-task table, so that the setup below asks わんわん
    // and no other word.
    const WorkMixPatternSetupData setupData =
        row.Attach(WorkMixPatternSetupData(&b.host, WorkId("sentence_onomatopoeia_find_maze_1"), MissionNumber(1), 1, 1, false, false));
    auto setup = work->SetupAsync(setupData);
    // Setup finishes only as the engine steps, so the test drives it, up to a limit. If that is
    // reached the test stops here and GetResult is not called on an unfinished setup.
    ASSERT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    setup.GetResult();
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    EXPECT_NE(work->m_spriteRenderer->sprite(), nullptr);
    EXPECT_EQ(work->m_verbText->text(), "なく");

    const std::vector<std::string> word{"わ", "ん", "わ", "ん"};
    EXPECT_EQ(work->m_onomatopoeiaText->text(), Controller::WordText(word, 0));
    // No other cell shows a kana of the word, so the road is the cells that do, a repeated kana twice.
    std::vector<SentenceOnomatopoeiaFindMaze1::MazeCell*> road;
    for (auto* cell : AdditionCoreTest::Shown<SentenceOnomatopoeiaFindMaze1::MazeCell>(b.root))
        if (cell->Character() == "わ" || cell->Character() == "ん") road.push_back(cell);
    // Four cells for four kana. A different count must stop the test, as the loop below expects
    // the word to be complete after the last cell.
    ASSERT_EQ(road.size(), 4u);
    // Two of the four are わ, which leaves two ん, so the repeated kana are dealt as often as the
    // word has them.
    EXPECT_EQ(std::count_if(road.begin(), road.end(), [](auto* cell) { return cell->Character() == "わ"; }), 2);

    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    // The test calls the trigger method itself with this collider, so no cursor has to be moved
    // and no physics step is needed.
    Platform::Node* cursor = Platform::Node::Create("Circle");
    auto* collider = cursor->AddComponent<Platform::BoxCollider2D>();
    // The cells are entered in the order they were found on the board, which need not be the order
    // of the road. The text still fills from the front, so after n cells it shows the first n
    // kana, whichever cells they were.
    for (size_t n = 1; n <= road.size(); ++n) {
        road[n - 1]->OnTriggerEnter2D(collider);
        road[n - 1]->OnTriggerEnter2D(collider);  // a second entry does nothing
        EXPECT_EQ(work->m_onomatopoeiaText->text(), Controller::WordText(word, static_cast<int>(n))) << n << " kana found";
    }
    EXPECT_EQ(work->m_onomatopoeiaText->text(), "わんわん");
}

TEST(SentenceOnomatopoeiaFindMaze1Content, EveryShippedTaskGetsARoadOfEachOfItsWordsAndTenMissionsOfFiveUseThem) {
    AdditionCoreTest::Board b;
    const auto tasks = WorkTaskMazeMaster::LoadTableObject("Master/work_sentence_onomatopoeia_find_maze_1");
    const auto words = WorkOnomatopoeia1PatternMaster::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    ASSERT_NO_THROW(Controller::Validate(*tasks, "work_sentence_onomatopoeia_find_maze_1", *words));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sentence_onomatopoeia_find_maze_1", tasks->All());
    for (const WorkTaskMazeMaster& task : *tasks) {
        for (int id : task.PatternIds()) {
            // Looked up by pattern id, not by position in the table. A missing word must stop the
            // test, because the pointer is used right after.
            const auto* word = IHasPatternIdMasterExtensionMethods::FindByPatternId(words->All(), id);
            ASSERT_NE(word, nullptr);
            // Off the road stand hiragana the word lacks, of which there are always more than cells.
            const int length = static_cast<int>(word->OnomatopoeiaCharacters().size());
            // The length is the number of kana, not the size of the string: わんわん has 4 kana but 12
            // bytes in UTF-8. The draw throws if no grid holds such a road, so each word is tried
            // and not just measured.
            EXPECT_EQ(Controller::CreateGridMazeData(Controller::COLUMNS, Controller::ROWS, length).MaxNumber(), length) << word->Onomatopoeia();
        }
    }
}

}  // namespace
}  // namespace MyProject
