// The comparison work: the six draws of the button shuffle are the six orders of the three buttons,
// rows without a question or a pattern are refused naming the task, every shipped question has its
// three pictures drawn, and on the shipped template a wrong picture is one miss each time and the
// right one ends the task. The shot renders a task headless at 960 x 540; the frame goes to
// $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <cmath>
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextStyleSheet.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuController.h"

namespace {

using namespace MyProject;
using Work::IiroironahikakuController::IiroironahikakuController;

// The row is built on the first call and kept for the whole run, so the tests share one instance
// and get it as const.
const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("iiroironahikaku_1_1");
    return row;
}

// Throws instead of returning null, so callers can use the screen unchecked. A gtest ASSERT would
// not compile here, because it needs a function returning void.
IiroironahikakuController* Make(AdditionCoreTest::Board& b) {
    auto* screen = b.Make<IiroironahikakuController>(Shipped().Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no comparison screen");
    return screen;
}

// Which button stands in the left, middle and right place: 1 right, 2 and 3 the wrong ones.
std::vector<int> Order(IiroironahikakuController* screen) {
    // Sorting the pairs goes by x first, so the numbers come out from left to right. With the
    // right button at 5.2, the first wrong one at -5.2 and the second at 0, the result is {2, 3,
    // 1}.
    std::vector<std::pair<float, int>> at{{screen->m_correctButtonRoot->Position().x, 1},
                                          {screen->m_incorrectButton1Root->Position().x, 2},
                                          {screen->m_incorrectButton2Root->Position().x, 3}};
    std::sort(at.begin(), at.end());
    return {at[0].second, at[1].second, at[2].second};
}

TEST(ComparisonShuffle, TheSixDrawsAreTheSixOrdersOfTheButtons) {
    AdditionCoreTest::Board b;
    std::set<std::vector<int>> orders;
    for (int r = 0; r < 6; ++r) {
        // Each draw gets a fresh screen, so it starts from the template's arrangement. On a reused
        // screen the swaps of earlier draws would add up and the orders would no longer belong to
        // r alone.
        IiroironahikakuController* screen = Make(b);
        // Entries 0 to 2 of the list are the three places; entry 3 is a helper node that the swaps
        // move, read before the shuffle to have something to compare with.
        Platform::Node* scratch = screen->m_listObject[3].Get();
        const glm::vec3 placed = scratch->Position();
        screen->ChangeButtonPosition(r);
        orders.insert(Order(screen));
        if (r == 0) EXPECT_EQ(scratch->Position(), placed) << "no swap leaves the scratch node where it was";
        else EXPECT_EQ(scratch->Position(), glm::vec3(0, -8, 0)) << r;
        // The three places are still the template's three.
        std::multiset<float> xs;
        // Tenths rounded to whole numbers make the float comparison exact: -5.2 becomes -52. Two
        // buttons landing on one place would show up as a repeated value and a missing one.
        for (int i = 0; i < 3; ++i) xs.insert(std::round(screen->m_listObject[static_cast<size_t>(i)]->Position().x * 10.0f));
        EXPECT_EQ(xs, (std::multiset<float>{-52.0f, 0.0f, 52.0f})) << r;
        Platform::Destroy(b.root);
        b.engine.Step();
    }
    // The set drops repeats, so six entries mean that no two draws gave the same order, and three
    // buttons have just 3 x 2 x 1 = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(ComparisonValidate, RefusesATaskWithoutAQuestionOrAPatternRowNamingIt) {
    const IiroironahikakuController::PatternTable patterns(
        {WorkIroironahikakuPatternMaster(1, 1, 1, "<style=em>ながい</style>  のは  どれ？", "", 1, false),
         WorkIroironahikakuPatternMaster(2, 1, 2, "", "", 2, false)});
    // The pattern ids given to the task, and the part of the message that must name what is wrong
    // with them.
    struct Case {
        std::vector<int> ids;
        const char* fault;
    };
    // The last two cases put the valid pattern 1 first, so a check that stopped at the first id
    // would let them through. Id 7 is not in the table; id 2 is there with an empty question.
    for (const Case& c : {Case{{}, "task 3: no pattern"}, Case{{1, 7}, "task 3: no picture pair 7"}, Case{{1, 2}, "task 3, pattern 2: no question"}}) {
        // The only row carries task id 3, so a message built from the row's position instead of
        // its id would not match.
        const IiroironahikakuController::TaskTable tasks({WorkTaskPatternMaster(3, c.ids)});
        try {
            IiroironahikakuController::Validate(tasks, "work_iiroironahikaku_1", patterns);
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("work_iiroironahikaku_1 ") + c.fault), std::string::npos) << e.what();
        }
    }
    // The counterpart to the refusals: a task with just the valid pattern must pass, or a Validate
    // that always threw would satisfy the loop above.
    EXPECT_NO_THROW(IiroironahikakuController::Validate(IiroironahikakuController::TaskTable({WorkTaskPatternMaster(1, {1})}), "t", patterns));
}

TEST(ComparisonContent, EveryShippedTaskAsksAQuestionWhosePicturesAreDrawn) {
    AdditionCoreTest::Board b;
    IiroironahikakuController* shipped = Make(b);
    ASSERT_NE(shipped, nullptr);
    const std::string& table = Shipped().Row().TablePath("tasks");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(table);
    const auto patterns = WorkIroironahikakuPatternMaster::LoadTableObject(Shipped().Row().TablePath("patterns"));
    EXPECT_NO_THROW(IiroironahikakuController::Validate(*tasks, table, *patterns));
    // Tasks are numbered through the missions, five to each, so ten missions need ids 1 to 50
    // without a gap.
    for (int taskId = 1; taskId <= 50; ++taskId) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId), nullptr) << taskId;

    std::set<std::string> voices;
    for (const WorkIroironahikakuPatternMaster& pattern : *patterns) {
        // The path is loaded without its last four characters, the length of an extension such as
        // .png.
        for (const std::string& path : pattern.SpritePaths())
            EXPECT_NE(Platform::Resources::Load<Platform::Sprite>(path.substr(0, path.size() - 4)), nullptr)
                << "pattern " << pattern.PatternId() << " lacks the picture " << path;
        // insert reports false for a name already in the set, so the second pattern with the same
        // voice is the one that fails.
        EXPECT_TRUE(voices.insert(pattern.VoiceFileName()).second) << "two questions share the voice " << pattern.VoiceFileName();
    }
}

// Task 46 is the first of mission 10: (46 - 1) / 5 + 1 = 10 and (46 - 1) % 5 + 1 = 1. The three
// numbers have to be changed together. The screen is returned only after the set-up has been
// awaited.
IiroironahikakuController* SetUpTask(AdditionCoreTest::Board& b) {
    IiroironahikakuController* screen = Make(b);
    // Held while the set-up runs: the core reads it after the pictures' load.
    const WorkMixPatternSetupData data =
        Shipped().Attach(WorkMixPatternSetupData(&b.host, WorkId("iiroironahikaku_1"), MissionNumber(10), 46, 1, false, false));
    auto setup = screen->SetupAsync(data);
    b.Await(setup);
    return screen;
}

TEST(ComparisonScreen, AWrongPictureIsAMissEachTimeAndTheRightOneEndsTheTask) {
    AdditionCoreTest::Board b;
    IiroironahikakuController* screen = SetUpTask(b);
    EXPECT_EQ(AdditionCoreTest::TextOf(screen->m_questionTitle.Get()), b.host.title.text) << "the board shows the header's question";
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(b.host.title.voiceFileNames[0].rfind("work_header_compare/", 0), 0u) << b.host.title.voiceFileNames[0];
    for (auto* picture : {screen->m_correctSpriteRenderer.Get(), screen->m_incorrectSpriteRenderer1.Get(), screen->m_incorrectSpriteRenderer2.Get()})
        EXPECT_NE(picture->sprite(), nullptr);

    // The same wrong button is tapped twice to show that it stays active after a miss and that a
    // repeat counts again.
    b.Tap(screen->m_incorrectButton2->GetNode());
    b.Tap(screen->m_incorrectButton2->GetNode());
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false}));
    Platform::UITestInput::Tap(screen->m_correctButton->GetNode());
    b.Seconds(0.5f);
    EXPECT_EQ(b.host.answers.size(), 2u) << "the right answer waits a second after its hop";
    // If the limit runs out first, nothing fails on this line; the comparison below then finds two
    // answers instead of three.
    b.engine.RunUntil([&] { return b.host.answers.size() == 3; }, 120);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
}

// Adds nothing to the base; it gives these shots their own suite name, which gtest takes from the
// fixture class.
class ComparisonShot : public AdditionCoreTest::CoreShot {};

TEST_F(ComparisonShot, TheQuestionAndThePicturesStandInsideTheView) {
    // The app's start-up registers the emphasis the question uses; the bare board does not.
    struct Emphasis {
        // Evaluated before the constructor body, so it is true only when this object does the
        // registering. The destructor then leaves a style that was already there alone, and also
        // runs when the test ends early.
        bool registered = !Platform::TextStyleSheet::Find("em");
        Emphasis() {
            if (registered) Platform::TextStyleSheet::Register("em", "<color=#E8380D>", "</color>");
        }
        ~Emphasis() {
            if (registered) Platform::TextStyleSheet::Remove("em");
        }
    } emphasis;
    AdditionCoreTest::Board& b = MakeBoard();
    IiroironahikakuController* screen = SetUpTask(b);
    b.Seconds(1.5f);
    Write("Iiroironahikaku1.png");
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at = screen->m_listObject[static_cast<size_t>(i)]->Position();
        // 2.1 is the margin for half a picture, and 9.6 and 5.4 are half the view's width and
        // height. A place at x = 5.2 reaches 7.3 and passes; abs covers the left and right sides
        // with one check.
        EXPECT_LT(std::abs(at.x) + 2.1f, 9.6f) << "a picture reaches past the side";
        EXPECT_GT(at.y - 2.1f, -5.4f) << "a picture reaches past the bottom";
    }
}

}  // namespace
