// The food works: the two picture pools and the draw on a small catalogue (a picture of the named kind
// is never a wrong one, even when it is of another kind too), the rows refused at load, the shipped rows
// (every task playable, every voice a task can say spoken), and both screens on their shipped templates.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/SpokenVoice.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Common/ShippedTask.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectFood/SelectFoodFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Master/Generated/Scripts/Runtime/WorkSelectFood1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/Common/FoodDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/SelectFood1/SelectFood1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/SelectFood2/SelectFood2Controller.h"

namespace MyProject::SelectFood {
namespace {

// Checks the food works from the picture pools up to the played screens. The fixture tests run on
// a small made-up catalogue: the pools feed the draw, and Refusal hands Check one row at a time
// and returns its message. ExpectShippedTasksPlayable then runs the same Check on the shipped
// tables with the limits the real screen reports, and the two screen tests play shipped tasks on a
// Board by taps and drags. The draw is random, so the screen tests read the drawn task back from
// the controller and judge against that.
constexpr int FRUIT = 6, VEGETABLE = 7, SWEET = 8;

// Name and voice are built from the id. Category, kinds and usable are what the pool tests vary:
// category -1 keeps a picture out of the wrong ones, and usable false keeps it out of both pools.
CommonSpriteMaster Picture(const std::string& id, int category, std::vector<int> kinds, bool usable = true) {
    return CommonSpriteMaster(id, id, "n" + id, "", "", "", "", category, std::move(kinds), usable, false, false, "v" + id, "common_sprite",
                              Platform::Color(), false);
}

// The voice has a non-empty default because Check refuses a named kind without one; a test that
// wants that refusal passes an empty string.
CommonSpriteSubCategoryMaster Kind(int id, std::string voice = "k.ogg") {
    return CommonSpriteSubCategoryMaster(id, "k" + std::to_string(id), "", "", "", "", "", std::move(voice), "", {}, {});
}

// A picture may carry several kinds, so this looks through the whole list: "both" answers true for
// FRUIT and for SWEET.
bool Has(const CommonSpriteMaster* p, int kind) {
    const auto& ids = p->SpriteSubCategoryIds();
    return std::find(ids.begin(), ids.end(), kind) != ids.end();
}

// A set forgets order and repeats. Two pools therefore compare equal in whatever order they were
// built, and a set smaller than the list it came from shows that a picture was in it twice.
std::set<std::string> Ids(const Pictures& pictures) {
    std::set<std::string> out;
    for (const CommonSpriteMaster* p : pictures) out.insert(p->CommonSpriteId());
    return out;
}

// Fruit 2, 3, 9, 10, 11, 100 (ids that sort apart as text and as numbers), "both" a fruit that is a sweet
// too, a fruit the works may not draw; vegetables v0 to v3 and one of no category; sweets s0 to s2.
class FoodDrawTest : public ::testing::Test {
protected:
    // The totals matter to the refusal messages below: seven usable fruits with "both" among them,
    // four vegetables that may be wrong pictures, and three sweets besides "both". Adding a
    // picture here changes the numbers those messages quote.
    void SetUp() override {
        for (const char* id : {"2", "3", "9", "10", "11", "100"}) catalogue.push_back(Picture(id, 1, {FRUIT}));
        catalogue.push_back(Picture("both", 1, {FRUIT, SWEET}));
        catalogue.push_back(Picture("unusable", 1, {FRUIT}, false));
        for (int i = 0; i < 4; ++i) catalogue.push_back(Picture("v" + std::to_string(i), 2, {VEGETABLE}));
        catalogue.push_back(Picture("independent", -1, {VEGETABLE}));
        for (int i = 0; i < 3; ++i) catalogue.push_back(Picture("s" + std::to_string(i), 3, {SWEET}));
        kinds = {Kind(FRUIT), Kind(VEGETABLE), Kind(SWEET)};
        // SetUp runs before each test of the fixture, so each starts from the same random sequence
        // and a failing round can be repeated.
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(11);
    }

    // Returns the message of the refusal, or an empty string when Check takes the rows. A good row
    // with task id 1 stands in front of the tested one, so a message that names task 2 proves that
    // Check found the faulty row and did not just blame the first. Another type of exception is
    // not caught and fails the test.
    std::string Refusal(const WorkSelectFood1Master& row, const Needs& needs = {}) {
        try {
            const std::vector<WorkSelectFood1Master> rows{WorkSelectFood1Master(1, {3}, {1}, {FRUIT}, {VEGETABLE}), row};
            Check("Master/t", rows, kinds, catalogue, needs);
        } catch (const Platform::InvalidOperationException& e) {
            return e.what();
        }
        return {};
    }

    // The draw keeps the scene's questions in the running engine.
    Platform::Engine engine;
    std::vector<CommonSpriteMaster> catalogue;
    std::vector<CommonSpriteSubCategoryMaster> kinds;
};

TEST_F(FoodDrawTest, ThePoolsKeepEveryPictureOfTheNamedKindOutOfTheWrongOnes) {
    struct Case {
        int named;
        std::vector<int> others;
        std::set<std::string> wanted, wrong;
    };
    // In the second case fruit is both the named kind and one of the others, and the wrong pool
    // must still hold vegetables alone. In the third, "both" is a fruit and fruit is among the
    // others, yet it stays out of the wrong pool because it is a sweet as well.
    const std::vector<Case> cases{
        // "both" is a sweet too: still no wrong picture when fruit is named.
        {FRUIT, {SWEET}, {"2", "3", "9", "10", "11", "100", "both"}, {"s0", "s1", "s2"}},
        {FRUIT, {FRUIT, VEGETABLE}, {"2", "3", "9", "10", "11", "100", "both"}, {"v0", "v1", "v2", "v3"}},
        // Named sweets, "both" is wanted; no picture without a category is ever a wrong one.
        {SWEET, {FRUIT, VEGETABLE}, {"both", "s0", "s1", "s2"}, {"2", "3", "9", "10", "11", "100", "v0", "v1", "v2", "v3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        EXPECT_EQ(Ids(WantedPool(catalogue, c.named)), c.wanted);
        EXPECT_EQ(Ids(DistractorPool(catalogue, c.others, c.named)), c.wrong);
    }
}

TEST_F(FoodDrawTest, ATaskShowsItsCountsAndJudgesOnlyThePicturesOfTheNamedKindRight) {
    struct Case {
        int total, wanted;
        std::vector<int> others;
    };
    // The last two cases sit on the edges. Four of four leaves no room for a wrong picture. Ten
    // with seven wanted uses up the catalogue: all seven fruits, and the three sweets that are
    // left once "both" counts as a fruit.
    for (const Case& c : {Case{3, 1, {SWEET}}, Case{6, 3, {SWEET, VEGETABLE}}, Case{4, 4, {SWEET}}, Case{10, 7, {FRUIT, SWEET}}}) {
        const WorkSelectFood1Master row(5, {c.total}, {c.wanted}, {FRUIT}, c.others);
        // One draw could be right by luck, so each case is drawn twenty times from the running
        // random sequence.
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(testing::Message() << c.total << " of which " << c.wanted << ", round " << round);
            const Task task = Draw(row, kinds, catalogue);
            ASSERT_EQ(task.subCategory->PatternId(), FRUIT);
            // Fatal on purpose: the loop further down indexes the pictures up to the total and
            // would run past the end of a shorter list.
            ASSERT_EQ(task.pictures.size(), static_cast<size_t>(c.total));
            ASSERT_EQ(task.correct.size(), static_cast<size_t>(c.wanted));
            EXPECT_EQ(task.IsMultiple(), c.wanted > 1);
            // Text order differs from number order here. With all seven fruits wanted the list
            // must read 10, 100, 11, 2, 3, 9, both; sorted as numbers, 2 would come first.
            EXPECT_TRUE(std::is_sorted(task.correct.begin(), task.correct.end(),
                                       [](const CommonSpriteMaster* a, const CommonSpriteMaster* b) { return a->CommonSpriteId() < b->CommonSpriteId(); }))
                << "the wanted list is ordered by id as text";
            EXPECT_EQ(Ids(task.pictures).size(), task.pictures.size()) << "no picture twice";
            for (int i = 0; i < c.total; ++i) {
                const CommonSpriteMaster* p = task.pictures[static_cast<size_t>(i)];
                // Compares the task's own verdict with the picture's kinds at each position. A
                // fruit that slipped in as a wrong picture would have the kind but not the
                // verdict, and would fail here.
                EXPECT_EQ(task.IsWanted(i), Has(p, FRUIT)) << p->CommonSpriteId();
            }
            EXPECT_EQ(task.WantedIndices().size(), static_cast<size_t>(c.wanted));
        }
    }
}

TEST_F(FoodDrawTest, ARowNoScreenCouldPlayIsRefusedNamingTheTable) {
    struct Case {
        const char* what;
        WorkSelectFood1Master row;
        // Empty needs set no limit. The pair {std::nullopt, 6} leaves the layout unchecked and
        // limits the cards to six.
        Needs needs;
        const char* refusal;  // nullptr: taken
    };
    // Each refused row is meant to break one rule and keep the others. Seven cards with one wanted
    // need six others, and vegetables and sweets offer seven, so the row of six is what refuses
    // them. Counts are judged at their worst: with 3 or 5 pictures shown, 4 wanted fits five but
    // not three. Five sweets-and-fruit cards with one wanted need four others, and just three
    // sweets are no fruit.
    const std::vector<Case> cases{
        {"the same kinds named and among the others", {2, {6}, {2, 3}, {FRUIT, VEGETABLE}, {FRUIT, VEGETABLE, SWEET}}, {}, nullptr},
        {"no picture count", {2, {}, {1}, {FRUIT}, {VEGETABLE}}, {}, "no picture count"},
        {"no wanted count", {2, {3}, {}, {FRUIT}, {VEGETABLE}}, {}, "no count of wanted pictures"},
        {"no kind", {2, {3}, {1}, {}, {VEGETABLE}}, {}, "no kind to name"},
        {"nothing to find", {2, {3}, {0}, {FRUIT}, {VEGETABLE}}, {}, "wanted counts 0 to 0 do not fit 3 pictures"},
        {"more wanted than the fewest shown", {2, {3, 5}, {4}, {FRUIT}, {VEGETABLE}}, {}, "wanted counts 4 to 4 do not fit 3 pictures"},
        {"a kind without a row", {2, {3}, {1}, {FRUIT, 99}, {VEGETABLE}}, {}, "kind 99 has no row"},
        {"another kind without a row", {2, {3}, {1}, {FRUIT}, {98}}, {}, "other kind 98 has no row"},
        {"more wanted than the kind holds", {2, {8}, {8}, {FRUIT}, {VEGETABLE}}, {}, "kind 6 has 7 pictures and 4 of other kinds, fewer than 8 and 0"},
        // "both" is a fruit: it leaves three sweets for the others.
        {"more others than the other kinds hold", {2, {5}, {1}, {FRUIT}, {SWEET}}, {}, "kind 6 has 7 pictures and 3 of other kinds, fewer than 1 and 4"},
        {"more cards than the row", {2, {7}, {1}, {FRUIT}, {VEGETABLE, SWEET}}, {std::nullopt, 6}, "7 cards, the row holds 6"},
        {"as many cards as the row", {2, {6}, {1}, {FRUIT}, {VEGETABLE, SWEET}}, {std::nullopt, 6}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = Refusal(c.row, c.needs);
        // A taken row must give an empty message; the checks of the wording below would make no
        // sense for it.
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the message begins with the table and the task.
        EXPECT_EQ(refusal.rfind("Master/t task 2: ", 0), 0u) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
    // Kind 17 gets a row with a name but an empty voice. The catalogue has no picture of that kind
    // either, yet the message expected is the one about the missing voice.
    kinds.push_back(Kind(VEGETABLE + 10, ""));
    EXPECT_NE(Refusal({2, {3}, {1}, {VEGETABLE + 10}, {VEGETABLE}}).find("kind 17 has no name to show and say"), std::string::npos)
        << "a kind without its voice would leave the title's name unspoken";
}

// Twelve pictures of each kind keep supply from being the reason for a refusal: 11 cards with one
// wanted need ten others, and twelve are there. That leaves the layout as the deciding limit.
TEST(FoodRows, ALayoutMustExistForEveryCountTheTapBoardShows) {
    // A scope object, so it has to live until the last Check of the test has run.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    std::vector<CommonSpriteMaster> catalogue;
    for (int i = 0; i < 12; ++i) catalogue.push_back(Picture("f" + std::to_string(i), 1, {FRUIT}));
    for (int i = 0; i < 12; ++i) catalogue.push_back(Picture("v" + std::to_string(i), 2, {VEGETABLE}));
    const std::vector<CommonSpriteSubCategoryMaster> kinds{Kind(FRUIT), Kind(VEGETABLE)};
    // Five by two gives ten places. The counts 10 and 11 stand on either side of that limit, which
    // pins it exactly.
    const Needs within5x2{ColumnRowData(5, 2), std::nullopt};
    for (const auto& [count, refused] : {std::pair{10, false}, std::pair{11, true}}) {
        const std::vector<WorkSelectFood1Master> rows{WorkSelectFood1Master(3, {count}, {1}, {FRUIT}, {VEGETABLE})};
        if (refused) {
            EXPECT_THROW(Check("Master/t", rows, kinds, catalogue, within5x2), Platform::InvalidOperationException) << count;
        } else {
            EXPECT_NO_THROW(Check("Master/t", rows, kinds, catalogue, within5x2)) << count;
        }
    }
}

// --- the shipped rows ---------------------------------------------------------------------------------------

// Every task id the missions play has a row that the screen's check takes, and everything a task can
// say has words: the title's voices with each kind named, the kind's name and every picture's name.
template <class Controller>
void ExpectShippedTasksPlayable(const std::string& workId) {
    SCOPED_TRACE(workId);
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped(workId);
    // The screen is built from the template the shipped row names, because its Needs are the
    // limits the rows are checked against. A changed template is thus tested together with the
    // tables.
    Controller* screen = b.Make<Controller>(shipped.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const auto& rows = CommonSpriteSubCategoryMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    const auto& tasks = WorkSelectFood1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
    // Fatal, since the loops below take for granted that the tables are sound.
    ASSERT_NO_THROW(Check(shipped.Row().TablePath("tasks"), tasks->All(), rows->All(), CommonSpriteMasterTable::All(), screen->Needs()));
    // The set folds repeated ids together, so the count of 1 below says that a task id is present,
    // not that just one row has it.
    std::set<int> ids;
    for (const WorkSelectFood1Master& row : tasks->All()) ids.insert(row.TaskId());
    for (int task = 1; task <= 50; ++task) EXPECT_EQ(ids.count(task), 1u) << "task " << task;
    for (const WorkSelectFood1Master& row : tasks->All())
        for (int id : row.CorrectSubCategoryIds()) {
            const auto kind = std::find_if(rows->All().begin(), rows->All().end(), [id](const CommonSpriteSubCategoryMaster& k) { return k.PatternId() == id; });
            ASSERT_NE(kind, rows->All().end());
            // Both title forms are tried for each kind a row can name, whichever of them its
            // counts would lead to, so a later change of counts cannot reach a form without words.
            for (const char* form : {"one", "many"})
                for (const std::string& voice : shipped.Title({NameValue(*kind)}, form).voices) EXPECT_TRUE(TestSupport::Spoken(voice)) << form << " " << voice;
            // Joins both pools in full instead of drawing a task. A draw would show a few of the
            // pictures; the pools hold all that this row could show with this kind named.
            Pictures said = WantedPool(CommonSpriteMasterTable::All(), id);
            const Pictures others = DistractorPool(CommonSpriteMasterTable::All(), row.IncorrectSubCategoryIds(), id);
            said.insert(said.end(), others.begin(), others.end());
            for (const CommonSpriteMaster* p : said) EXPECT_TRUE(TestSupport::Spoken(p->VoiceFileName())) << p->CommonSpriteId() << " " << p->VoiceFileName();
        }
}

// A fatal check in the helper leaves just the helper, so the second work is still examined when
// the first one fails.
TEST(FoodContent, EveryTaskOfBothWorksIsPlayableAndSaysOnlyVoicesThatHaveWords) {
    ExpectShippedTasksPlayable<SelectFood1::SelectFood1Controller>("select_food_1");
    ExpectShippedTasksPlayable<SelectFood2::SelectFood2Controller>("select_food_2");
}

// --- the screens --------------------------------------------------------------------------------------------

int Named(const AdditionCoreTest::Board& b, const Task& task) {
    // A fatal assertion needs a function that returns void, so this one records the failure and
    // the kind is returned all the same.
    EXPECT_NE(b.host.title.text.find(task.subCategory->Name()), std::string::npos) << b.host.title.text;
    return task.subCategory->PatternId();
}

TEST(FoodScreens, TheTapBoardNamesTheKindInItsFormAndEndsOnlyWithTheLastPictureOfIt) {
    const TestSupport::ShippedWorkRow shipped("select_food_1");
    // Task 1: one of three; task 11: two of four.
    for (const int taskId : {1, 11}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        auto* work = TestSupport::SetUpShippedTask<SelectFood1::SelectFood1Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        const Task& task = work->Drawn();
        const int kind = Named(b, task);
        // The form follows the drawn task: one wanted picture gives "one", as in task 1, and more
        // give "many", as in task 11.
        const WorkTitle expected = shipped.Title({NameValue(*task.subCategory)}, task.IsMultiple() ? "many" : "one");
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
        EXPECT_EQ(SelectFoodFinders::Shown(b.root, "Choices").size(), task.pictures.size());

        const auto right = SelectFoodFinders::Taps(b.root, kind, true);
        const auto wrong = SelectFoodFinders::Taps(b.root, kind, false);
        ASSERT_EQ(right.size(), task.correct.size());
        // The finder hands out a single wrong picture even when several are on screen; task 1
        // shows two.
        ASSERT_EQ(wrong.size(), 1u);
        b.Tap(wrong[0]);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "a wrong picture is one miss";
        EXPECT_FALSE(wrong[0]->Find("Checkmark")->ActiveInHierarchy());
        // Leaves out the last right picture, since tapping that one ends the task. With one wanted
        // picture the loop does not run at all. Each picture is tapped twice to show that a repeat
        // neither unchecks it nor counts as an answer.
        for (size_t i = 0; i + 1 < right.size(); ++i) {
            b.Tap(right[i]);
            b.Tap(right[i]);
            EXPECT_TRUE(right[i]->Find("Checkmark")->ActiveInHierarchy());
        }
        EXPECT_EQ(b.host.Rights(), 0) << "a found picture tapped again ends nothing";
        b.Tap(right.back());
        // The right answer is reported some time after the tap, so the engine runs until it
        // arrives or the limit is reached.
        b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 200'000);
        // Comparing the whole list also proves that the repeated taps added no entry of their own.
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

TEST(FoodScreens, TheDragBoardHasAPlacePerWantedCardAndEndsWhenAllArePlaced) {
    const TestSupport::ShippedWorkRow shipped("select_food_2");
    // Task 1 shows the hand; task 41: two or three places among six cards.
    for (const int taskId : {1, 41}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        // Created before the screen is set up, so it is already counting when the first card is
        // dropped. This test reads its misses here and takes just the right answer from the host.
        TestSupport::MissRecorder misses;
        auto* work = TestSupport::SetUpShippedTask<SelectFood2::SelectFood2Controller>(b, shipped, taskId);
        ASSERT_NE(work, nullptr);
        const Task& task = work->Drawn();
        const int kind = Named(b, task);
        EXPECT_EQ(b.host.title.text, shipped.Title({NameValue(*task.subCategory)}, task.IsMultiple() ? "many" : "one").text);
        // One place for each wanted card, while the cards include the wrong ones too.
        EXPECT_EQ(SelectFoodFinders::Shown(b.root, "Places").size(), task.correct.size());
        EXPECT_EQ(SelectFoodFinders::Shown(b.root, "Cards").size(), task.pictures.size());
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), taskId == 1) << "the hand shows on task 1 only";

        const auto wrong = SelectFoodFinders::Drags(b.root, kind, false);
        ASSERT_EQ(wrong.size(), 1u);
        Platform::UITestInput::DragTo(wrong[0].first, wrong[0].second, 20);
        // Gives the wrong card time to finish its answer before the right moves are looked up on
        // the same board.
        b.engine.Step(60);
        EXPECT_EQ(misses.count, 1) << "another card on a place is one miss";
        const auto right = SelectFoodFinders::Drags(b.root, kind, true);
        ASSERT_EQ(right.size(), task.correct.size());
        for (size_t i = 0; i < right.size(); ++i) {
            // Checked ahead of each drag, so it also covers the moment when a single card is still
            // missing.
            EXPECT_EQ(b.host.Rights(), 0) << "the task is open until the last card is placed";
            Platform::UITestInput::DragTo(right[i].first, right[i].second, 20);
            b.engine.Step(60);
            auto* collider = right[i].first->GetComponent<Platform::Collider2D>();
            ASSERT_NE(collider, nullptr);
            // The collider sits on the card node itself. Were it still enabled, a placed card
            // could be picked up again and its place emptied.
            EXPECT_FALSE(collider->Enabled()) << "a placed card cannot be dragged again";
        }
        b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 200'000);
        EXPECT_EQ(b.host.Rights(), 1);
        // Still the one miss from the wrong card: none of the right drags added another.
        EXPECT_EQ(misses.count, 1);
    }
}

}  // namespace
}  // namespace MyProject::SelectFood
