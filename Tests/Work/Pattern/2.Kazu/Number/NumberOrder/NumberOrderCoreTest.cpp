// The order cores and the rows of the works on them: what a task row becomes, the load checks, and the
// two core screens driven through the event system (cards dragged onto slots).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/Master/Generated/WorkNumberOrderTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberOrder1CoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder2Core/NumberOrder2CoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred2/NumberHundred2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder1/NumberOrder1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder2/NumberOrder2Controller.h"
#include "Platform/Physics/Rigidbody2D.h"
#include <cmath>
#include <glm/geometric.hpp>

namespace {

using namespace MyProject;
namespace Rows = NumberOrderRows;
using NumberOrder1Core::NumberOrder1CoreController;
using NumberOrder1Core::NumberPanel;
using NumberOrder2Core::NumberOrder2CoreController;

void Seed(uint64_t seed) {
    Sorvel::RandomUtils::InitState(static_cast<int>(seed));
    Sorvel::EnumerableExtensionMethods::Random() = Sorvel::SequenceRandom(seed);
}

TEST(NumberOrderRows, TheTenInARowBlanksTwoDistinctPlacesNeverThePreviousPairAgain) {
    const std::vector<int> numbers = Rows::Steps(41, 1, 10);
    std::set<std::vector<int>> seen;
    for (uint64_t k = 1; k <= 40; ++k) {
        Seed(k);
        seen.insert(Rows::HundredGaps(numbers, {3, 7}, {}));
        // After 43 then 47 the draw repeats until the other order comes out.
        EXPECT_EQ(Rows::HundredGaps(numbers, {3, 7}, {43, 47}), (std::vector<int>{47, 43}));
        // A place given twice is still one place: the two blanks always differ.
        const std::vector<int> pair = Rows::HundredGaps(numbers, {5, 5, 5, 9}, {});
        EXPECT_NE(pair[0], pair[1]);
    }
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{43, 47}, {47, 43}}));
    EXPECT_THROW(Rows::HundredGaps(numbers, {4, 4}, {}), Platform::InvalidOperationException);
}

// The window never ends on the last member of a longer sequence; five members give the one window.
TEST(NumberOrderRows, TheWindowOfFiveStopsShortOfTheLastMember) {
    struct Case {
        std::vector<int> numbers;
        std::set<int> firsts;
    };
    for (const Case& c : {Case{{2, 4, 6, 8, 10, 12, 14}, {2, 4}}, Case{{5, 10, 15, 20, 25}, {5}}}) {
        std::set<int> firsts;
        for (uint64_t k = 1; k <= 200; ++k) {
            Seed(k);
            const std::vector<int> window = Rows::WindowOfFive(c.numbers);
            ASSERT_EQ(window.size(), 5u);
            const auto at = std::find(c.numbers.begin(), c.numbers.end(), window[0]);
            EXPECT_TRUE(std::equal(window.begin(), window.end(), at)) << "not neighbours";
            firsts.insert(window[0]);
        }
        EXPECT_EQ(firsts, c.firsts);
    }
}

TEST(NumberOrderRows, SkipBlanksAreMembersAndWrongCardsComeFromTheGapsInside) {
    const std::vector<int> fives = Rows::Steps(5, 5, 8);
    for (uint64_t k = 1; k <= 30; ++k) {
        Seed(k);
        const Rows::SkipGaps gaps = Rows::DrawSkipGaps(fives, 3);
        ASSERT_EQ(gaps.blanks.size(), 2u);
        EXPECT_NE(gaps.blanks[0], gaps.blanks[1]);
        for (int n : gaps.blanks) EXPECT_EQ(n % 5, 0) << n;
        ASSERT_EQ(gaps.wrong.size(), 3u);
        EXPECT_EQ(std::set<int>(gaps.wrong.begin(), gaps.wrong.end()).size(), 3u);
        for (int n : gaps.wrong) EXPECT_TRUE(n > 5 && n < 40 && n % 5 != 0) << n;
    }
    // More wrong cards asked than there are gaps: all of the gaps.
    EXPECT_EQ(Rows::DrawSkipGaps(Rows::Steps(2, 2, 10), 12).wrong.size(), 9u);
    EXPECT_TRUE(Rows::DrawSkipGaps(Rows::Steps(1, 1, 10), 2).wrong.empty());
}

TEST(NumberOrderRows, RefusesRowsTheScreensCannotPlay) {
    struct Case {
        std::function<void()> check;
        const char* message;
    };
    using H1 = WorkNumberHundred1Master;
    using H2 = WorkNumberHundred2Master;
    using H3 = WorkNumberHundred3Master;
    using S2 = WorkNumberSkip2Master;
    using S3 = WorkNumberSkip3Master;
    using O1 = WorkNumberOrder1Master;
    using O2 = WorkTaskChoiceCountPatternMaster;
    auto one = [](auto row, auto... rest) {
        return [row, rest...] {
            const std::vector<decltype(row)> rows{row};
            Rows::Check("Master/t", rows, rest...);
        };
    };
    for (const Case& c : std::vector<Case>{
             {one(H1(1, 41, {3, 7}), 10), nullptr},
             {one(H1(2, 91, {1, 10}), 10), nullptr},
             {one(H1(3, 92, {1, 2}), 10), "Master/t: task 3 shows 101, outside 0 to 100"},
             {one(H1(4, 1, {3, 3}), 10), "Master/t: task 4 has fewer than two distinct places to blank"},
             {one(H1(5, 1, {0, 4}), 10), "Master/t: task 5 blanks place 0, outside 1 to 10"},
             {one(H1(6, 1, {2, 4}), 8), "Master/t: a row of ten needs ten slots, the screen has 8"},
             {one(S2(1, Rows::Steps(2, 2, 10), 3), 10), nullptr},
             {one(S2(2, Rows::Steps(2, 2, 7), 1), 10), "Master/t: task 2 has 7 numbers for 10 slots"},
             {one(S2(3, {2, 4, 6, 8, 8, 10, 12, 14, 16, 18}, 1), 10), "Master/t: task 3 has a sequence that does not rise at 8"},
             {one(S2(4, Rows::Steps(20, 10, 10), 1), 10), "Master/t: task 4 shows 110, outside 0 to 100"},
             {one(S3(1, {3, 6, 9, 12, 15}), false), nullptr},
             {one(S3(2, {2, 4, 6, 8}), false), "Master/t: task 2 has 4 numbers, fewer than five"},
             {one(S3(3, {0, 2, 4, 6, 8}), false), nullptr},
             // The keypad cannot take 0, and 0 may be the blank.
             {one(S3(4, {0, 2, 4, 6, 8}), true), "Master/t: task 4 shows 0, outside 1 to 100"},
             {one(H3(1, 91, 6, true)), nullptr},
             {one(H3(2, 92, 6, false)), "Master/t: task 2 shows 101, outside 0 to 100"},
             {one(H3(3, 1, 0, false)), "Master/t: task 3 has no first number (width 0)"},
             {one(H2(1, {1, 83}, 18), 18), nullptr},
             {one(H2(2, {1}, 19), 18), "Master/t: task 2 flies 19 balloons, not 2 to 18"},
             {one(H2(3, {90}, 12), 18), "Master/t: task 3 shows 101, outside 0 to 100"},
             {one(O1(1, {5}, 3), 5), nullptr},
             {one(O1(2, {20}, -2), 5), nullptr},
             {one(O1(3, {8}, -2), 5), "Master/t: task 3 shows 0, outside 1 to 100"},
             {one(O1(4, {5}, 0), 5), "Master/t: task 4 has a step of 0"},
             {one(O1(5, {5}, 1), 4), "Master/t: the screen colours five panels with 4 colours"},
             {one(O2(1, 4, {1, 2, 3, 4, 5}), 6), nullptr},
             {one(O2(2, 1, {1, 2}), 6), "Master/t: task 2 shows 1 cards, too few to be out of order"},
             {one(O2(3, 4, {1, 2, 2, 3}), 6), "Master/t: task 3 draws 4 cards from 3 different numbers"},
             {one(O2(4, 7, {1, 2, 3, 4, 5, 6, 7}), 6), "Master/t: task 4 shows 7 cards, more than the 6 colours"},
         }) {
        TestSupport::ExpectRefusal(c.check, c.message);
    }
}

template <class Row>
std::vector<Row> ShippedTable(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

TEST(NumberOrderContent, EveryCoreWorkShipsFiftyTasksItsScreenCanPlay) {
    Platform::Engine engine;
    const auto path = [](const char* work) { return TestSupport::ShippedWorkRow(work).Row().TablePath("tasks"); };
    const auto hundred1 = ShippedTable<WorkNumberHundred1Master>(path("number_hundred_1"));
    const auto hundred3 = ShippedTable<WorkNumberHundred3Master>(path("number_hundred_3"));
    const auto skip2 = ShippedTable<WorkNumberSkip2Master>(path("number_skip_2"));
    const auto skip3 = ShippedTable<WorkNumberSkip3Master>(path("number_skip_3"));
    for (size_t n : {hundred1.size(), hundred3.size(), skip2.size(), skip3.size()}) EXPECT_EQ(n, 50u);
    EXPECT_NO_THROW(Rows::Check("hundred_1", hundred1, 10));
    EXPECT_NO_THROW(Rows::Check("hundred_3", hundred3));
    EXPECT_NO_THROW(Rows::Check("skip_2", skip2, 10));
    EXPECT_NO_THROW(Rows::Check("skip_3", skip3, false));
}

// The core screens on their shipped templates, cards dragged through the event system.
class OrderCoreBoard : public ::testing::Test {
protected:
    // A card's wrong drop counts through the host running in the engine.
    OrderCoreBoard() { WorkMiss::Enter(board.host); }
    ~OrderCoreBoard() override { WorkMiss::Leave(board.host); }
    WorkMixPatternSetupData Setup(int taskId) {
        return WorkMixPatternSetupData(&board.host, WorkId("number_order_core"), MissionNumber(1), taskId, 1, false, taskId == 1);
    }
    template <class Core>
    Core* Make(const char* templatePath) {
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(templatePath);
        board.root = Platform::Instantiate(*asset);
        return board.root->Find("Core")->GetComponent<Core>();
    }
    DraggableNumberCard* CardShowing(const std::vector<DraggableNumberCard*>& cards, int n) {
        for (DraggableNumberCard* c : cards)
            if (c->Number() == n) return c;
        return nullptr;
    }
    // A drag and the frames until its answer routine (if any) has ended.
    void Drop(DraggableNumberCard* card, NumberPanel* panel) {
        Platform::UITestInput::DragTo(card->GetNode(), panel->GetNode()->Find("Hide"), 10);
        board.engine.Step(40);
        board.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    }
    void Start(Platform::Task<>& setup) { board.Await(setup); board.Seconds(1.0f); }
    bool HintShown() { return board.root->GetComponentInChildren<DragTutorial>(true)->IsPlaying(); }

    AdditionCoreTest::Board board;
};

// Ten from 41 with 43 and 47 blank and no wrong cards: two cards; a card is refused on the other blank
// (a miss, the card back home), any order goes, and the last blank filled answers once.
TEST_F(OrderCoreBoard, FillTheGapsTakesTheBlanksInAnyOrderAndRefusesACardOnAnotherBlank) {
    for (bool secondFirst : {false, true}) {
        SCOPED_TRACE(secondFirst);
        Seed(secondFirst ? 7 : 3);
        auto* core = Make<NumberOrder1CoreController>("Work/Common/NumberOrder/NumberOrder1Core");
        board.host.answers.clear();
        auto setup = core->SetupAsync(Setup(2), Rows::Steps(41, 1, 10), {43, 47}, {});
        Start(setup);
        const auto& cards = core->Cards();
        ASSERT_EQ(cards.size(), 2u);
        std::vector<NumberPanel*> panels;
        for (const auto& p : core->Panels()) panels.push_back(p.Get());
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(panels[i]->Number(), 41 + i);
            EXPECT_EQ(panels[i]->IsHide(), i == 2 || i == 6) << i;
        }
        EXPECT_FALSE(HintShown()) << "the hint is for task 1 only";
        const glm::vec3 home = CardShowing(cards, 43)->GetNode()->Position();
        Drop(CardShowing(cards, 43), panels[6]);
        EXPECT_EQ(board.host.Misses(), 1);
        board.Seconds(1.0f);
        EXPECT_LT(glm::distance(CardShowing(cards, 43)->GetNode()->Position(), home), 0.05f) << "a refused card goes back home";
        Drop(CardShowing(cards, secondFirst ? 47 : 43), panels[secondFirst ? 6 : 2]);
        EXPECT_EQ(board.host.Rights(), 0);
        Drop(CardShowing(cards, secondFirst ? 43 : 47), panels[secondFirst ? 2 : 6]);
        board.Seconds(2.0f);
        EXPECT_EQ(board.host.Rights(), 1);
        EXPECT_EQ(board.host.Misses(), 1);
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        Platform::DestroyImmediate(board.root);
    }
}

// A skip sequence with wrong cards: every wrong card is refused on every blank, and the task ends with
// them still lying in the card row.
TEST_F(OrderCoreBoard, WrongCardsFitNoBlankAndStayInTheRow) {
    Seed(11);
    auto* core = Make<NumberOrder1CoreController>("Work/Common/NumberOrder/NumberOrder1Core");
    auto setup = core->SetupAsync(Setup(1), Rows::Steps(5, 5, 10), {15, 30}, {7, 22, 38});
    Start(setup);
    EXPECT_TRUE(HintShown());
    const auto& cards = core->Cards();
    ASSERT_EQ(cards.size(), 5u);
    NumberPanel* blanks[] = {core->Panels()[2].Get(), core->Panels()[5].Get()};
    int misses = 0;
    for (int wrong : {7, 22, 38})
        for (NumberPanel* blank : blanks) {
            Drop(CardShowing(cards, wrong), blank);
            EXPECT_EQ(board.host.Misses(), ++misses) << wrong << " on " << blank->Number();
        }
    Drop(CardShowing(cards, 30), blanks[1]);
    Drop(CardShowing(cards, 15), blanks[0]);
    board.Seconds(2.0f);
    EXPECT_EQ(board.host.Rights(), 1);
    for (int wrong : {7, 22, 38}) EXPECT_LT(CardShowing(cards, wrong)->GetNode()->Position().y, -1.0f) << wrong << " left its row";
}

// Ascending 3 to 7: slots want 3 to 7, "ちいさい" on the left; descending: 7 to 3, "おおきい" on the
// left. Every card must be dragged, even one dealt on its place; the fifth answers.
TEST_F(OrderCoreBoard, OrderThemAllAsksTheOrderItNamesAndEndsOnTheLastCard) {
    struct Case {
        bool isLarge;
        std::vector<int> slots;
        const char* left;
        const char* voice;
    };
    for (const Case& c : {Case{false, {3, 4, 5, 6, 7}, "ちいさい", "work_header/203_work_header.ogg"},
                          Case{true, {7, 6, 5, 4, 3}, "おおきい", "work_header/202_work_header.ogg"}}) {
        SCOPED_TRACE(c.isLarge);
        Seed(5);
        board.host.answers.clear();
        auto* core = Make<NumberOrder2CoreController>("Work/Common/NumberOrder/NumberOrder2Core");
        auto setup = core->SetupAsync(Setup(3), Rows::Steps(3, 1, 5), c.isLarge, c.isLarge);
        Start(setup);
        EXPECT_EQ(HintShown(), c.isLarge) << "the hint shows when the caller asks";
        std::vector<int> slots;
        for (NumberPanel* p : core->Panels()) slots.push_back(p->Number());
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(board.root->Find("Core/LeftLabel")->GetComponent<Platform::TextMesh>()->text(), c.left);
        EXPECT_EQ(board.host.title.voiceFileNames, std::vector<std::string>{c.voice});
        const auto& cards = core->Cards();
        Drop(CardShowing(cards, c.slots[1]), core->Panels()[0]);
        EXPECT_EQ(board.host.Misses(), 1);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(board.host.Rights(), 0) << "answered before the last card";
            Drop(CardShowing(cards, c.slots[i]), core->Panels()[i]);
        }
        board.Seconds(2.0f);
        EXPECT_EQ(board.host.Rights(), 1);
        Platform::DestroyImmediate(board.root);
    }
}

}  // namespace

namespace {

// The balloons on their shipped template: they fly at their own speed, bounce off the walls without
// leaving them, and are taken from the smallest up; a taken one stops, a second tap on it is no miss.
TEST_F(OrderCoreBoard, BalloonsBounceInsideTheWallsAndAreTakenFromTheSmallestUp) {
    Seed(21);
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/Common/NumberOrder/NumberHundred2");
    board.root = Platform::Instantiate(*asset);
    auto* screen = board.root->GetComponent<NumberHundred2::NumberHundred2Controller>();
    TestSupport::ShippedWorkRow work("number_hundred_2");
    // Task 46: eighteen balloons, the most the grid and the colours allow.
    auto setup = screen->SetupAsync(work.Attach(Setup(46)));
    Start(setup);
    auto play = screen->OnAfterPlayInAsync();
    std::vector<NumberHundred2::NumberBalloon*> balloons = screen->Balloons();
    ASSERT_EQ(balloons.size(), 18u);
    std::vector<glm::vec2> starts;
    for (auto* b : balloons) starts.push_back(b->GetNode()->GetComponent<Platform::Rigidbody2D>()->velocity());
    bool turned = false;
    // A sample may fall just after a bounce inside the last physics step, before the mover sets the
    // speed again on the next: most samples are exact.
    int samples = 0, exact = 0;
    for (int second = 0; second < 12; ++second) {
        board.Seconds(1.0f);
        for (size_t i = 0; i < balloons.size(); ++i) {
            const glm::vec3 at = balloons[i]->GetNode()->Position();
            ASSERT_TRUE(std::abs(at.x) < 9.0f && at.y > -4.0f && at.y < 4.1f) << "balloon " << i << " left the walls at " << at.x << ", " << at.y;
            const glm::vec2 v = balloons[i]->GetNode()->GetComponent<Platform::Rigidbody2D>()->velocity();
            const float speed = balloons[i]->Mover()->Speed();
            ++samples;
            exact += std::abs(glm::length(v) - speed) < 0.01f;
            turned = turned || glm::dot(glm::normalize(v), glm::normalize(starts[i])) < 0.9f;
        }
    }
    EXPECT_TRUE(turned) << "no balloon bounced in twelve seconds";
    EXPECT_GT(exact, samples * 8 / 10) << exact << " of " << samples << " samples at the balloon's speed";

    std::sort(balloons.begin(), balloons.end(), [](auto* a, auto* b) { return a->Number() < b->Number(); });
    for (size_t i = 1; i < balloons.size(); ++i) EXPECT_EQ(balloons[i]->Number(), balloons[i - 1]->Number() + 1);
    board.Tap(balloons[1]->GetNode());
    EXPECT_EQ(board.host.Misses(), 1);
    board.Tap(balloons[0]->GetNode());
    EXPECT_FALSE(balloons[0]->Mover()->IsPlaying());
    const glm::vec3 stopped = balloons[0]->GetNode()->Position();
    board.Seconds(1.0f);
    EXPECT_LT(glm::distance(stopped, balloons[0]->GetNode()->Position()), 0.01f) << "a taken balloon flies on";
    board.Tap(balloons[0]->GetNode());
    EXPECT_EQ(board.host.Misses(), 1) << "tapping a taken balloon is a miss";
    for (size_t i = 1; i < balloons.size(); ++i) board.Tap(balloons[i]->GetNode());
    board.Seconds(2.0f);
    EXPECT_EQ(board.host.Rights(), 1);
}

// The next task is made and slides in while the last one's taken balloons still stand in the same
// cells: none of its balloons is pushed before it flies, and none leaves its walls after.
TEST_F(OrderCoreBoard, BalloonsOfTheNextTaskTakeNoPushFromTheLastTasksBalloons) {
    Seed(5);
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/Common/NumberOrder/NumberHundred2");
    TestSupport::ShippedWorkRow work("number_hundred_2");
    // Eighteen balloons each: every cell of the start grid is taken twice over.
    Platform::Node* last = Platform::Instantiate(*asset);
    auto* lastScreen = last->GetComponent<NumberHundred2::NumberHundred2Controller>();
    auto lastSetup = lastScreen->SetupAsync(work.Attach(Setup(46)));
    Start(lastSetup);
    auto lastPlay = lastScreen->OnAfterPlayInAsync();
    board.Seconds(0.3f);
    for (auto* b : lastScreen->Balloons()) b->Stop();

    board.root = Platform::Instantiate(*asset);
    auto* screen = board.root->GetComponent<NumberHundred2::NumberHundred2Controller>();
    auto setup = screen->SetupAsync(work.Attach(Setup(46)));
    board.Await(setup);
    std::vector<glm::vec3> starts;
    for (auto* b : screen->Balloons()) starts.push_back(b->GetNode()->Position());
    board.Seconds(1.0f);
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_LT(glm::distance(starts[i], screen->Balloons()[i]->GetNode()->Position()), 0.01f) << "balloon " << i << " was pushed before it flew";
    Platform::DestroyImmediate(last);
    auto play = screen->OnAfterPlayInAsync();
    for (int second = 0; second < 6; ++second) {
        board.Seconds(1.0f);
        for (auto* b : screen->Balloons()) {
            const glm::vec3 at = b->GetNode()->Position();
            ASSERT_TRUE(std::abs(at.x) < 9.0f && at.y > -4.0f && at.y < 4.1f) << "balloon " << b->Number() << " left the walls at " << at.x << ", " << at.y;
        }
    }
}

}  // namespace

namespace {

// Sliding cards are judged by their numbers: equal numbers may stand either way round.
TEST(NumberOrder2, ARowIsInOrderWhenItsNumbersNeverFall) {
    struct Case {
        std::vector<int> byPlace;
        bool inOrder;
    };
    for (const Case& c : {Case{{1, 4, 5}, true}, Case{{3, 3, 7}, true}, Case{{2, 2, 2}, true}, Case{{1, 5, 4}, false}, Case{{7, 3, 3}, false}}) {
        EXPECT_EQ(NumberOrder::NumberOrder2::NumberOrder2Controller::IsInOrder(c.byPlace), c.inOrder) << c.byPlace[0] << c.byPlace[1] << c.byPlace[2];
    }
}

// The row of five on its shipped template and rows: the numbers a step apart, the step labels showing
// its size, and one of the last three asked, a different one each task until all three were asked.
TEST_F(OrderCoreBoard, TheRowOfFiveAsksEachOfItsLastThreePlacesInTurn) {
    TestSupport::ShippedWorkRow work("number_order_1");
    std::set<int> asked;
    for (int taskId : {46, 47, 48}) {
        SCOPED_TRACE(taskId);
        Seed(static_cast<uint64_t>(taskId));
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>("Work/Common/NumberOrder/NumberOrder1");
        board.root = Platform::Instantiate(*asset);
        auto* screen = board.root->GetComponent<NumberOrder::NumberOrder1::NumberOrder1Controller>();
        auto setup = screen->SetupAsync(work.Attach(Setup(taskId)));
        Start(setup);
        const std::vector<int>& numbers = screen->Numbers();
        ASSERT_EQ(numbers.size(), 5u);
        // Mission 10 falls by 10 from 60, 80 or 100.
        for (size_t i = 1; i < 5; ++i) EXPECT_EQ(numbers[i], numbers[i - 1] - 10);
        int labels = 0;
        for (auto* text : board.root->GetComponentsInChildren<Platform::TextMesh>(false))
            if (text->GetNode()->ActiveInHierarchy() && text->GetNode()->Name().rfind("StepSource", 0) == 0) {
                EXPECT_EQ(text->text(), "10");
                ++labels;
            }
        EXPECT_EQ(labels, 4);
        asked.insert(screen->HiddenIndex());
        Platform::DestroyImmediate(board.root);
    }
    EXPECT_EQ(asked, (std::set<int>{2, 3, 4}));
}

}  // namespace
