// The wrong-katakana works on their shipped templates: the letters never turned over, the turned
// letter's place, the two-picture fallback, what the writing work's letters and picture do, the
// rows refused at load and the shipped rows.
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/SelectIncorrectKatakana1/SelectIncorrectKatakana1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/SelectIncorrectKatakana2/SelectIncorrectKatakana2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/SelectIncorrectKatakana3/SelectIncorrectKatakana3Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectIncorrectKatakana1::SelectIncorrectKatakana1Controller;
using SelectIncorrectKatakana2::SelectIncorrectKatakana2Controller;
using SelectIncorrectKatakana3::SelectIncorrectKatakana3Controller;
using Table = MasterTableObject<WorkKatakanaLevel3Master>;

// The table holds a single row with task id 1, the id that Setup below asks for with SetupData(1).
// The letters a test passes are therefore the only ones a work can draw from, and refusal messages
// speak of "task 1".
std::shared_ptr<const Table> OneTask(std::string katakanas) {
    return std::make_shared<const Table>(std::vector<WorkKatakanaLevel3Master>{WorkKatakanaLevel3Master(1, std::move(katakanas))});
}

// Mixes two sources on purpose: the letters come from the test, while the limits and the title
// come from the shipped row of the pattern.
struct Board : KanaCoreBoard {
    // The order counts: the work is placed from its template, then given its table, and only then
    // set up, since setup draws from that table. A second call on the same board places another
    // work, so a test should read the first one's buttons before it.
    template <class TWork>
    TWork* Setup(const char* templatePath, const char* patternId, const std::string& katakanas) {
        auto* work = Place<TWork>(templatePath);
        work->SetMasterTable(OneTask(katakanas));
        // The row stays a local that lives until Await has returned, so it outlasts the setup it
        // is attached to.
        const TestSupport::ShippedWorkRow shipped(patternId);
        Await(work->SetupAsync(shipped.Attach(SetupData(1))));
        return work;
    }
};

// Joins the letters in button order, which is the order they are read in. A turned letter adds the
// same text as an upright one, so the result is the plain name.
std::string NameOf(const std::vector<ClickableCharacterText*>& buttons) {
    std::string name;
    for (auto* button : buttons) name += button->Text()->text();
    return name;
}

// ア has to be the turned letter in both works, however the draw falls. The one-name work shows it
// by the index of the turned button, the writing work by the letter it asks for.
TEST(SelectIncorrectKatakana, LettersLikeTheirMirrorAndYuAndWoAreNeverTurnedButStayInTheNames) {
    // ア is the only letter of this row that may be turned over.
    const std::string row = "エニハヘロユヲア";
    // The letter is drawn, so one pass could find ア by luck: an even draw over all eight letters
    // would hit it one time in eight. Three passes over two works leave little room for that.
    for (int draw = 0; draw < 3; ++draw) {
        Board board;
        auto* one = board.Setup<SelectIncorrectKatakana1Controller>("Work/SelectIncorrectKatakana1", "select_incorrect_katakana_1_1", row);
        const auto& buttons = one->m_coreController->CharacterButtons();
        // A negative index would become a huge one in the cast on the next line, so the test has
        // to stop here and not merely note the failure.
        ASSERT_GE(one->m_coreController->ReverseIndex(), 0);
        EXPECT_EQ(buttons[static_cast<size_t>(one->m_coreController->ReverseIndex())]->Text()->text(), "ア");

        auto* three = board.Setup<SelectIncorrectKatakana3Controller>("Work/SelectIncorrectKatakana3", "select_incorrect_katakana_3_1", row);
        EXPECT_EQ(three->Katakana(), "ア");
        EXPECT_EQ(three->CorrectCharacterButton()->Text()->text(), "ア");
    }
}

// A name may hold the letter twice. Both works must then turn the first one, or two answers would
// look equally right to a child.
TEST(SelectIncorrectKatakana, TheFirstPlaceOfTheLetterIsTurnedWithinEachWorksLengthLimit) {
    struct Case { const char* templatePath; const char* patternId; };
    for (const Case& c : {Case{"Work/SelectIncorrectKatakana1", "select_incorrect_katakana_1_1"},
                          Case{"Work/SelectIncorrectKatakana3", "select_incorrect_katakana_3_1"}}) {
        Board board;
        const TestSupport::ShippedWorkRow shipped(c.patternId);
        for (int draw = 0; draw < 4; ++draw) {
            std::vector<ClickableCharacterText*> buttons;
            ClickableCharacterText* turned = nullptr;
            // Only the first pattern id matches: "select_incorrect_katakana_1_1" holds "_1_",
            // while "select_incorrect_katakana_3_1" ends in "_1" with no underscore after it. The
            // branch is needed because one work keeps its buttons in a core and the other keeps
            // them itself.
            if (std::string(c.patternId).find("_1_") != std::string::npos) {
                auto* work = board.Setup<SelectIncorrectKatakana1Controller>(c.templatePath, c.patternId, "ト");
                buttons = work->m_coreController->CharacterButtons();
                turned = buttons[static_cast<size_t>(work->m_coreController->ReverseIndex())];
            } else {
                auto* work = board.Setup<SelectIncorrectKatakana3Controller>(c.templatePath, c.patternId, "ト");
                buttons = work->CharacterButtons();
                turned = work->CorrectCharacterButton();
            }
            const std::string name = NameOf(buttons);
            // The limit is read from the shipped row, so a change of max_name_length there moves
            // this check with it.
            EXPECT_LE(static_cast<int>(buttons.size()), shipped.Row().Int("max_name_length")) << name;
            size_t first = 0;
            while (buttons[first]->Text()->text() != "ト") ++first;
            // The buttons are compared as pointers, because their texts cannot tell two ト apart.
            // In トマト the first place is 0, so the button at 0 must be the turned one and the
            // button at 2 must not.
            EXPECT_EQ(turned, buttons[first]) << name << ": the first ト is turned";
        }
    }
}

// The name カ is only one of those the draw can give, so a few draws could miss it. Twelve draws,
// each on a new board, make it likely that a missing filter shows.
TEST(SelectIncorrectKatakana, ANameOfOneLetterIsNeverTurnedSoAnotherLetterIsAlwaysAWrongTap) {
    // カ alone is the name of a picture.
    for (int draw = 0; draw < 12; ++draw) {
        Board board;
        auto* one = board.Setup<SelectIncorrectKatakana1Controller>("Work/SelectIncorrectKatakana1", "select_incorrect_katakana_1_1", "カ");
        const auto& buttons = one->m_coreController->CharacterButtons();
        // Two letters are the least the tap below needs: with one letter, (0 + 1) % 1 is 0 again
        // and the tap would land on the turned letter itself.
        ASSERT_GE(buttons.size(), 2u) << NameOf(buttons);
        // Taps the letter after the turned one and wraps at the end: in a name of three with the
        // turned letter at 2, (2 + 1) % 3 gives 0.
        board.TapNode(buttons[static_cast<size_t>(one->m_coreController->ReverseIndex() + 1) % buttons.size()]->GetNode());
        ASSERT_TRUE(board.UntilFree());
        // The whole list is compared, so a second answer from the same tap would fail as well as a
        // right one.
        EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << NameOf(buttons);

        auto* two = board.Setup<SelectIncorrectKatakana2Controller>("Work/SelectIncorrectKatakana2", "select_incorrect_katakana_2_1", "カ");
        // Both panels are checked, not just the one with the turned letter, since the other
        // picture's name must not be a single letter either.
        for (auto* panel : two->m_coreController->Panels()) EXPECT_GE(panel->CharacterTexts().size(), 2u);
    }
}

// Covers both ways the pair is chosen. ゾ has one usable name, so it stands beside a picture
// without the letter; ン has enough names for both pictures to hold it.
TEST(SelectIncorrectKatakana, TwoPicturesOfOneGroupEachOrOneNameThatHoldsTheLetterBesideAnyOther) {
    Board board;
    // ゾ is held by one name of a first picture only: ゾウ.
    for (int draw = 0; draw < 4; ++draw) {
        auto* work = board.Setup<SelectIncorrectKatakana2Controller>("Work/SelectIncorrectKatakana2", "select_incorrect_katakana_2_1", "ゾ");
        const auto& panels = work->m_coreController->Panels();
        ASSERT_EQ(panels.size(), 2u);
        // A set drops equal entries, so a size of 2 below proves that the two pictures have
        // different names.
        std::set<std::string> names;
        int holding = 0;
        for (auto* panel : panels) {
            std::string name;
            for (auto* text : panel->CharacterTexts()) name += text->text();
            names.insert(name);
            // The comparison adds 1 for a name that holds ゾ and 0 for one that does not. The
            // search runs over UTF-8 bytes, where a whole letter can match only at the start of a
            // letter.
            holding += name.find("ゾ") != std::string::npos;
        }
        EXPECT_EQ(names.size(), 2u);
        EXPECT_EQ(holding, 1) << "the one name beside another picture";
        // The fallback pair still has to have a turned panel; a negative index would mean that
        // there is none.
        EXPECT_GE(work->m_coreController->ReversePanelIndex(), 0);
    }
    auto* work = board.Setup<SelectIncorrectKatakana2Controller>("Work/SelectIncorrectKatakana2", "select_incorrect_katakana_2_1", "ン");
    int holding = 0;
    for (auto* panel : work->m_coreController->Panels()) {
        std::string name;
        for (auto* text : panel->CharacterTexts()) name += text->text();
        holding += name.find("ン") != std::string::npos;
    }
    EXPECT_EQ(holding, 2) << "two names that hold ン";
}

// The answer of this work is written, so taps on its letters or its picture must never count as
// one.
TEST(SelectIncorrectKatakana, TheWritingWorksLettersAndPictureOnlySpeakAndTheTitleIsTheRows) {
    Board board;
    auto* work = board.Setup<SelectIncorrectKatakana3Controller>("Work/SelectIncorrectKatakana3", "select_incorrect_katakana_3_1", "カ");
    const TestSupport::ShippedWorkRow shipped("select_incorrect_katakana_3_1");
    // The title is built with no values to fill in, so it must match the row's own text without
    // the asked letter.
    EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);
    for (Platform::Node* node : {work->CharacterButtons().front()->GetNode(), board.task->Find("Picture")}) {
        board.engine.Step(120);
        // The count is read after the idle frames and right before the tap, so only what happens
        // in the ten frames that follow can raise it. That rise is taken as the sign of speech.
        const int stops = board.host->stops;
        board.TapNode(node);
        board.engine.Step(10);
        EXPECT_GT(board.host->stops, stops) << node->Name() << " speaks";
    }
    // Another 60 frames give a late answer time to arrive before the list is found empty.
    board.engine.Step(60);
    EXPECT_TRUE(board.host->answers.empty()) << "no tap answers";
}

// Runs in the whole work player and not on the board, because the point is the order of the
// colour, the turn back and the change of task.
TEST(SelectIncorrectKatakana, TheRightWritingTurnsTheLetterRedAndBackBeforeTheNextTask) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("select_incorrect_katakana_3"), MissionNumber(1))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    auto* work = task->GetComponent<SelectIncorrectKatakana3Controller>();
    ASSERT_NE(work, nullptr);
    Platform::Node* letter = work->CorrectCharacterButton()->Text()->GetNode();
    // The absolute value is taken because 180 and -180 degrees round the y axis are the same turn.
    EXPECT_NEAR(std::abs(letter->LocalEulerAngles().y), 180.0f, 0.5f) << "drawn mirror-reversed";
    ASSERT_TRUE(DrawCharacterWorks::Write(player, task, work->Katakana()));
    // The red channel passing 0.8 stands for the letter having turned red. The task number is
    // checked right after, so the colour must come while the first task is still on.
    ASSERT_TRUE(player.WaitUntil([&] { return work->CorrectCharacterButton()->Text()->color().r > 0.8f; }, 100000, "the letter turns red"));
    EXPECT_EQ(player.CurrentTaskNumber(), 1);
    // The wait ends on either event, and the task number is tested first, so the letter's node is
    // not read once the next task has begun. The check below then tells which of the two ended the
    // wait.
    ASSERT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() != 1 || std::abs(letter->LocalEulerAngles().y) < 0.5f; }, 600,
                                 "the letter turns back"));
    EXPECT_EQ(player.CurrentTaskNumber(), 1) << "the turn back comes before the next task";
    // The next task loads its picture off the frame clock: under load that takes many frames.
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 100000, "the next task")) << player.Failure();
    EXPECT_EQ(player.MissCount(), 0);
}

// A null message in a case means that the row must pass. The three works share one rule, so each
// must give the same text for the same row and lengths.
TEST(SelectIncorrectKatakana, ARowWithoutALetterToTurnOrWithOneNoNameHoldsIsRefusedAtLoad) {
    struct Case { std::string katakanas; int minLength; int maxLength; const char* message; };
    // In the first case every letter is barred, so the message names the whole row. In the next
    // two a turnable letter has no name of the allowed length, and the message names that letter
    // alone. アハ passes, because ハ is barred but ア is left to turn.
    for (const Case& c : {Case{"エニハヘロユヲ", 2, 7, "t task 1: no letter that can be asked in エニハヘロユヲ"},
                          Case{"アン", 1, 1, "t task 1: no picture for ア"},
                          // No name of seven letters holds ア.
                          Case{"アン", 7, 7, "t task 1: no picture for ア"},
                          Case{"アハ", 2, 7, nullptr}}) {
        KanaCoreBoard board;
        const std::shared_ptr<const Table> table = OneTask(c.katakanas);
        for (const std::function<void()>& check : std::vector<std::function<void()>>{
                 [&] { SelectIncorrectKatakana1Controller::Validate(*table, "t", c.minLength, c.maxLength); },
                 [&] { SelectIncorrectKatakana2Controller::Validate(*table, "t", c.minLength, c.maxLength); },
                 [&] { SelectIncorrectKatakana3Controller::Validate(*table, "t", c.minLength, c.maxLength); }}) {
            try {
                check();
                // Reached only when the check did not throw. ADD_FAILURE records the failure and
                // goes on, so the other works and cases are still tried.
                if (c.message) ADD_FAILURE() << c.message;
            } catch (const Platform::InvalidOperationException& e) {
                if (!c.message) ADD_FAILURE() << e.what();
                else EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

// Loads the shipped tables and checks them with the works' own Validate, so a row added to the
// data without a usable letter fails here before it is played.
TEST(SelectIncorrectKatakanaContent, EveryWorkPlaysOnlyRowsItCanTurnALetterOfInTenMissionsOfFive) {
    KanaCoreBoard board;
    using Validate = std::function<void(const Table&, const std::string&, int, int)>;
    for (const auto& [workId, patternId, validate] :
         std::vector<std::tuple<const char*, const char*, Validate>>{
             {"select_incorrect_katakana_1", "select_incorrect_katakana_1_1", &SelectIncorrectKatakana1Controller::Validate},
             {"select_incorrect_katakana_2", "select_incorrect_katakana_2_1", &SelectIncorrectKatakana2Controller::Validate},
             {"select_incorrect_katakana_3", "select_incorrect_katakana_3_1", &SelectIncorrectKatakana3Controller::Validate}}) {
        const TestSupport::ShippedWorkRow shipped(patternId);
        const std::string path = shipped.Row().TablePath("tasks");
        const auto rows = WorkKatakanaLevel3Master::LoadTableObject(path);
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, rows->All());
        // Gathers just the rows that a mission points to. Shipped rows that no mission uses are
        // not held to the work's rule.
        std::vector<WorkKatakanaLevel3Master> played;
        // Walks the missions and not the rows, so a row played by several missions is collected
        // once for each. That does no harm, as it is only validated again.
        for (const WorkMissionMaster& mission : WorkMissionMasterTable::All())
            if (mission.WorkId() == workId)
                if (const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), mission.TaskId())) played.push_back(*row);
        // The lengths are the shipped ones and the path is passed as the table's name, so an error
        // would name the real table and task.
        EXPECT_NO_THROW(validate(Table(std::move(played)), path, shipped.Row().Int("min_name_length"), shipped.Row().Int("max_name_length")))
            << workId;
    }
}

}  // namespace
}  // namespace MyProject
