// The sentence-building works: the task checks at load, the verbs drawn without repeats, and the three
// screens on their shipped templates with right, wrong and repeated taps.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Sentence/ExpectRefusal.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/Common/SentenceCreateVerbs.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate1/SentenceCreate1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate2/SentenceCreate2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate3/SentenceCreate3Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SentenceCreate::SentenceCreate1::SentenceCreate1Controller;
using SentenceCreate::SentenceCreate2::SentenceCreate2Controller;
using SentenceCreate::SentenceCreate3::SentenceCreate3Controller;

// Two refusals stand beside one good task, and each expected message names task 1 and, for a
// missing verb, its id. In the last case a good verb comes before 9999, so one verb that is found
// does not carry the task past the check.
TEST(SentenceCreate, ATaskWithoutVerbsOrNamingAMissingVerbIsRefusedNamingIt) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    // The good id is read from the shipped table, so the case holds when verbs are renumbered;
    // 9999 has to stay an id that no verb uses.
    const int known = WorkVerbPatternMasterTable::All().front().VerbPatternId();
    struct Case {
        std::vector<int> ids;
        const char* message;
    } cases[] = {
        {{known}, nullptr},
        {{}, "tasks task 1: no verb"},
        {{known, 9999}, "tasks task 1: no verb 9999"},
    };
    for (const Case& c : cases) {
        // The outcome must be the same with the flag off and on, so the first verb of the table
        // has to be acceptable both ways.
        for (bool needsWrong : {false, true}) {
            const SentenceCreate::TaskTable tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(1, c.ids)});
            SentenceBuildTest::ExpectRefusal([&] { SentenceCreate::ValidateTasks(tasks, "tasks", needsWrong); }, c.message);
        }
    }
}

TEST(SentenceCreate, TheWrongChoiceIsAnotherVerbTheRowNamesAndBothChoicesAreTheTwo) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    // The rows are walked by reference because the checks below compare addresses. A copied row
    // would differ from each pool entry and would never be found among the choices.
    for (const WorkVerbPatternMaster& verb : WorkVerbPatternMasterTable::All()) {
        const auto pool = SentenceCreate::WrongPool(verb);
        const auto& ids = verb.IncorrectVerbPatternIds();
        for (const WorkVerbPatternMaster* wrong : pool) {
            EXPECT_NE(wrong, &verb);
            EXPECT_NE(std::find(ids.begin(), ids.end(), wrong->VerbPatternId()), ids.end()) << verb.ConnectedText();
        }
        // A verb with an empty pool has no second choice to offer, so no pair is asked for.
        if (pool.empty()) continue;
        const auto choices = SentenceCreate::Choices(verb);
        ASSERT_EQ(choices.size(), 2u) << verb.ConnectedText();
        // With two choices, the verb counted once means that the other one is a different verb.
        EXPECT_EQ(std::count(choices.begin(), choices.end(), &verb), 1) << verb.ConnectedText();
    }
}

TEST(SentenceCreate, EveryShippedTaskHoldsAndTheMissionsAreTenOfFive) {
    KanaCoreBoard board;
    for (const char* work : {"sentence_create_1", "sentence_create_2", "sentence_create_3"}) {
        SCOPED_TRACE(work);
        const TestSupport::ShippedWorkRow shipped(std::string(work) + "_1");
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
        EXPECT_NO_THROW(SentenceCreate::ValidateTasks(*tasks, "tasks", true));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
        // Draws from a task do not repeat until its verbs have all come, so five ids are the least
        // that lets five draws give five different verbs.
        for (const WorkTaskPatternMaster& task : *tasks) EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId();
    }
}

// Open returns only after the setup has been awaited, so a test may read the drawn verb, the cards
// and the title at once.
struct Board : KanaCoreBoard {
    template <class T>
    T* Open(const char* templatePath, const TestSupport::ShippedWorkRow& shipped, int taskId = 1) {
        T* work = Place<T>(templatePath);
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
        return work;
    }
    // Meant for taps that leave the task open: it also requires taps to be accepted again
    // afterwards. A tap that starts a reading goes through TapNode and UntilAnswers instead.
    void Tap(Platform::Node* node) {
        TapNode(node);
        EXPECT_TRUE(UntilFree());
    }
};

TEST(SentenceCreate, NoVerbComesTwiceInAWorkSceneUntilEveryVerbOfTheTaskHasCome) {
    Board board;
    const TestSupport::ShippedWorkRow shipped("sentence_create_2_1");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    // The loop opens the work once for each verb of the first row, while Open plays task 1 by
    // default, so that row has to be the one of task 1.
    const size_t count = tasks->All().front().PatternIds().size();
    std::set<int> seen;
    for (size_t i = 0; i < count; ++i) {
        // Each round places a new controller on the same board, so what has been drawn must be
        // remembered outside the controller.
        auto* work = board.Open<SentenceCreate2Controller>("Work/Sentence/SentenceCreate2", shipped);
        ASSERT_NE(work->Verb(), nullptr);
        // insert reports false in second when the id is already in the set, which is how a
        // repeated verb shows.
        EXPECT_TRUE(seen.insert(work->Verb()->VerbPatternId()).second) << "drawn again: " << work->Verb()->ConnectedText();
    }
}

struct Create1 : Board {
    TestSupport::ShippedWorkRow shipped{"sentence_create_1_1"};
    // Members are initialised in the order they are declared, and Open reads shipped, so shipped
    // has to stay above this line. The same holds for the other screens built this way.
    SentenceCreate1Controller* work = Open<SentenceCreate1Controller>("Work/Sentence/SentenceCreate1", shipped);
    // Finds a card by its text, so a test need not know which card stands where; null means that
    // no card shows the text.
    Platform::Node* Card(const std::string& text) const {
        for (auto* card : work->Cards())
            if (card->Text()->text() == text) return card->GetNode();
        return nullptr;
    }
    float LabelScale(int i) const { return work->SentenceTexts()[static_cast<size_t>(i)]->GetNode()->LocalScale().x; }
};

TEST(SentenceCreate1, TheTwoPartsAreCardsTheTitleIsTheRowsAndTheSentenceStartsHidden) {
    Create1 screen;
    EXPECT_EQ(screen.host->title.text, screen.shipped.Title({}).text);
    EXPECT_EQ(screen.host->title.voiceFileNames, screen.shipped.Title({}).voices);
    ASSERT_EQ(screen.work->Cards().size(), 2u);
    for (const std::string& part : screen.work->CorrectTexts()) EXPECT_NE(screen.Card(part), nullptr) << part;
    ASSERT_EQ(screen.work->SentenceTexts().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(screen.work->SentenceTexts()[static_cast<size_t>(i)]->text(), screen.work->CorrectTexts()[static_cast<size_t>(i)]);
        // A hidden label already holds its text and is hidden by its scale: 0 is unseen, 1 is
        // fully shown.
        EXPECT_EQ(screen.LabelScale(i), 0.0f) << i;
    }
    // Laid out on the next frame: the first part stands left of the second.
    EXPECT_LT(screen.work->SentenceTexts()[0]->GetNode()->LocalPosition().x, screen.work->SentenceTexts()[1]->GetNode()->LocalPosition().x);
}

// The answers in each step are the whole list so far, not what the tap added. The early second
// part adds one false and leaves the index at 0; the first part moves the index to 1 without an
// answer; tapping it again changes neither.
TEST(SentenceCreate1, TheSecondPartFirstIsAMissAPlacedPartTappedAgainIsNoneAndTheOrderAnswers) {
    Create1 screen;
    const std::string first = screen.work->CorrectTexts()[0], second = screen.work->CorrectTexts()[1];
    struct Step {
        // A reference to one of the two strings above, which outlive the table.
        const std::string& part;
        std::vector<bool> answers;
        int index;
    } steps[] = {
        {second, {false}, 0},
        {first, {false}, 1},
        {first, {false}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.part);
        screen.Tap(screen.Card(step.part));
        EXPECT_EQ(screen.host->answers, step.answers);
        EXPECT_EQ(screen.work->CurrentIndex(), step.index);
    }
    // The frames give the placed label time to grow before its scale is read, while the label of
    // the part still to come must stay at 0.
    screen.engine.Step(60);
    EXPECT_NEAR(screen.LabelScale(0), 1.0f, 1e-3) << "the placed part shows";
    EXPECT_EQ(screen.LabelScale(1), 0.0f);
    screen.TapNode(screen.Card(second));
    // The count includes the earlier miss, so the second answer is the one for the finished
    // sentence.
    ASSERT_TRUE(screen.UntilAnswers(2, 3000));
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, true}));
    EXPECT_NEAR(screen.LabelScale(1), 1.0f, 1e-3);
}

struct Create2 : Board {
    TestSupport::ShippedWorkRow shipped{"sentence_create_2_1"};
    SentenceCreate2Controller* work = Open<SentenceCreate2Controller>("Work/Sentence/SentenceCreate2", shipped);
    // Tells the choices apart by address against the drawn verb. With the verb at place 1,
    // Index(true) is 1 and Index(false) is 0. The result is used as a card index, so cards and
    // choices must share one order.
    int Index(bool isRight) const {
        for (size_t i = 0; i < work->Choices().size(); ++i)
            if ((work->Choices()[i] == work->Verb()) == isRight) return static_cast<int>(i);
        return -1;
    }
};

TEST(SentenceCreate2, TwoSentenceCardsOneTheVerbsAWrongTapIsOneMissAndFreesTapsAtOnce) {
    Create2 screen;
    EXPECT_EQ(screen.host->title.voiceFileNames, screen.shipped.Title({}).voices);
    ASSERT_EQ(screen.work->Cards().size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(screen.work->Cards()[i]->Text()->text(), screen.work->Choices()[i]->ConnectedText());
    Platform::Node* wrong = screen.work->Cards()[static_cast<size_t>(screen.Index(false))]->GetNode();
    // The same wrong card is tapped twice and must count twice, which shows that a miss neither
    // removes the card nor keeps it blocked.
    for (int k = 0; k < 2; ++k) {
        screen.TapNode(wrong);
        // Free while the wrong sentence is still being read.
        EXPECT_TRUE(screen.UntilFree(5));
    }
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, false}));
    screen.TapNode(screen.work->Cards()[static_cast<size_t>(screen.Index(true))]->GetNode());
    // Checked straight after the tap, before any waiting, because the block is expected only until
    // the answer arrives.
    EXPECT_TRUE(TapBlocker::IsBlock()) << "the right sentence is read under a tap block";
    ASSERT_TRUE(screen.UntilAnswers(3, 3000));
    EXPECT_EQ(screen.host->answers.back(), true);
}

struct Create3 : Board {
    TestSupport::ShippedWorkRow shipped{"sentence_create_3_1"};
    SentenceCreate3Controller* work = Open<SentenceCreate3Controller>("Work/Sentence/SentenceCreate3", shipped);
};

TEST(SentenceCreate3, TheSentenceIsTheVerbsThePicturesAreBothChoicesSizedByClassAndTheRightOneAnswers) {
    Create3 screen;
    EXPECT_EQ(screen.host->title.voiceFileNames, screen.shipped.Title({}).voices);
    EXPECT_EQ(screen.work->m_textButton->Text()->text(), screen.work->Verb()->ConnectedText());
    ASSERT_EQ(screen.work->Buttons().size(), 2u);
    int right = -1;
    for (size_t i = 0; i < 2; ++i) {
        const WorkVerbPatternMaster* choice = screen.work->Choices()[i];
        // Both scales are exact in a float, so they can be compared without a tolerance.
        EXPECT_EQ(screen.work->Buttons()[i]->SpriteRenderer()->GetNode()->LocalScale().x, choice->SizeId() == 1 ? 1.0f : 0.75f);
        EXPECT_NE(screen.work->Buttons()[i]->SpriteRenderer()->sprite(), nullptr);
        if (choice == screen.work->Verb()) right = static_cast<int>(i);
    }
    // Without this stop, a right of -1 would make 1 - right equal 2, past the end of the two
    // buttons.
    ASSERT_GE(right, 0);
    // With two buttons, 1 - right is the other one: 0 gives 1 and 1 gives 0.
    screen.TapNode(screen.work->Buttons()[static_cast<size_t>(1 - right)]->GetNode());
    EXPECT_TRUE(screen.UntilFree(5));
    EXPECT_EQ(screen.host->answers, std::vector<bool>{false});
    screen.TapNode(screen.work->Buttons()[static_cast<size_t>(right)]->GetNode());
    ASSERT_TRUE(screen.UntilAnswers(2, 3000));
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
