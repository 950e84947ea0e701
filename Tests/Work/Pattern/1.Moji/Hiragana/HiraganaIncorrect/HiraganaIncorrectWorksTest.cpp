// The wrong-kana works on their shipped templates: which pictures each hands its core, the rows
// refused at load and the shipped rows against their rules.
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/Common/HiraganaIncorrectPictures.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect1/HiraganaIncorrect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect2/HiraganaIncorrect2Controller.h"

namespace MyProject {
namespace {

using HiraganaIncorrect1::HiraganaIncorrect1Controller;
using HiraganaIncorrect2::HiraganaIncorrect2Controller;
using KanaCoreTest::KanaCoreBoard;

// Puts both controllers through the same scheme: OneTask builds a table of one row, the table is
// set on a placed work before its setup, and the names are read back from the buttons or panels
// and compared with what the picture catalogue allows. Both works share the row type, but their
// rules differ: the first Validate takes a shortest and a longest name, the second takes no length
// and wants two pictures for each kana. The last test puts the shipped tables through those same
// Validate calls.
template <class Table, class Row>
std::shared_ptr<const Table> OneTask(std::vector<std::string> hiraganas) {
    return std::make_shared<const Table>(std::vector<Row>{Row(1, std::move(hiraganas))});
}

// The names a core was handed: the turned kana's name for one picture, both for two.
std::string NameOf(HiraganaIncorrect1Controller* work) {
    // The button texts are joined in the order of CharacterButtons, which has to be the reading
    // order for the comparison with はなぢ to hold.
    std::string name;
    for (auto* button : work->m_coreController->CharacterButtons()) name += button->Text()->text();
    return name;
}

TEST(HiraganaIncorrect1, AShortNameOfACategoryPictureIsTakenWhenThereIsOneElseAPictureOutsideEveryCategory) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("hiragana_incorrect_1_1");
    // な: はなぢ lies outside every category, なす and others inside one; ぢ: only はなぢ holds it.
    struct Case { const char* kana; bool onlyOutside; };
    // The two cases are opposites: for な the picture はなぢ must never turn up, for ぢ it must turn up
    // every time.
    for (const Case& c : {Case{"な", false}, Case{"ぢ", true}}) {
        std::set<std::string> names;
        // A single draw could miss はなぢ by luck; over twelve draws its absence for な means
        // something.
        for (int draw = 0; draw < 12; ++draw) {
            auto* work = board.Place<HiraganaIncorrect1Controller>("Work/HiraganaIncorrect1");
            work->SetMasterTable(OneTask<HiraganaIncorrect1Controller::Table, WorkIncorrectHiragana1Master>({c.kana}));
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
            const std::string name = NameOf(work);
            EXPECT_NE(name.find(c.kana), std::string::npos) << name;
            // There is one button for each kana, so the number of buttons is the length of the
            // name and no UTF-8 has to be counted.
            const int length = static_cast<int>(work->m_coreController->CharacterButtons().size());
            EXPECT_GE(length, shipped.Row().Int("min_name_length"));
            EXPECT_LE(length, shipped.Row().Int("max_name_length"));
            names.insert(name);
        }
        // The set must hold はなぢ and nothing else, so every one of the twelve draws has to have
        // given it.
        if (c.onlyOutside) EXPECT_EQ(names, std::set<std::string>{"はなぢ"}) << c.kana << ": the only picture";
        else EXPECT_EQ(names.count("はなぢ"), 0u) << c.kana << ": never the picture outside every category";
    }
}

TEST(HiraganaIncorrect2, WithOneShortCategoryPictureThePairIsDrawnFromEveryNameHoldingTheKana) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("hiragana_incorrect_2_1");
    // ぬ: いぬ is the one short name of a category picture; ぬいぐるみ is long.
    auto* work = board.Place<HiraganaIncorrect2Controller>("Work/HiraganaIncorrect2");
    // ぬ is chosen because its short category names cannot fill a pair: there is one, and two are
    // needed.
    work->SetMasterTable(OneTask<HiraganaIncorrect2Controller::Table, WorkIncorrectHiragana1Master>({"ぬ"}));
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    std::set<std::string> names;
    // The names go into a set, so it does not matter which panel shows which picture.
    for (auto* panel : work->m_coreController->Panels()) {
        std::string name;
        for (auto* text : panel->CharacterTexts()) name += text->text();
        names.insert(name);
    }
    // The expected names are taken from the catalogue with no limit on length, which is what lets
    // the long ぬいぐるみ in beside いぬ.
    std::set<std::string> eligible;
    for (const CommonSpriteMaster* picture : HiraganaIncorrectPictures::Eligible("ぬ")) eligible.insert(picture->Name());
    EXPECT_EQ(names, eligible);
    // With the equality above, this also fixes the catalogue at two names holding ぬ. A third such
    // picture would make the sets differ, and the test would need another kana.
    EXPECT_EQ(names.size(), 2u);
}

TEST(HiraganaIncorrectWorks, ARowWithoutKanaOrWithAKanaTooFewNamesHoldIsRefusedNamingItsTask) {
    // one and two are the messages expected from the first and the second work; nullptr means that
    // the work accepts the row.
    struct Case { std::vector<std::string> kana; const char* one; const char* two; };
    // The works part at ぢ: はなぢ has three kana, so it meets the first work's 2 to 4, but one
    // picture is too few for the second. In the row of あ and を the first kana is good, so each
    // kana of a row has to be looked at.
    for (const Case& c : {Case{{}, "the given task table task 1: no kana", "the given task table task 1: no kana"},
                          Case{{"あい"}, "the given task table task 1: \"あい\" is not one kana", "the given task table task 1: \"あい\" is not one kana"},
                          Case{{"あ", "を"}, "the given task table task 1: no name of 2 to 4 kana holds を",
                               "the given task table task 1: fewer than two pictures' names hold を"},
                          Case{{"ぢ"}, nullptr, "the given task table task 1: fewer than two pictures' names hold ぢ"}}) {
        // Runs one check and judges both outcomes: with a message the check must throw exactly
        // that text, without one it must not throw.
        auto expect = [](auto check, const char* message) {
            try {
                check();
                // The check returned normally, which is wrong only if a refusal was expected.
                if (message) ADD_FAILURE() << message;
            } catch (const Platform::InvalidOperationException& e) {
                if (!message) ADD_FAILURE() << e.what();
                else EXPECT_STREQ(e.what(), message);
            }
        };
        // The 2 and 4 are the shortest and longest name, and they return in the message as "2 to 4
        // kana".
        expect([&] { HiraganaIncorrect1Controller::Validate(*OneTask<HiraganaIncorrect1Controller::Table, WorkIncorrectHiragana1Master>(c.kana),
                                                             "the given task table", 2, 4); }, c.one);
        expect([&] { HiraganaIncorrect2Controller::Validate(*OneTask<HiraganaIncorrect2Controller::Table, WorkIncorrectHiragana1Master>(c.kana),
                                                             "the given task table"); }, c.two);
    }
}

TEST(HiraganaIncorrectWorksContent, EveryShippedRowHoldsSinglePlainHiraganaThatNamesHoldAndNoWo) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow one("hiragana_incorrect_1_1");
    const std::string path1 = one.Row().TablePath("tasks");
    const auto rows1 = WorkIncorrectHiragana1Master::LoadTableObject(path1);
    EXPECT_NO_THROW(HiraganaIncorrect1Controller::Validate(*rows1, path1, one.Row().Int("min_name_length"), one.Row().Int("max_name_length")));
    // The helper is given the work id, while the template row above is looked up with a further
    // "_1".
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("hiragana_incorrect_1", rows1->All());
    // The temporary row lives only until the end of this statement, so the path is kept in a
    // string of its own.
    const std::string path2 = TestSupport::ShippedWorkRow("hiragana_incorrect_2_1").Row().TablePath("tasks");
    const auto rows2 = WorkIncorrectHiragana1Master::LoadTableObject(path2);
    EXPECT_NO_THROW(HiraganaIncorrect2Controller::Validate(*rows2, path2));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("hiragana_incorrect_2", rows2->All());
    // Each entry is a single kana once Validate has passed, so comparing whole strings is enough
    // to find を.
    for (const WorkIncorrectHiragana1Master& row : *rows1)
        for (const std::string& kana : row.Hiraganas()) EXPECT_NE(kana, "を") << "task " << row.TaskId();
    for (const WorkIncorrectHiragana1Master& row : *rows2)
        for (const std::string& kana : row.Hiraganas()) EXPECT_NE(kana, "を") << "task " << row.TaskId();
}

}  // namespace
}  // namespace MyProject
