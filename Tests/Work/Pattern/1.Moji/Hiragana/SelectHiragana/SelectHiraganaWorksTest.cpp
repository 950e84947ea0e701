// The select-hiragana and picture-initial works on their shipped templates: the hiragana the task id
// numbers among others, the counts from the row, the title by case with the kana's voice first, the
// play of four to find with misses between, a task id or ranges refused; the picture whose name begins
// with a hiragana of the row, the stand-in initial when none does, a wrong picture that speaks its name
// and is one miss, and the shipped missions.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectCapitalHiragana/SelectCapitalHiraganaController.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectHiragana/SelectHiraganaController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectCapitalHiragana::SelectCapitalHiraganaController;
using SelectHiragana::SelectHiraganaController;

// The refusal messages expected below begin with this id, so a change here must be made there too.
constexpr const char* kSelect = "select_hiragana_1_1";
constexpr const char* kCapital = "select_capital_hiragana_1_1";

// Fills the title's "kana" place with both the text and its voice. A kana without a voice file
// gets an empty voice name instead of failing.
WorkTitleValue KanaValue(const std::string& kana) { return {"kana", kana, VoiceUtils::GetVoiceFileName(kana).value_or("")}; }

// Needs no table of its own: the task id alone picks the hiragana, and the counts come from the
// shipped row.
SelectHiraganaController* PlaceSelect(KanaCoreBoard& board, const TestSupport::ShippedWorkRow& shipped, int taskId) {
    auto* work = board.Place<SelectHiraganaController>("Work/SelectHiragana");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
    return work;
}

TEST(SelectHiragana, TheTaskIdNumbersTheHiraganaAmongOthersInTheRowsCountsUnderTheTitleOfItsCase) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kSelect);
    const WorkRow& row = shipped.Row();
    struct Case { int taskId; const char* kana; };
    // Takes the two ends of the numbering, 1 and 46, and two ids between. The ids follow the kana
    // order with its gaps: five rows of ten would put を elsewhere, but や has three kana, so わ is
    // 44, を 45 and ん 46.
    for (const Case& c : {Case{1, "あ"}, Case{11, "さ"}, Case{45, "を"}, Case{46, "ん"}}) {
        std::set<int> counts;
        // Both ends of the range count, hence the 1 added: a range of 1 to 4 has 4 kinds.
        const size_t countKinds = static_cast<size_t>(row.Int("max_targets") - row.Int("min_targets") + 1);
        // Random draws: at least 30, then on until every count has come.
        for (int draw = 0; draw < 400 && (draw < 30 || counts.size() < countKinds); ++draw) {
            SelectHiraganaController* work = PlaceSelect(board, shipped, c.taskId);
            ASSERT_EQ(work->Target(), c.kana);
            const std::vector<std::string>& texts = work->Texts();
            ASSERT_EQ(static_cast<int>(texts.size()), row.Int("buttons"));
            const int targets = static_cast<int>(std::count(texts.begin(), texts.end(), c.kana));
            EXPECT_GE(targets, row.Int("min_targets"));
            EXPECT_LE(targets, row.Int("max_targets"));
            std::vector<std::string> others;
            for (const std::string& text : texts)
                if (text != c.kana) others.push_back(text);
            // A set drops duplicates, so equal sizes mean that no other hiragana came twice. The
            // asked one was left out before, as it may well repeat.
            EXPECT_EQ(std::set<std::string>(others.begin(), others.end()).size(), others.size()) << "the others never repeat";
            for (const std::string& other : others) EXPECT_TRUE(HiraganaUtils::IsHiragana(other)) << other;
            // Text i belongs to button i. The other tests rely on this when they choose a button
            // by looking at the texts.
            for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(work->Buttons()[i]->Text()->text(), texts[i]);
            // The expected title is built from the number of targets really drawn, since that
            // number decides between the "one" and "all" cases and changes from draw to draw.
            const WorkTitle title = shipped.Title({KanaValue(c.kana)}, SelectHiraganaController::TitleCase(targets));
            EXPECT_EQ(board.host->title.text, title.text);
            EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
            ASSERT_FALSE(title.voices.empty());
            EXPECT_EQ(title.voices.front(), VoiceUtils::GetVoiceFileName(c.kana).value_or("")) << "the kana is heard first";
            counts.insert(targets);
        }
        // Fails if some count in the range never came within the 400 draws.
        EXPECT_EQ(counts.size(), countKinds) << c.kana;
    }
    // Makes the title checks above mean something: with equal texts or voices a wrong case would
    // go unnoticed.
    EXPECT_NE(shipped.Title({KanaValue("あ")}, "all").text, shipped.Title({KanaValue("あ")}, "one").text);
    EXPECT_NE(shipped.Title({KanaValue("あ")}, "all").voices, shipped.Title({KanaValue("あ")}, "one").voices);
    // The others are drawn at random, so a single call could miss the asked kana by luck; twenty
    // calls make a slip likely to show.
    for (int draw = 0; draw < 20; ++draw)
        for (const std::string& other : SelectHiraganaController::Distractors("ぬ", 4)) EXPECT_NE(other, "ぬ");
}

TEST(SelectHiragana, WrongTapsBetweenFourRightOnesAreMissesThatKeepWhatWasFoundAndOnlyTheLastAnswers) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kSelect);
    SelectHiraganaController* work = nullptr;
    // The number of targets is random, and the play below needs four, so tasks are placed until
    // one has them. Right after setup nothing is found yet, so the list to find is as long as the
    // number of targets.
    for (int draw = 0; draw < 80; ++draw) {
        work = PlaceSelect(board, shipped, 7);
        if (work->ToFind().Indices().size() == 4) break;
    }
    ASSERT_EQ(work->ToFind().Indices().size(), 4u);
    // A copy, because the list in the work shrinks with each find while the taps below still need
    // all four indices.
    const std::vector<int> targets = work->ToFind().Indices();
    // Ends inside the list because a row with as many targets as buttons is refused, which leaves
    // at least one other hiragana.
    int other = 0;
    while (work->Texts()[static_cast<size_t>(other)] == work->Target()) ++other;
    auto tap = [&](int i) { board.TapNode(work->Buttons()[static_cast<size_t>(i)]->GetNode()); };

    // The order matters: a miss follows the first find, and targets[0] is tapped again after the
    // second. Two wrong taps make two misses, the repeated tap makes none, and three finds leave
    // just targets[3].
    tap(targets[0]);
    tap(other);
    EXPECT_FALSE(TapBlocker::IsBlock()) << "a wrong tap blocks nothing";
    tap(targets[1]);
    tap(targets[0]);
    tap(other);
    tap(targets[2]);
    // Gives a late answer time to arrive before the list is checked.
    board.engine.Step(90);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "one miss a wrong tap, no answer yet";
    EXPECT_EQ(work->ToFind().Indices(), std::vector<int>{targets[3]}) << "the misses reset nothing";
    tap(targets[3]);
    ASSERT_TRUE(board.UntilAnswers(3));
    ASSERT_TRUE(board.UntilFree());
    // Runs on after the answer so that a second one would show up in the comparison.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST(SelectHiragana, ATaskIdOutsideTheTableOrRangesThatLeaveNoOtherHiraganaAreRefused) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kSelect);
    // The two ids just outside 1 to 46.
    for (int taskId : {0, 47}) {
        auto* work = board.Place<SelectHiraganaController>("Work/SelectHiragana");
        // Runs the setup to its end without taking its result. The exception then comes out of
        // GetResult, inside EXPECT_THROW, and not out of the wait.
        auto setup = work->SetupAsync(shipped.Attach(board.SetupData(taskId)));
        ASSERT_TRUE(board.Finish(setup));
        EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException) << taskId;
    }
    const WorkRow& row = shipped.Row();
    struct Case { int buttons, minTargets, maxTargets; const char* message; };
    // One rule broken at a time: a minimum of 3 above a maximum of 2, then 5 targets on 5 buttons,
    // then 9 buttons where 4 by 2 holds 8. The last has a good range of targets, so nothing but
    // the layout can refuse it.
    for (const Case& c : {Case{5, 3, 2, "select_hiragana_1_1: an empty range of targets"},
                          Case{5, 1, 5, "select_hiragana_1_1: as many targets as buttons leave no other hiragana"},
                          Case{9, 1, 4, "select_hiragana_1_1: 9 buttons do not fit the layout of 4 by 2"}}) {
        // Keeps the shipped row's id, name, kind and tables and replaces the numbers alone. The
        // kind is passed by address, so the shipped row must outlive this one.
        const WorkRow own(row.Id(), row.Name(), &row.Kind(), {{"buttons", c.buttons}, {"min_targets", c.minTargets}, {"max_targets", c.maxTargets}},
                          row.Tables(), {}, "test");
        auto* work = board.Place<SelectHiraganaController>("Work/SelectHiragana");
        try {
            // Called directly on the placed work, with no setup, so the message can come from this
            // check only.
            work->Validate(own);
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// One row under task id 1, the id PlaceCapital sets up; with another id the two would no longer
// match.
std::shared_ptr<const SelectCapitalHiraganaController::Table> Kana(const char* hiraganas) {
    return std::make_shared<const SelectCapitalHiraganaController::Table>(std::vector<WorkCharacterLevel2Master>{WorkCharacterLevel2Master(1, hiraganas)});
}

// The table has to be in place before SetupAsync, which draws the hiragana from it. Passing the
// same table again lets a test place several tasks in a row from one source.
SelectCapitalHiraganaController* PlaceCapital(KanaCoreBoard& board, const TestSupport::ShippedWorkRow& shipped,
                                              std::shared_ptr<const SelectCapitalHiraganaController::Table> table) {
    auto* work = board.Place<SelectCapitalHiraganaController>("Work/SelectCapitalHiragana");
    work->SetMasterTable(std::move(table));
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    return work;
}

TEST(SelectCapitalHiragana, TheRightPictureBeginsWithTheRowsHiraganaChangesGroupFromTaskToTaskAndTheOthersBeginOtherwise) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kCapital);
    std::set<std::string> groups;
    // A row of one hiragana makes all six tasks ask for か, so what can change between them is the
    // picture.
    const auto table = Kana("か");
    constexpr int kTasks = 6;
    for (int task = 0; task < kTasks; ++task) {
        SelectCapitalHiraganaController* work = PlaceCapital(board, shipped, table);
        EXPECT_EQ(work->Initial(), "か");
        ASSERT_NE(work->Answer(), nullptr);
        EXPECT_EQ(work->Answer()->FirstCharacter(), "か");
        groups.insert(work->Answer()->CommonSpriteGroupId());
        ASSERT_EQ(work->Pictures().size(), 3u);
        // Compares pointers: the answer itself is among the three pictures, once.
        EXPECT_EQ(std::count(work->Pictures().begin(), work->Pictures().end(), work->Answer()), 1);
        for (const CommonSpriteMaster* picture : work->Pictures()) {
            if (picture == work->Answer()) continue;
            EXPECT_NE(picture->FirstCharacter(), "か") << picture->Name();
        }
        const WorkTitle title = shipped.Title({KanaValue("か")});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
    // Six tasks have to give six different groups. This needs at least six picture groups with a
    // name beginning with か.
    EXPECT_EQ(groups.size(), static_cast<size_t>(kTasks)) << "no picture group twice";
}

TEST(SelectCapitalHiragana, AHiraganaNoPictureBeginsWithGivesWayToThePlainInitialOfAnotherPicture) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kCapital);
    for (const CommonSpriteMaster* picture : SelectCapitalHiraganaController::UsablePictures()) ASSERT_NE(picture->FirstCharacter(), "を");
    for (int draw = 0; draw < 10; ++draw) {
        SelectCapitalHiraganaController* work = PlaceCapital(board, shipped, Kana("を"));
        EXPECT_EQ(work->DrawnHiragana(), "を");
        EXPECT_TRUE(HiraganaUtils::IsHiragana(work->Initial())) << work->Initial();
        EXPECT_EQ(work->Answer()->FirstCharacter(), work->Initial());
        for (const CommonSpriteMaster* picture : work->Pictures()) {
            if (picture == work->Answer()) continue;
            EXPECT_NE(picture->FirstCharacter(), work->Initial());
        }
        EXPECT_EQ(board.host->title.text, shipped.Title({KanaValue(work->Initial())}).text) << "the title names the stand-in";
    }
}

TEST(SelectCapitalHiragana, AWrongPicturePopsAndSpeaksItsNameThenIsOneMissAndTheRightOneAnswersOnceAfterItsName) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kCapital);
    SelectCapitalHiraganaController* work = PlaceCapital(board, shipped, Kana("さ"));
    size_t wrong = 0, right = 0;
    // Writes the index to one of two variables. Two of the three pictures are wrong, so the later
    // one stays: with the answer at 1, wrong ends as 2.
    for (size_t i = 0; i < work->Pictures().size(); ++i) (work->Pictures()[i] == work->Answer() ? right : wrong) = i;
    // The label's scale tells whether the name shows: 0 is hidden, and anything above it means the
    // pop has begun.
    auto label = [&](size_t i) { return work->m_spriteButtons[i]->GetNode()->Find("Label"); };
    const int stops = board.host->stops;
    board.TapNode(work->m_spriteButtons[wrong]->GetNode());
    // A few frames are enough for the pop to start. The right picture's label must still be at 0,
    // which shows that just the tapped one reacts.
    board.engine.Step(10);
    EXPECT_GT(label(wrong)->LocalScale().x, 0.0f) << "its name pops";
    EXPECT_EQ(label(right)->LocalScale().x, 0.0f);
    EXPECT_GT(board.host->stops, stops) << "its name stops the title's voice";
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // The miss has to be over before the next tap, as a tap made while taps are blocked would not
    // count.
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(work->m_spriteButtons[right]->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "held until the host has the answer";
    // The wait is given a larger limit because the answer comes after the picture's name.
    ASSERT_TRUE(board.UntilAnswers(2, 900));
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(SelectHiraganaContent, TheMissionsAskEveryHiraganaOnceAndThePictureWorkKeepsOffTheRowWhoseKanaBeginNoName) {
    std::set<int> asked;
    int tasks = 0;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
        if (mission.WorkId() != "select_hiragana_1") continue;
        ++tasks;
        // With all ids between 1 and 46, finding 46 different ones below proves that none is left
        // out. The 50 tasks therefore hold 4 repeats.
        EXPECT_GE(mission.TaskId(), 1);
        EXPECT_LE(mission.TaskId(), 46);
        asked.insert(mission.TaskId());
    }
    EXPECT_EQ(tasks, 50);
    EXPECT_EQ(asked.size(), 46u) << "every hiragana";
    const TestSupport::ShippedWorkRow shipped(kCapital);
    const auto table = WorkCharacterLevel2Master::LoadTableObject(shipped.Row().TablePath("tasks"));
    // Checks the picture work's missions against the rows of its own shipped table, which the
    // select work does not have.
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("select_capital_hiragana_1", table->All());
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
        if (mission.WorkId() != "select_capital_hiragana_1") continue;
        EXPECT_NE(mission.TaskId(), 10) << "わをん";
    }
}

}  // namespace
}  // namespace MyProject
