// The long vowel works (cards, lines, writing) on their shipped templates: the shipped rows, rows refused at load, and what
// each work hands its core for one picture.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/Common/LongVowelPictures.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelDraw/LongVowelDrawController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelSelect1/LongVowelSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelSelect2/LongVowelSelect2Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Builds a table with a single row for task 1, which is why the tests using it set up with
// SetupData(1). The picture ids are the only thing a test varies.
std::shared_ptr<const LongVowelPictures::Table> OneRow(std::vector<std::string> ids) {
    return std::make_shared<const LongVowelPictures::Table>(std::vector<WorkLongVowelSelect2Master>{WorkLongVowelSelect2Master(1, std::move(ids))});
}

TEST(LongVowelWorks, EveryShippedTaskHasPicturesWhoseTwoFormsDifferAndBothWorksHaveTenMissionsOfFive) {
    KanaCoreBoard board;
    // All three works must point at this one path, so checking the rows of a single table below
    // covers each of them.
    const std::string path = TestSupport::ShippedWorkRow("long_vowel_select_1_1").Row().TablePath("tasks");
    for (const char* other : {"long_vowel_select_2_1", "long_vowel_draw_1_1"})
        EXPECT_EQ(TestSupport::ShippedWorkRow(other).Row().TablePath("tasks"), path) << other << " asks from the same task table";
    const auto rows = WorkLongVowelSelect2Master::LoadTableObject(path);
    // An empty table would let the loop below pass without checking anything, so the test stops
    // here instead.
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(LongVowelPictures::Validate(*rows, path));
    // A mission asks five times, so a task with at least five candidates can fill one without
    // showing a picture twice.
    for (const WorkLongVowelSelect2Master& row : *rows) {
        // The run-wide picker hands out each picture once before it repeats.
        EXPECT_GE(LongVowelPictures::Candidates(row).size(), 5u) << "task " << row.TaskId();
        for (const CommonSpriteMaster* picture : LongVowelPictures::Candidates(row))
            EXPECT_LE(picture->GetNameCharacters(false).size(), 6u) << picture->Name() << " does not fit the gap screen's row";
    }
    for (const char* work : {"long_vowel_select_1", "long_vowel_select_2", "long_vowel_draw_1"}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, rows->All());
}

TEST(LongVowelWorks, ARowWithoutAPictureToAskIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    struct Case { std::vector<std::string> ids; const char* message; };
    // The second case mixes picture 4, which is asked without trouble in other tests here, with
    // picture 1: one unfit picture is enough to refuse the whole row, and the message names that
    // picture.
    for (const Case& c : {Case{{}, "the given task table task 1: no picture"},
                          Case{{"4", "1"}, "the given task table task 1: picture 1 has no long vowel form to tell apart"},
                          Case{{"42"}, "the given task table task 1: picture 42 is not the first of its group"}}) {
        auto* work = board.Place<LongVowelSelect1Controller>("Work/LongVowelSelect1");
        try {
            // The refusal has to come from handing over the table, before any SetupAsync. The
            // failure line after it is reached only when nothing was thrown.
            work->SetMasterTable(OneRow(c.ids));
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            // Compares the whole message, so the task number and picture id in it are checked as
            // well as the reason.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(LongVowelWorks, TheGapIsTheLongVowelKanaAndTheWrongCardOrWordIsTheFormAsItSounds) {
    KanaCoreBoard board;
    {
        auto* work = board.Place<LongVowelSelect1Controller>("Work/LongVowelSelect1");
        work->SetMasterTable(OneRow({"39"}));  // こうもり, こーもり
        board.Await(work->SetupAsync(board.SetupData(1)));
        std::vector<bool> blank;
        // Reads the slots in name order, one entry per kana. For "こうもり" only index 1, the "う" that
        // lengthens "こ", may be blank.
        for (auto* slot : work->m_coreController->Slots()) blank.push_back(slot->GetNode()->Find("Blank")->ActiveSelf());
        EXPECT_EQ(blank, (std::vector<bool>{false, true, false, false}));
        std::set<std::string> cards;
        for (auto* card : work->m_coreController->Cards()) cards.insert(card->CharacterText()->text());
        // A set, because the cards may come in either order. The wrong card is the mark "ー" and
        // not some other kana.
        EXPECT_EQ(cards, (std::set<std::string>{"う", "ー"}));
    }
    {
        auto* work = board.Place<LongVowelSelect2Controller>("Work/LongVowelSelect2");
        work->SetMasterTable(OneRow({"4"}));  // ぞう, ぞー
        board.Await(work->SetupAsync(board.SetupData(1)));
        // Also a set, since either panel may hold the right word.
        std::set<std::string> words;
        for (const char* panel : {"Core/TextPanel1/Body/Text", "Core/TextPanel2/Body/Text"})
            words.insert(board.task->Find(panel)->GetComponent<Platform::TextMesh>()->text());
        EXPECT_EQ(words, (std::set<std::string>{"ぞう", "ぞー"}));
        EXPECT_FALSE(board.task->Find("Core/SpritePanel2")->ActiveSelf()) << "no second picture";
    }
}

// The canvas tells the kana apart from the "ー" it sounds like; the circle stands at the kana's first
// place in the name, which is before the long vowel when the name starts with that kana.
TEST(LongVowelWorks, TheWrittenWorkAsksTheLongVowelKanaAgainstTheMarkWithTheCircleAtItsFirstPlace) {
    // fillIndex counts kana from 0. In "おせんべい" the "い" comes after four others, so it is 4; in
    // "おおかみ" the search for "お" already stops at 0, although the long vowel is at 1.
    struct Case { const char* id; const char* kana; int fillIndex; };
    // ぞう, おおかみ (おーかみ: the second お), おせんべい
    for (const Case& c : {Case{"4", "う", 1}, Case{"37", "お", 0}, Case{"99", "い", 4}}) {
        SCOPED_TRACE(c.id);
        // A new board for each case, so the nodes and the title read below belong to this picture
        // alone.
        KanaCoreBoard board;
        auto* work = board.Place<LongVowelDrawController>("Work/LongVowelDraw");
        work->SetMasterTable(OneRow({c.id}));
        board.Await(work->SetupAsync(board.SetupData(1)));
        DrawCharacterFillCoreController* core = work->m_coreController.Get();
        EXPECT_EQ(core->FillIndex(), c.fillIndex);
        const std::string samples = board.task->Find("Core/Samples/Text")->GetComponent<Platform::TextMesh>()->text();
        // The two samples may stand in either order, so both strings are accepted, but nothing
        // beyond the kana and the mark.
        EXPECT_TRUE(samples == std::string(c.kana) + "ー" || samples == std::string("ー") + c.kana) << samples;
        // The character to be written is the kana itself, whichever sample stands first.
        EXPECT_EQ(board.task->Find("Core/DrawCharacter/Root/OriginalText")->GetComponent<Platform::TextMesh>()->text(), c.kana);
        EXPECT_EQ(board.host->title.text, "○ に  <style=em>はいる</style>  ひらがなを  かいてね");
    }
}

}  // namespace
}  // namespace MyProject

