// The katakana name works on their shipped templates: what each hands its core for a letter, the
// letters never asked, the bounded draw of the name-building work, the rows refused at load and the
// shipped rows and missions.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName1/SelectKatakanaName1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName2/SelectKatakanaName2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName4/SelectKatakanaName4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName5/SelectKatakanaName5Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName6/SelectKatakanaName6Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName7/SelectKatakanaName7Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Table = MasterTableObject<WorkKatakanaLevel3Master>;

// The task id can be chosen because the tutorial test needs a task other than 1. The id must be
// the one given to SetupData, or the work would not find its row.
std::shared_ptr<const Table> OneTask(std::string katakanas, int taskId = 1) {
    return std::make_shared<const Table>(std::vector<WorkKatakanaLevel3Master>{WorkKatakanaLevel3Master(taskId, std::move(katakanas))});
}

struct Board : KanaCoreBoard {
    // Passes one task id both to the table and to the setup, so the two cannot drift apart. The
    // table is set before SetupAsync, which draws its letter from it, and the shipped row lives
    // until the setup has been awaited.
    template <class TWork>
    TWork* Setup(const char* templatePath, const char* patternId, const std::string& katakanas, int taskId = 1) {
        auto* work = Place<TWork>(templatePath);
        work->SetMasterTable(OneTask(katakanas, taskId));
        const TestSupport::ShippedWorkRow shipped(patternId);
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
        return work;
    }
    // The path is taken from the task's root and has to exist in the template with a TextMesh on
    // it, as the result is used without a check.
    std::string Text(const char* path) const { return task->Find(path)->GetComponent<Platform::TextMesh>()->text(); }
};

// Being left out concerns only the letter asked for. ユ and ヲ still belong to the row and may stand
// among the choices.
TEST(SelectKatakanaName, YuAndWoAreNeverAskedWhereTheyAreLeftOut) {
    // Each draw of a work over "ユヲカ" asks カ; the circle, the name, the gap and the written circle show it.
    for (int draw = 0; draw < 3; ++draw) {
        Board board;
        auto* one = board.Setup<SelectKatakanaName1::SelectKatakanaName1Controller>("Work/SelectKatakanaName1", "select_katakana_name_1_1", "ユヲカ");
        EXPECT_EQ(one->Katakana(), "カ");
        std::set<std::string> choices;
        for (auto* button : one->m_coreController->CharacterButtons()) choices.insert(button->Text()->text());
        // The set must equal the whole row, so each of its three letters is on at least one button
        // and no foreign letter is on any.
        EXPECT_EQ(choices, (std::set<std::string>{"ユ", "ヲ", "カ"})) << "the left-out letters may be wrong choices";

        auto* two = board.Setup<SelectKatakanaName2::SelectKatakanaName2Controller>("Work/SelectKatakanaName2", "select_katakana_name_2_1", "ユヲカ");
        // Asks only that the name holds カ somewhere, since a name that begins with the letter is
        // not to be had for every letter.
        EXPECT_NE(two->m_coreController->Correct()->KatakanaName().find("カ"), std::string::npos);

        auto* four = board.Setup<SelectKatakana4::SelectKatakanaName4Controller>("Work/SelectKatakanaName4", "select_katakana_name_4_1", "ユヲカ");
        const auto& slots = four->m_coreController->Slots();
        // -1 stands for no open slot. It is ruled out by the assertion below before the value is
        // cast to an index.
        int open = -1;
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->GetNode()->Find("Blank")->ActiveSelf()) open = static_cast<int>(i);
        ASSERT_GE(open, 0);
        // The open slot already carries its letter behind the blank, so the answer can be read
        // without placing a card.
        EXPECT_EQ(slots[static_cast<size_t>(open)]->CharacterText()->text(), "カ");
    }
}

// When a name holds the letter twice, only one place may be open, and it must be the first, so
// that the gap does not depend on chance.
TEST(SelectKatakanaName, TheGapIsTheFirstPlaceOfTheLetterAndTheWrongCardAnotherKatakana) {
    Board board;
    // ト: トマト holds it twice (and short names of other letters cannot be drawn).
    for (int draw = 0; draw < 4; ++draw) {
        auto* work = board.Setup<SelectKatakana4::SelectKatakanaName4Controller>("Work/SelectKatakanaName4", "select_katakana_name_4_1", "ト");
        const auto& slots = work->m_coreController->Slots();
        std::string name;
        // The slot count serves as "not found yet", as no slot has that index. It also keeps the
        // first open slot: once open has changed, later blanks are passed over.
        size_t open = slots.size();
        for (size_t i = 0; i < slots.size(); ++i) {
            name += slots[i]->CharacterText()->text();
            if (slots[i]->GetNode()->Find("Blank")->ActiveSelf() && open == slots.size()) open = i;
        }
        // Turns a byte offset into a letter index, as a katakana takes three bytes in UTF-8. In
        // トマト the first ト is at byte 0, so the gap is 0; the last one, at byte 6, would give 2.
        // This holds while each slot has one such letter.
        const size_t first = name.find("ト") / 3;
        EXPECT_EQ(open, first) << name;
        // A multiset keeps equal cards apart, so two cards with ト would count as 2 and fail. A set
        // would merge them and hide the mistake.
        std::multiset<std::string> cards;
        for (auto* card : board.task->GetComponentsInChildren<DraggableTextCard>()) cards.insert(card->CharacterText()->text());
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards.count("ト"), 1u) << "one right card, one other katakana";
    }
}

// Both names hold the asked letter, so the letter alone does not give the answer away and the
// picture has to be read.
TEST(SelectKatakanaName, ThePictureShowsOneNameAndTheOtherNameHoldsTheSameLetter) {
    Board board;
    for (int draw = 0; draw < 4; ++draw) {
        auto* work = board.Setup<SelectKatakanaName5::SelectKatakanaName5Controller>("Work/SelectKatakanaName5", "select_katakana_name_5_1", "ン");
        const std::string a = board.Text("Core/TextPanel1/Body/Text"), b = board.Text("Core/TextPanel2/Body/Text");
        // The right name may be in either panel, so both are tried. With the check that the two
        // differ, exactly one of them is the answer.
        EXPECT_TRUE(a == work->CorrectText() || b == work->CorrectText());
        EXPECT_NE(a, b);
        EXPECT_NE(a.find("ン"), std::string::npos) << a;
        EXPECT_NE(b.find("ン"), std::string::npos) << b;
        // The template has a second picture panel, which this work has to switch off because only
        // one picture is asked about.
        EXPECT_FALSE(board.task->Find("Core/SpritePanel2")->ActiveSelf()) << "one picture";
    }
}

// The row holds a letter with no name beside one that has some. The draw must get past the first
// by itself, and a row with nothing usable must end in an error and not in an endless loop.
TEST(SelectKatakanaName, TheNameBuildingWorkDrawsAgainUntilALetterHasAShortNameAndGivesUpNamingTheRow) {
    Board board;
    // ヲ holds no name: the draw passes it over and finds ワ's.
    for (int draw = 0; draw < 3; ++draw) {
        auto* work = board.Setup<SelectKatakanaName6::SelectKatakanaName6Controller>("Work/SelectKatakanaName6", "select_katakana_name_6_1", "ヲワ");
        std::string name;
        for (auto* slot : work->m_coreController->Slots()) name += slot->CharacterText()->text();
        EXPECT_NE(name.find("ワ"), std::string::npos) << name;
        // A name of this work has at most four letters, one for each slot.
        EXPECT_LE(work->m_coreController->Slots().size(), 4u);
    }
    // A row that reached play unchecked and whose letters hold no short name ends, bounded, in an error.
    auto* work = board.Place<SelectKatakanaName6::SelectKatakanaName6Controller>("Work/SelectKatakanaName6");
    // The work is set up by hand here, since the board's Setup gives back only a work whose setup
    // succeeded, and this row must fail.
    work->SetMasterTable(OneTask("ヲ"));
    const TestSupport::ShippedWorkRow shipped("select_katakana_name_6_1");
    try {
        // The call stands inside the try as well, so the error is caught whether it comes at the
        // call or out of GetResult.
        auto setup = work->SetupAsync(shipped.Attach(board.SetupData(1)));
        ASSERT_TRUE(board.Finish(setup));
        setup.GetResult();
        ADD_FAILURE() << "no error";
    } catch (const Platform::InvalidOperationException& e) {
        // One letter gives 2 draws, and the text names the row's letters so that the faulty row
        // can be found.
        EXPECT_STREQ(e.what(), "the given task table task 1: no letter of ヲ found a picture in 2 draws");
    }
}

// A name such as モモ would make any card right in any slot, and the task could not be got wrong.
TEST(SelectKatakanaName, TheNameBuildingWorkNeverBuildsANameOfOneRepeatedLetter) {
    Board board;
    // モ: モモ is short, and so are names with other letters beside モ.
    for (int draw = 0; draw < 8; ++draw) {
        auto* work = board.Setup<SelectKatakanaName6::SelectKatakanaName6Controller>("Work/SelectKatakanaName6", "select_katakana_name_6_1", "モ");
        // The set merges equal letters: モモ leaves one entry and fails, while a name with some
        // other letter leaves at least two. Eight draws give an unfiltered モモ several chances to
        // turn up.
        std::set<std::string> letters;
        for (auto* slot : work->m_coreController->Slots()) letters.insert(slot->CharacterText()->text());
        EXPECT_GE(letters.size(), 2u) << "a card could not go into a wrong slot";
    }
}

// The task with the hint is named by the shipped row and not fixed here, so the test follows a
// change of tutorial_task.
TEST(SelectKatakanaName, TheHandHintShowsOnlyInTheTutorialTask) {
    const TestSupport::ShippedWorkRow shipped("select_katakana_name_6_1");
    const int tutorial = shipped.Row().Int("tutorial_task");
    // The task after the tutorial is tried too, for a hint that is always shown would pass the
    // first half alone. Each task gets a new board, so no hint is carried over.
    for (int taskId : {tutorial, tutorial + 1}) {
        Board board;
        board.Setup<SelectKatakanaName6::SelectKatakanaName6Controller>("Work/SelectKatakanaName6", "select_katakana_name_6_1", "カ", taskId);
        auto* work = board.task->GetComponent<SelectKatakanaName6::SelectKatakanaName6Controller>();
        // Read right after the setup, so the hint must already be playing when the task is ready,
        // without any touch.
        const bool shown = work->m_coreController->m_dragTutorial->IsPlaying();
        EXPECT_EQ(shown, taskId == tutorial) << taskId;
    }
}

// Two works that take the same kind of row and use it differently: one looks for a name to put
// over three pictures, the other for a name with a letter to write.
TEST(SelectKatakanaName, TheNamePictureGetsTwoOtherNamesAndTheWrittenCircleTheRowsLetters) {
    Board board;
    auto* two = board.Setup<SelectKatakanaName2::SelectKatakanaName2Controller>("Work/SelectKatakanaName2", "select_katakana_name_2_1", "ア");
    const auto& pictures = two->m_coreController->Pictures();
    ASSERT_EQ(pictures.size(), 3u);
    const CommonSpriteMaster* correct = two->m_coreController->Correct();
    // A search from the back that starts at position 0 can match only at the very beginning, so 0
    // means that the name begins with ア.
    EXPECT_EQ(correct->KatakanaName().rfind("ア", 0), 0u) << "a name that begins with the letter first";
    for (const CommonSpriteMaster* p : pictures) {
        if (p == correct) continue;
        // The pictures differ as entries already. Their names must differ too, or a wrong picture
        // would fit the name shown.
        EXPECT_NE(p->Name(), correct->Name());
    }
    // The text must be the bare katakana name; any tag for a reading in it would make the two
    // unequal.
    EXPECT_EQ(board.Text("Core/Name"), correct->KatakanaName()) << "no readings";

    // セ begins only a name the catalogue has for it; ユ is never the circle.
    auto* seven = board.Setup<SelectKatakanaName7::SelectKatakanaName7Controller>("Work/SelectKatakanaName7", "select_katakana_name_7_1", "ユセ");
    // The row is ユセ and ユ is left out, so セ is the letter, and the place to write is the first of
    // a name that begins with it.
    EXPECT_EQ(seven->m_coreController->FillIndex(), 0) << "the circle on the name's first letter";
    // The expected title comes from the kind of the work and its "katakana" entry, so the asked
    // letter has no part in it.
    EXPECT_EQ(board.host->title.text, WorkKindTitle::Of("DrawCharacterFillCore", "katakana").text);
}

// Each case has two expected texts: every for the works that leave ユ and ヲ out, draw for the
// building work, which also needs a short name. A null text means that the row must pass.
TEST(SelectKatakanaName, ARowThatCannotBeAskedIsRefusedAtLoadNamingItsTask) {
    struct Case { std::string katakanas; const char* every; const char* draw; };
    // An empty row and a foreign character are refused by all the works, the latter even beside a
    // good ア. ヲ alone fails in both ways, but with two different texts. ヲン passes everywhere,
    // because ン can be asked and one usable letter is enough.
    for (const Case& c : {Case{"", "t task 1: no katakana", "t task 1: no katakana"},
                          // The building work asks ユ too, and ユビワ is short.
                          Case{"ユヲ", "t task 1: no letter that can be asked in ユヲ", nullptr},
                          Case{"ヲ", "t task 1: no letter that can be asked in ヲ", "t task 1: no picture for any letter of ヲ"},
                          Case{"アa", "t task 1: a is no katakana", "t task 1: a is no katakana"},
                          Case{"ヲン", nullptr, nullptr}}) {
        // Runs one check and compares the outcome with the text. A failure is only recorded, so
        // the remaining works are still checked on the same row. An exception of another type is
        // not caught and fails the test by itself.
        auto expect = [](auto check, const char* message) {
            try {
                check();
                if (message) ADD_FAILURE() << message;
            } catch (const Platform::InvalidOperationException& e) {
                if (!message) ADD_FAILURE() << e.what();
                else EXPECT_STREQ(e.what(), message);
            }
        };
        KanaCoreBoard board;
        const std::shared_ptr<const Table> shared = OneTask(c.katakanas);
        // A reference into the table that shared owns, so the lambdas below can all use it without
        // a copy.
        const Table& table = *shared;
        // The last number, where a work takes one, is the longest name allowed. The works without
        // it have no limit on length to check.
        expect([&] { SelectKatakanaName1::SelectKatakanaName1Controller::Validate(table, "t", 7); }, c.every);
        expect([&] { SelectKatakanaName2::SelectKatakanaName2Controller::Validate(table, "t"); }, c.every);
        expect([&] { SelectKatakana4::SelectKatakanaName4Controller::Validate(table, "t", 7); }, c.every);
        expect([&] { SelectKatakanaName5::SelectKatakanaName5Controller::Validate(table, "t", 6); }, c.every);
        // The only work held to the draw text: it takes ユ, so it accepts ユヲ where the others
        // refuse it.
        expect([&] { SelectKatakanaName6::SelectKatakanaName6Controller::Validate(table, "t", 4); }, c.draw);
        expect([&] { SelectKatakanaName7::SelectKatakanaName7Controller::Validate(table, "t"); }, c.every);
    }
    KanaCoreBoard board;
    // The longest name counts: no name of one letter holds ア.
    EXPECT_THROW(SelectKatakanaName6::SelectKatakanaName6Controller::Validate(*OneTask("ア"), "t", 1), Platform::InvalidOperationException);
    // With four letters allowed the same row passes, which shows that the limit and not the letter
    // caused the refusal above.
    EXPECT_NO_THROW(SelectKatakanaName6::SelectKatakanaName6Controller::Validate(*OneTask("ア"), "t", 4));
}

// Checks the shipped data and not made-up rows: the missions of each work, and the rows they play
// against that work's own rule.
TEST(SelectKatakanaNameContent, EveryWorkPlaysOnlyRowsItCanAskFromInTenMissionsOfFive) {
    KanaCoreBoard board;
    // Brings the differing Validate functions to one form, so that a single loop can run them.
    // Each entry takes the limit it needs out of the shipped row and the others ignore it.
    struct Work { const char* workId; const char* patternId; std::function<void(const Table&, const std::string&, const WorkRow&)> validate; };
    const std::vector<Work> works{
        {"select_katakana_name_1", "select_katakana_name_1_1",
         [](const Table& t, const std::string& n, const WorkRow& r) { SelectKatakanaName1::SelectKatakanaName1Controller::Validate(t, n, r.Int("max_name_length")); }},
        {"select_katakana_name_2", "select_katakana_name_2_1",
         [](const Table& t, const std::string& n, const WorkRow&) { SelectKatakanaName2::SelectKatakanaName2Controller::Validate(t, n); }},
        {"select_katakana_name_4", "select_katakana_name_4_1",
         [](const Table& t, const std::string& n, const WorkRow& r) { SelectKatakana4::SelectKatakanaName4Controller::Validate(t, n, r.Int("max_name_length")); }},
        {"select_katakana_name_5", "select_katakana_name_5_1",
         [](const Table& t, const std::string& n, const WorkRow& r) { SelectKatakanaName5::SelectKatakanaName5Controller::Validate(t, n, r.Int("max_name_length")); }},
        {"select_katakana_name_6", "select_katakana_name_6_1",
         [](const Table& t, const std::string& n, const WorkRow& r) { SelectKatakanaName6::SelectKatakanaName6Controller::Validate(t, n, r.Int("max_name_length")); }},
        {"select_katakana_name_7", "select_katakana_name_7_1",
         [](const Table& t, const std::string& n, const WorkRow&) { SelectKatakanaName7::SelectKatakanaName7Controller::Validate(t, n); }},
    };
    for (const Work& work : works) {
        const TestSupport::ShippedWorkRow shipped(work.patternId);
        // The path is also the name given to the validation, so an error points to the shipped
        // table.
        const std::string path = shipped.Row().TablePath("tasks");
        const auto rows = WorkKatakanaLevel3Master::LoadTableObject(path);
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work.workId, rows->All());
        // Filled from the missions, in their order, so rows that are never played do not count. A
        // row played twice is simply checked twice.
        std::vector<WorkKatakanaLevel3Master> played;
        for (const WorkMissionMaster& mission : WorkMissionMasterTable::All())
            if (mission.WorkId() == work.workId)
                if (const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), mission.TaskId())) played.push_back(*row);
        // The rows are moved into a table made for this one check; played is not used again and is
        // new for each work.
        EXPECT_NO_THROW(work.validate(Table(std::move(played)), path, shipped.Row())) << work.workId;
    }
}

}  // namespace
}  // namespace MyProject
