// The story works: the picture rows' derived fields, the shipped stories and tasks, the stories refused at
// load, and the three screens on their shipped templates (wrong and right drops, the two-slot order, the
// hint's task).
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkPassTime1Masters.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime2/PassTime2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime5/PassTime5Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime6/PassTime6Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Row = WorkPassTime1Master;
using Pattern = WorkPassTime1PatternMaster;
namespace Story = PassTime::PassTimeStory;

TEST(PassTimeWorks, APictureRowNamesItsPictureAndJoinsItsLinesWithTwoSpaces) {
    struct Case { const char* file; const char* text; const char* path; const char* oneLine; };
    const Case cases[] = {
        {"snow_1", "ゆきが  たくさん\nふったよ", "Sprites/pass_time/snow_1.png", "ゆきが  たくさん  ふったよ"},
        {"rain_3b", "いえに\nにげこんだよ\nね", "Sprites/pass_time/rain_3b.png", "いえに  にげこんだよ  ね"},
        {"x", "ひとつ", "Sprites/pass_time/x.png", "ひとつ"},
    };
    for (const Case& c : cases) {
        // The arguments are pattern id, story, step, branches, picture file, sentence and voice.
        // Only the file and the sentence differ between the cases.
        const Pattern row(1, 1, 1, {1}, c.file, c.text, "v.ogg");
        EXPECT_EQ(row.SpritePath(), c.path);
        EXPECT_EQ(row.TextWithoutNewLine(), c.oneLine);
    }
}

TEST(PassTimeWorks, EveryShippedStoryPartsIntoTwoBranchesOfOnePicturePerStep) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow six("pass_time_6_1"), five("pass_time_5_1"), two("pass_time_2_1");
    // All three works must name the same two tables, so the checks below, which load the tables
    // through one row, hold for each work.
    for (const auto* row : {&five, &two}) {
        EXPECT_EQ(row->Row().TablePath("tasks"), six.Row().TablePath("tasks"));
        EXPECT_EQ(row->Row().TablePath("pictures"), six.Row().TablePath("pictures"));
    }
    const auto tasks = Row::LoadTableObject(six.Row().TablePath("tasks"));
    const auto pictures = Pattern::LoadTableObject(six.Row().TablePath("pictures"));
    std::map<int, std::vector<const Pattern*>> groups;
    for (const Pattern& picture : *pictures) groups[picture.GroupId()].push_back(&picture);
    for (const Row& task : *tasks) {
        // A task without branches would skip the loop below and pass with nothing checked, so it
        // fails here first.
        ASSERT_FALSE(task.Branch().empty()) << task.TaskId();
        // This stops the test before groups[...] below could add an empty story for a missing id.
        ASSERT_TRUE(groups.count(task.GroupId())) << task.TaskId();
        const auto& group = groups[task.GroupId()];
        for (int branch : task.Branch()) {
            // One picture per step in the branch, the first shared; two per later step in the story.
            std::map<int, int> inBranch, inStory;
            for (const Pattern* picture : group) {
                // HasBranch adds 0 or 1, and the index creates the step's entry even when it adds
                // 0. A step with no picture in this branch therefore shows up as {step, 0} and
                // fails the comparison, instead of going missing unnoticed.
                inBranch[picture->Order()] += picture->HasBranch(branch);
                ++inStory[picture->Order()];
            }
            EXPECT_EQ(inBranch, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}})) << "story " << task.GroupId() << " branch " << branch;
            // Step 1 has one picture for both branches. Steps 2 and 3 have two each, one per
            // branch, which makes five pictures in a story.
            EXPECT_EQ(inStory, (std::map<int, int>{{1, 1}, {2, 2}, {3, 2}})) << "story " << task.GroupId();
            // inBranch has one key per step, so its size is the last step a task may ask for.
            EXPECT_LE(task.Order(), inBranch.size());
        }
    }
    for (int mission = 0; mission < 10; ++mission) {
        // A set keeps each story once. Five tasks give five entries only when no story repeats
        // within the mission; for example, tasks 6 to 10 all give (id - 1) / 5 == 1, the second
        // mission.
        std::set<int> stories;
        for (const Row& task : *tasks)
            if ((task.TaskId() - 1) / 5 == mission) stories.insert(task.GroupId());
        EXPECT_EQ(stories.size(), 5u) << "mission " << mission + 1 << " tells a story twice";
    }
    for (const char* work : {"pass_time_6", "pass_time_5", "pass_time_2"}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
}

// One story of the shipped pictures, with the task's branch fixed to 2.
std::vector<Pattern> SnowStory() {
    // Picture 1 belongs to both branches. Branch 1 goes on with pictures 2 and 4, branch 2 with 3
    // and 5. The tests below find cards by these ids, so a change here changes the expected cards
    // and sentences there.
    return {Pattern(1, 7, 1, {1, 2}, "snow_1", "ゆきが\nふったよ", "v1.ogg"), Pattern(2, 7, 2, {1}, "snow_2a", "ころがしたよ", "v2.ogg"),
            Pattern(3, 7, 2, {2}, "snow_2b", "そりだよ", "v3.ogg"), Pattern(4, 7, 3, {1}, "snow_3a", "できたよ", "v4.ogg"),
            Pattern(5, 7, 3, {2}, "snow_3b", "すべったよ", "v5.ogg")};
}

template <class TWork>
TWork* Placed(KanaCoreBoard& board, const char* templatePath, int taskId) {
    auto* work = board.Place<TWork>(templatePath);
    // The task belongs to story 7, asks for step 3 and can draw only branch 2, which makes the
    // right card predictable. Both tables must be in place before the caller runs SetupAsync.
    work->m_masterTable = std::make_shared<const Story::Table>(std::vector<Row>{Row(taskId, 7, 3, {2})});
    work->m_patternMasterTable = std::make_shared<const Story::PatternTable>(SnowStory());
    return work;
}

// What the setup of the work says of the task: nothing (empty) or the message it refuses the task with.
template <class TWork>
std::string Refusal(const char* templatePath, const char* rowId, const Row& task, const std::vector<Pattern>& story) {
    // A new board for each call keeps one refused setup from touching the next.
    KanaCoreBoard board;
    auto* work = board.Place<TWork>(templatePath);
    work->m_masterTable = std::make_shared<const Story::Table>(std::vector<Row>{task});
    work->m_patternMasterTable = std::make_shared<const Story::PatternTable>(story);
    // The shipped row is still attached, but the tasks and pictures are the ones given above. The
    // setup data carries the id of the given task so that setup finds it in the one-row table.
    return board.Refusal(work->SetupAsync(TestSupport::ShippedWorkRow(rowId).Attach(board.SetupData(task.TaskId()))));
}

TEST(PassTimeWorks, AStoryTooShortForTheCardsSlotsOrStoryButtonsIsRefusedNamingItsTaskAndBranch) {
    struct Case {
        const char* what;
        // Pattern ids to drop from SnowStory().
        std::vector<int> without;
        // Rows appended after the ones that were kept.
        std::vector<Pattern> extra;
        // The step the task asks for. Order 1 with the whole story is refused by the story row
        // alone, because step 1 has a single picture and two are needed.
        int order;
        std::vector<int> branches;
        // After "the given task table task 1: story 7"; nullptr: played.
        const char* six;
        const char* five;
        const char* two;
    };
    // The screens need different parts of a story, so one fault can stop one screen and leave
    // another playable. Without picture 1, branch 2 keeps pictures 3 and 5: the two-slot screen
    // still has its two later pictures and plays, while the other two refuse. Without picture 5,
    // the first-and-next screen plays because it needs only steps 1 and 2. The two-slot screen
    // accepts branch 1 (pictures 2 and 4) and refuses branch 2, and the story row already fails on
    // branch 1, as step 3 has only picture 4 left.
    const Case cases[] = {
        {"the whole story", {}, {}, 3, {2}, nullptr, nullptr, nullptr},
        {"no branch", {}, {}, 3, {}, ": no branch", ": no branch", ": no branch"},
        {"no first picture", {1}, {}, 3, {2}, " branch 2: no first picture", nullptr, " branch 2: asks step 3 of 2 pictures"},
        {"a third picture of step 2 in the other branch", {}, {Pattern(6, 7, 2, {1}, "snow_2a", "ころがしたよ", "v2.ogg")}, 3, {2},
         " branch 2: step 2 has 3 pictures, not 2", nullptr, nullptr},
        {"two pictures of step 2 in the branch", {}, {Pattern(6, 7, 2, {2}, "snow_2a", "ころがしたよ", "v2.ogg")}, 3, {2},
         " branch 2: step 2 has 3 pictures, not 2", " branch 2: 3 pictures after the first step, not 2", " branch 2: its picture 3 is of step 2, not 3"},
        // Every branch the task may draw is checked, not only the first.
        {"a branch that stops at step 2", {5}, {}, 3, {1, 2}, nullptr, " branch 2: 1 picture after the first step, not 2",
         " branch 1: step 3 has 1 picture, not 2"},
        {"an asked step of one picture", {}, {}, 1, {2}, nullptr, nullptr, " branch 2: step 1 has 1 picture, not 2"},
        {"a branch of one picture", {3, 4, 5}, {}, 1, {2}, " branch 2: no picture of step 2", " branch 2: 0 pictures after the first step, not 2",
         " branch 2: 1 picture for 2 story buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Pattern> story;
        for (const Pattern& row : SnowStory())
            if (std::find(c.without.begin(), c.without.end(), row.PatternId()) == c.without.end()) story.push_back(row);
        story.insert(story.end(), c.extra.begin(), c.extra.end());
        const Row task(1, 7, c.order, c.branches);
        // nullptr becomes the empty string, which is what Refusal returns for a task that plays.
        // Other messages get the prefix naming task 1 and story 7, so the whole text is compared.
        const auto expected = [](const char* message) { return message ? std::string("the given task table task 1: story 7") + message : std::string(); };
        EXPECT_EQ((Refusal<PassTime::PassTime6::PassTime6Controller>("Work/PassTime6", "pass_time_6_1", task, story)), expected(c.six)) << "first and next";
        EXPECT_EQ((Refusal<PassTime::PassTime5::PassTime5Controller>("Work/PassTime5", "pass_time_5_1", task, story)), expected(c.five)) << "two slots";
        EXPECT_EQ((Refusal<PassTime::PassTime2::PassTime2Controller>("Work/PassTime2", "pass_time_2_1", task, story)), expected(c.two)) << "story row";
    }
}

template <class TWork>
DraggableSpriteCard* CardOf(TWork* work, int patternId) {
    // Cards and choices share their index, so the id of the row at i identifies the card at i. The
    // result is null when no card shows the pattern, which the callers assert against before using
    // it.
    for (size_t i = 0; i < work->SpriteCards().size(); ++i)
        if (work->Choices()[i]->PatternId() == patternId) return work->SpriteCards()[i];
    return nullptr;
}

TEST(PassTimeWorks, TheNextPictureGoesBackWhenWrongAndEndsTheTaskWhenItFitsTheSentence) {
    // The hint shows on task 1 only.
    for (int taskId : {1, 2}) {
        KanaCoreBoard board;
        int misses = 0;
        // The recorder is declared after the counter and so destroyed before it, which keeps the
        // reference in the callback valid for the recorder's whole life.
        TestSupport::MissRecorder recorder{[&misses] { ++misses; }};
        auto* work = Placed<PassTime::PassTime6::PassTime6Controller>(board, "Work/PassTime6", taskId);
        const TestSupport::ShippedWorkRow shipped("pass_time_6_1");
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), taskId == 1);
        ASSERT_EQ(work->TextButtons().size(), 2u);
        EXPECT_EQ(work->TextButtons()[0]->Text()->text(), "ゆきが\nふったよ");
        // The task row asks for step 3, yet this screen asks for the step after the first picture:
        // picture 3 of branch 2. The cards are therefore the two pictures of step 2, ids 2 and 3.
        EXPECT_EQ(work->TextButtons()[1]->Text()->text(), "そりだよ") << "the slot's sentence is the branch's next step";
        // Only the tables were replaced, so the title still comes from the shipped row.
        EXPECT_EQ(board.host->title.text, shipped.Title({}).text);

        DraggableSpriteCard* wrong = CardOf(work, 2);
        DraggableSpriteCard* right = CardOf(work, 3);
        ASSERT_TRUE(wrong && right);
        // The resting place has to be read before the drag, since it is what the returned card is
        // compared with.
        const glm::vec2 home = KanaCoreBoard::At(wrong->GetNode());
        const glm::vec2 slot = KanaCoreBoard::At(work->m_dropComponent->GetNode());
        board.DragTo(home, slot);
        // The card needs these steps to travel back; its position is read only afterwards.
        board.engine.Step(60);
        EXPECT_EQ(misses, 1);
        EXPECT_TRUE(board.host->answers.empty());
        EXPECT_NEAR(glm::distance(KanaCoreBoard::At(wrong->GetNode()), home), 0.0f, 0.01f) << "the wrong card went back";
        board.DragTo(KanaCoreBoard::At(right->GetNode()), slot);
        ASSERT_TRUE(board.UntilAnswers(1, 900));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
        // The count is still the one from the wrong drop, so the right drop added no miss.
        EXPECT_EQ(misses, 1);
    }
}

TEST(PassTimeWorks, TheTwoPicturesEachTakeTheirOwnSlotAndAFilledSlotTakesNoOther) {
    KanaCoreBoard board;
    int misses = 0;
    TestSupport::MissRecorder recorder{[&misses] { ++misses; }};
    auto* work = Placed<PassTime::PassTime5::PassTime5Controller>(board, "Work/PassTime5", 2);
    board.Await(work->SetupAsync(TestSupport::ShippedWorkRow("pass_time_5_1").Attach(board.SetupData(2))));
    EXPECT_TRUE(work->m_dragTutorial->IsPlaying()) << "task 2 shows the hint";
    ASSERT_EQ(work->Slots().size(), 2u);
    // The slots stand for steps 2 and 3 of branch 2, so slot 0 takes picture 3 and slot 1 takes
    // picture 5.
    EXPECT_EQ(work->TextButtons()[0]->Text()->text(), "そりだよ");
    EXPECT_EQ(work->TextButtons()[1]->Text()->text(), "すべったよ");
    DraggableSpriteCard* upper = CardOf(work, 3);
    DraggableSpriteCard* lower = CardOf(work, 5);
    ASSERT_TRUE(upper && lower);
    // The slot positions are read once and reused for all the drops.
    const glm::vec2 slot0 = KanaCoreBoard::At(work->Slots()[0]->GetNode()), slot1 = KanaCoreBoard::At(work->Slots()[1]->GetNode());

    // Both slots are still empty here, so the drop is refused because picture 3 belongs to slot 0,
    // not because slot 1 is taken.
    board.DragTo(KanaCoreBoard::At(upper->GetNode()), slot1);
    board.engine.Step(60);
    EXPECT_EQ(misses, 1) << "the other empty slot is a miss";
    // The card's position is read again because the refused drop has moved it in between.
    board.DragTo(KanaCoreBoard::At(upper->GetNode()), slot0);
    board.engine.Step(90);
    EXPECT_TRUE(board.host->answers.empty()) << "one slot filled ends nothing";
    const glm::vec2 home = KanaCoreBoard::At(lower->GetNode());
    board.DragTo(home, slot0);
    board.engine.Step(60);
    EXPECT_EQ(misses, 1) << "the filled slot takes nothing, and that is no miss";
    EXPECT_NEAR(glm::distance(KanaCoreBoard::At(lower->GetNode()), home), 0.0f, 0.01f);
    // The check above found the card back at home, so the drag can start there again. This fills
    // the last slot and ends the task.
    board.DragTo(home, slot1);
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(PassTimeWorks, TheStoryRowShowsTheBranchAndTakesTheCardThatContinuesIt) {
    KanaCoreBoard board;
    int misses = 0;
    TestSupport::MissRecorder recorder{[&misses] { ++misses; }};
    auto* work = Placed<PassTime::PassTime2::PassTime2Controller>(board, "Work/PassTime2", 1);
    const TestSupport::ShippedWorkRow shipped("pass_time_2_1");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    std::vector<int> story;
    for (const Pattern* row : work->SamplePatternMasters()) story.push_back(row->PatternId());
    // The sample row holds the whole branch in step order, including the picture that is asked
    // for, and leaves out pictures 2 and 4 of the other branch.
    EXPECT_EQ(story, (std::vector<int>{1, 3, 5}));
    // The task asks for step 3, which in branch 2 is picture 5. Its rival is picture 4, the same
    // step in branch 1.
    EXPECT_EQ(work->CorrectPatternMaster()->PatternId(), 5);
    EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
    DraggableSpriteCard* wrong = CardOf(work, 4);
    DraggableSpriteCard* right = CardOf(work, 5);
    ASSERT_TRUE(wrong && right);
    const glm::vec2 slot = KanaCoreBoard::At(work->m_dropComponent->GetNode());
    board.DragTo(KanaCoreBoard::At(wrong->GetNode()), slot);
    board.engine.Step(60);
    EXPECT_EQ(misses, 1);
    // The card's sentence popped out with the release.
    Platform::Node* label = wrong->GetNode()->Find("Sprite/Label");
    ASSERT_NE(label, nullptr);
    // A scale of zero means the label is gone from view, and it must stay so after the wrong drop.
    EXPECT_FLOAT_EQ(label->LocalScale().x, 0.0f);
    board.DragTo(KanaCoreBoard::At(right->GetNode()), slot);
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(misses, 1);
}

}  // namespace
}  // namespace MyProject
