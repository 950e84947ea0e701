// The counting-by-groups screens headless at 960 x 540: panels of two, five or ten pictures dragged
// to make a number, and groups counted by their size. Frames go to $MYPROJECT_WORK_SHOTS.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberCountGroupFinders.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Master/Generated/WorkNumberCountByTwoTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/Common/NumberCountByTwoRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo1/NumberCountByTwo1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo2/NumberCountByTwo2Controller.h"

namespace {

using namespace MyProject;
using NumberCountByTwo::NumberCountByTwo1Controller;
using NumberCountByTwo::NumberCountByTwo2Controller;
using Make = WorkNumberCountByTwo1Master;
using HowMany = WorkNumberCountByTwo2Master;
namespace Finders = NumberCountGroupFinders;

// Rows with a null message are the ones to be accepted; the others name the refusal expected. Each
// runs in a table of its own, so a refusal can come only from that row.
TEST(NumberCountByTwoRows, RefusesTargetsTheCountNeverReachesAndSizesNoPanelShows) {
    struct MakeCase {
        Make row;
        const char* message;
    };
    for (const MakeCase& c : std::vector<MakeCase>{
             {Make(1, {2, 4, 10}, 2), nullptr},
             {Make(1, {50}, 10), nullptr},
             {Make(2, {7}, 2), "Master/t: task 2 asks 7, no multiple of 2"},
             {Make(3, {0}, 5), "Master/t: task 3 asks 0, no multiple of 5"},
             {Make(4, {30}, 5), "Master/t: task 4 asks 30, more than 5 panels of 5"},
             {Make(5, {6}, 3), "Master/t: task 5 groups by 3, not 2, 5 or 10"},
             {Make(6, {}, 2), "Master/t: task 6 has no target"},
         }) {
        const std::vector<Make> rows{c.row};
        // The last argument is the number of panels. Target 50 by tens needs exactly 5 and passes,
        // while 30 by fives needs 6 and is refused, so both sides of the limit are covered.
        TestSupport::ExpectRefusal([&] { NumberCountByTwo::Check("Master/t", rows, 5); }, c.message);
    }
    // The second argument lists numbers of groups and the third the group sizes. Ten groups fit
    // the ten places and eleven do not.
    struct HowManyCase {
        HowMany row;
        const char* message;
    };
    for (const HowManyCase& c : std::vector<HowManyCase>{
             {HowMany(1, {2, 10}, {2, 5, 10}), nullptr},
             {HowMany(2, {11}, {2}), "Master/t: task 2 lays 11 groups on 10 places"},
             {HowMany(3, {3}, {4}), "Master/t: task 3 groups by 4, not 2, 5 or 10"},
             {HowMany(4, {}, {2}), "Master/t: task 4 has no groups or no group size"},
         }) {
        const std::vector<HowMany> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberCountByTwo::Check("Master/t", rows, 10); }, c.message);
    }
    // 3 is outside the sizes 2, 5 and 10, so asking for its index must throw instead of giving
    // some other size's index.
    EXPECT_THROW(NumberCountByTwo::UnitIndex(3), Platform::ArgumentOutOfRangeException);
}

TEST(NumberCountByTwo, TheChoicesAreTheTotalAndTwoOtherMultiplesUpToFiveGroups) {
    struct Case {
        int total, unit;
        // The multiples allowed beside the total, from one group to five. For 15 by fives that
        // leaves 5, 10, 20 and 25; 14 by twos is already seven groups, so all of 2 to 10 stay
        // open.
        std::set<int> others;
    };
    for (const Case& c : {Case{15, 5, {5, 10, 20, 25}}, Case{14, 2, {2, 4, 6, 8, 10}}, Case{20, 10, {10, 30, 40, 50}}}) {
        // Repeated because the other two choices may differ from call to call, and one call could
        // miss a bad one.
        for (int k = 0; k < 20; ++k) {
            const std::vector<int> choices = NumberCountByTwo2Controller::Choices(c.total, c.unit);
            ASSERT_EQ(choices.size(), 3u);
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.total), 1);
            EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 3u);
            for (int n : choices)
                if (n != c.total) { EXPECT_TRUE(c.others.count(n)) << n << " for " << c.total; }
        }
    }
}

// Reads the JSON table straight from the resource root; the path comes without its extension.
// Binary mode hands the parser the bytes unchanged.
template <class Row>
std::vector<Row> ShippedTable(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

// The table paths come from the shipped work rows, so the test follows whichever tables the works
// really use. The limits, 5 panels and 10 places, are the ones the hand-made rows above are
// checked with.
TEST(NumberCountByTwoContent, BothWorksShipFiftyTasksTheirScreensCanPlay) {
    Platform::Engine engine;
    const std::string make = TestSupport::ShippedWorkRow("number_count_by_two_1").Row().TablePath("tasks");
    const std::string howMany = TestSupport::ShippedWorkRow("number_count_by_two_2").Row().TablePath("tasks");
    const auto makeRows = ShippedTable<Make>(make);
    const auto howManyRows = ShippedTable<HowMany>(howMany);
    EXPECT_EQ(makeRows.size(), 50u);
    EXPECT_EQ(howManyRows.size(), 50u);
    EXPECT_NO_THROW(NumberCountByTwo::Check(make, makeRows, 5));
    EXPECT_NO_THROW(NumberCountByTwo::Check(howMany, howManyRows, 10));
}

class CountByShot : public AdditionCoreTest::CoreShot {
protected:
    template <class Controller>
    Controller* SetUpTask(const char* workId, const char* templatePath, int taskId) {
        return SetUpShippedTask<Controller>(workId, templatePath, taskId, 5);
    }
    std::string Text(const std::string& path) { return board->root->Find(path)->GetComponent<Platform::TextBase>()->text(); }
    // The first 0.4 seconds give a release time to raise the tap block; waiting for the block to
    // lift straight away could end before it had begun. The wait is bounded, so a block that stays
    // shows up in the expectations that follow.
    void Settle() {
        board->Seconds(0.4f);
        board->engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 1'200);
    }
};

// Task 1 groups by 2: only the next panel can be dragged; a panel let go off the drop places glides
// back and counts nothing; each drop adds 2 and the drop that makes the target answers, no miss.
TEST_F(CountByShot, PanelsGoOneAfterTheOtherAndTheDropThatMakesTheTargetAnswers) {
    auto* screen = SetUpTask<NumberCountByTwo1Controller>("number_count_by_two_1", "Work/Common/NumberCountGroup/NumberCountByTwo1", 1);
    AdditionCoreTest::Board& b = *board;
    // The target is read from the screen because the task may ask either 4 or 6; the rest of the
    // test is written in terms of it, two drops for 4 and three for 6.
    const int target = screen->Target();
    ASSERT_TRUE(target == 4 || target == 6) << target;
    EXPECT_NE(b.host.title.text.find("」に  なるように\nゆびで  うごかしてね"), std::string::npos) << b.host.title.text;
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 4u);
    EXPECT_EQ(b.host.title.voiceFileNames[1], "work_header/194_work_header.ogg");
    // The number is padded to three digits: target 4 gives "number_basic/004_number_basic.ogg".
    EXPECT_EQ(b.host.title.voiceFileNames[2], "number_basic/" + std::string(target < 10 ? "00" : "0") + std::to_string(target) + "_number_basic.ogg");
    EXPECT_EQ(Text("Panels/Panel1/Count"), "2");
    EXPECT_TRUE(b.root->Find("Panels/Panel1/Layout2")->ActiveSelf());
    EXPECT_FALSE(b.root->Find("Panels/Panel1/Layout10")->ActiveSelf());
    EXPECT_EQ(Finders::DraggablePanel(b.root), b.root->Find("Panels/Panel1"));
    EXPECT_TRUE(b.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying());
    Write("NumberCountByTwo1.png");

    Platform::Node* first = b.root->Find("Panels/Panel1");
    const glm::vec3 home = first->Position();
    // Aimed at a real drop place, so only Panel2 being out of turn can explain the count staying
    // empty.
    Finders::DragGroup(b.root, b.root->Find("Panels/Panel2"), 0);
    Settle();
    EXPECT_EQ(Text("Count"), "") << "a panel that cannot be dragged yet stays";
    Finders::DragGroup(b.root, first, -1);
    Settle();
    // Extra time for the glide to end, so that the position compared is where the panel came to
    // rest.
    b.Seconds(1.0f);
    EXPECT_NEAR(first->Position().x, home.x, 1e-3) << "let go off the drop places it glides back";
    EXPECT_EQ(Text("Count"), "");
    // Stops as soon as the host has an answer. For target 6 the counts are 2, 4 and 6, and the
    // third drop ends the loop with two places unused.
    for (int slot = 0; slot < 5 && b.host.answers.empty(); ++slot) {
        Platform::Node* panel = Finders::DraggablePanel(b.root);
        ASSERT_NE(panel, nullptr);
        Finders::DragGroup(b.root, panel, slot);
        Settle();
        EXPECT_EQ(screen->CurrentCount(), 2 * (slot + 1));
        // The shown count is compared only below the target; what the text shows once the last
        // drop has answered is left open.
        if (screen->CurrentCount() < target) { EXPECT_EQ(Text("Count"), std::to_string(2 * (slot + 1))); }
    }
    Write("NumberCountByTwo1Made.png");
    // A single true also proves that the out-of-turn drag and the drop off the places were not
    // reported as misses.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(screen->CurrentCount(), target);
}

// Groups of five counted by five: a wrong button is a miss each time it is tapped, the right one
// replays the count group by group and answers.
TEST_F(CountByShot, AWrongTotalIsAMissEachTimeAndTheRightOneCountsGroupByGroup) {
    auto* screen = SetUpTask<NumberCountByTwo2Controller>("number_count_by_two_2", "Work/Common/NumberCountGroup/NumberCountByTwo2", 11);
    AdditionCoreTest::Board& b = *board;
    const int total = screen->Total();
    // Ties the controller's total to what a child would count on screen.
    EXPECT_EQ(Finders::PicturesShown(b.root), total);
    EXPECT_EQ(total % 5, 0);
    EXPECT_NE(b.host.title.text.find("<style=em>5 ずつ</style>  かぞえてね"), std::string::npos) << b.host.title.text;
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 2u);
    EXPECT_EQ(b.host.title.voiceFileNames[1], "work_header/197_work_header.ogg");
    Write("NumberCountByTwo2.png");
    Platform::Node* wrong = nullptr;
    Platform::Node* right = nullptr;
    // Sorts the buttons by label, since the right one may stand at any of the three places. Of the
    // two wrong ones the later is kept, and either would do.
    for (int k = 1; k <= 3; ++k) {
        Platform::Node* button = b.root->Find("Buttons/Button" + std::to_string(k));
        const std::string label = button->Find("Label")->GetComponent<Platform::TextBase>()->text();
        (std::stoi(label) == total ? right : wrong) = button;
    }
    ASSERT_NE(wrong, nullptr);
    ASSERT_NE(right, nullptr);
    // The same button twice: the first miss must neither disable it nor swallow the second.
    b.Tap(wrong);
    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false}));
    b.Tap(right);
    // The answer comes only after the replay, so the test waits for it before reading the count
    // and the answers.
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 1'200));
    EXPECT_EQ(Text("Count"), std::to_string(total)) << "the replay ends on the total";
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true}));
}

}  // namespace
