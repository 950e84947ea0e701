// The number-change works: the wrong choices a problem offers (never the right one, never twice), the
// problems refused at load for too few of them, the shipped tables, and the screens headless: a wrong
// tap is a miss that keeps the buttons, the right one takes its checkmark. The frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiNumberFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeProblem.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiNumberChange;
using Pattern = WorkKanjiNumberChange1PatternMaster;

// Both lists are compared in order, so they pin the order of the forms as well as their contents.
// With 3 and 5 drawn for xy, the number forms yx, x0y, x0 and x give 53, 305, 30 and 3, none of
// them the right 35.
TEST(KanjiNumberChangeProblem, WrongChoicesLeaveOutTheRightAnswerAndRepeats) {
    struct Case {
        Pattern pattern;
        // One number for each placeholder of the format, x first and then y. The same number may
        // be drawn for both.
        std::vector<int> drawn;
        int number;
        std::string word;
        std::vector<std::string> wrongWords;
        std::vector<int> wrongNumbers;
    };
    const std::vector<Case> cases{
        // x = y: the swapped form gives the right word and number; both are left out.
        {Pattern(1, "xy", {3}, {"y十x", "x十", "x百y", "xy"}, {"yx", "x0y", "x0", "x"}), {3, 3}, 33, "三十三", {"三十", "三百三", "三三"},
         {303, 30, 3}},
        {Pattern(2, "xy", {3, 5}, {"y十x", "x十", "x百y", "xy"}, {"yx", "x0y", "x0", "x"}), {3, 5}, 35, "三十五", {"五十三", "三十", "三百五", "三五"},
         {53, 305, 30, 3}},
        // A zero writes nothing inside a kanji form.
        {Pattern(3, "x0y", {3, 5}, {"x百十y", "y百x"}, {"y0x"}), {3, 5}, 305, "三百五", {"三百十五", "五百三"}, {503}},
        // Without forms the other numbers are the wrong ones; two forms giving one word show once.
        {Pattern(4, "x", {1, 2, 3, 4}, {}, {}), {2}, 2, "二", {"一", "三", "四"}, {1, 3, 4}},
        {Pattern(5, "1x", {4}, {"x十", "x十", "x"}, {"x", "x"}), {4}, 14, "十四", {"四十", "四"}, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.Format() + " " + std::to_string(c.pattern.PatternId()));
        // One problem feeds both works: the same draw must give the right word with its wrong
        // words, and the right number with its wrong numbers.
        const Problem problem = ProblemOf(c.pattern, c.drawn);
        EXPECT_EQ(problem.number, c.number);
        EXPECT_EQ(problem.kanjiWord, c.word);
        EXPECT_EQ(WrongKanjiWords(problem), c.wrongWords);
        EXPECT_EQ(WrongNumbers(problem), c.wrongNumbers);
    }
}

TEST(KanjiNumberChangeProblem, AProblemWithADrawLeavingFewerThanThreeWrongChoicesIsRefusedNamingIt) {
    // Returns the message of the refusal, or an empty string when the table is accepted. Pattern 1
    // goes in ahead of the tested pattern and holds up, as its five numbers leave four wrong ones,
    // so a message has to name the failing row and not simply the first.
    const auto refusal = [](const Pattern& pattern) -> std::string {
        try {
            // The check has to try equal draws too. With the forms y十x, x十 and xy, drawing 2 and 3
            // leaves 三十二, 二十 and 二三, which is enough; drawing 2 twice makes y十x the right 二十二 and
            // leaves just 二十 and 二二.
            CheckChoices(PatternTable({Pattern(1, "x", {1, 2, 3, 4, 5}, {}, {}), pattern}), "changes");
        } catch (const MasterDataException& e) {
            return e.what();
        }
        return "";
    };
    // Only x = y turns y十x into the right word; with it three forms are two wrong words.
    EXPECT_NE(refusal(Pattern(7, "xy", {2, 3}, {"y十x", "x十", "xy"}, {"yx", "x0y", "x0", "x"})).find("changes: pattern 7: 22 leaves 2"),
              std::string::npos);
    EXPECT_NE(refusal(Pattern(7, "x", {1, 2, 3}, {}, {})).find("changes: pattern 7"), std::string::npos) << "two other numbers only";
    // A fourth kanji form makes up for the one lost: 22 still leaves 二十, 二百二 and 二二 as words, and
    // 202, 20 and 2 as numbers.
    EXPECT_EQ(refusal(Pattern(7, "xy", {2, 3}, {"y十x", "x十", "x百y", "xy"}, {"yx", "x0y", "x0", "x"})), "");
}

TEST(KanjiNumberChangeContent, TheShippedProblemsHoldUpForEveryDrawAndEveryMissionHasRows) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    for (const char* id : {"kanji_number_change_1_1", "kanji_number_change_2_1", "kanji_number_change_3_1"}) {
        SCOPED_TRACE(id);
        const TestSupport::ShippedWorkRow shipped(id);
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
        const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
        ASSERT_FALSE(patterns->All().empty());
        // An empty table would pass this check without testing anything, which is why the rows are
        // asserted to exist first.
        EXPECT_NO_THROW(CheckChoices(*patterns, "patterns"));
        std::set<int> ids;
        // A task may own several rows; the set folds them into one id. Comparing whole sets then
        // catches a mission without rows as well as a row for a mission outside 1 to 10.
        for (const WorkTaskPatternMaster& task : *tasks) ids.insert(task.TaskId());
        EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

Platform::TextMesh* TextOf(ClickableCharacterText* button) { return button->Text(); }

struct ScreenCase {
    const char* workId;
    // A plain function pointer, so the finder is built inside PlayChoices and not where the case
    // is written down.
    WorkPlayerSupport::AnswerFinder (*finder)();
    // Stem of the two picture names: _task is taken before the first tap, _answered once the right
    // button was tapped.
    const char* shot;
};

// Four buttons, none reading like another and one right; a wrong tap is a miss that keeps the task
// (twice: the same wrong choice counts again), the right one takes its checkmark.
void PlayChoices(const ScreenCase& c) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(c.workId), MissionNumber(4))) << player.Failure();
    // Frames have to run before the task is searched, so that the nodes and texts looked up below
    // belong to a screen that has been set up.
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    const auto finder = c.finder();
    // Both nodes are looked up once and tapped later, which holds as long as the task stays the
    // same; the loop of misses checks that after each tap.
    Platform::Node* right = finder.right(task);
    Platform::Node* wrong = finder.wrong(task);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    std::set<std::string> shown;
    int rights = 0;
    for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>()) {
        // Inactive buttons are skipped because the player can't see them; counting them would
        // spoil the number of different texts.
        if (!button->GetNode()->ActiveInHierarchy()) continue;
        shown.insert(TextOf(button)->text());
        // Adds 1 when this is the node the finder called right. The sum must be 1, which shows
        // that the finder's answer is one of the visible buttons.
        rights += button->GetNode() == right;
    }
    // The set drops equal texts, so two buttons reading alike would leave three entries and fail
    // here.
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(rights, 1);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(c.shot) + "_task.png")).string());

    for (int miss = 1; miss <= 2; ++miss) {
        Platform::UITestInput::Tap(wrong);
        // The wait lets the reaction to the miss run its course before the same button is tapped
        // again; the second tap must count as well.
        player.Step(90);
        EXPECT_EQ(player.MissCount(), miss);
        EXPECT_EQ(player.TaskRoot(), task);
    }
    Platform::UITestInput::Tap(right);
    // A short wait on purpose: the checkmark has to be seen while the task is still there. After
    // the 400 steps further down another task has taken its place, and right must not be used any
    // more.
    player.Step(20);
    EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf());
    EXPECT_EQ(player.MissCount(), 2);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(c.shot) + "_answered.png")).string());
    player.Step(400);
    // Compares the pointers without following them, since the old task may be gone by now.
    EXPECT_NE(player.TaskRoot(), task) << "the right answer ends the task";
    Platform::Log::SetEcho(true);
}

TEST(KanjiNumberChangeScreen, NumberToKanjiOffersFourDifferentWordsAndAWrongTapIsAMiss) {
    PlayChoices({"kanji_number_change_1", &KanjiNumberWorks::NumberToKanji, "kanji_number_change_1"});
}

TEST(KanjiNumberChangeScreen, KanjiToNumberOffersFourDifferentNumbersAndAWrongTapIsAMiss) {
    PlayChoices({"kanji_number_change_2", &KanjiNumberWorks::KanjiToNumber, "kanji_number_change_2"});
}

TEST(KanjiNumberChangeScreen, TheWritingWorkHidesOneKanjiOfTheNumbersWordBehindTheCircle) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("kanji_number_change_3"), MissionNumber(10))) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    // The size counts bytes, one for each ASCII digit, and std::stoi below needs such digits. With
    // fewer than three digits the test would not reach the words with a hundreds part that this
    // mission is about.
    const std::string digits = task->Find("Number")->GetComponent<Platform::TextMesh>()->text();
    ASSERT_EQ(digits.size(), 3u) << "mission 10 asks numbers of three digits";
    const std::string asked = DrawCharacterWorks::AskedCharacter(task);
    // The asked kanji may be a digit or a unit of the word. For 235 the word is 二百三十五, so 二, 百, 三,
    // 十 and 五 would each be accepted, while 四 would fail.
    EXPECT_NE(Kanji::KanjiCore::KanjiNumberChangeUtils::NumberToKanjiWord(std::stoi(digits)).find(asked), std::string::npos)
        << asked << " is no kanji of " << digits;
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "kanji_number_change_3_task.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
