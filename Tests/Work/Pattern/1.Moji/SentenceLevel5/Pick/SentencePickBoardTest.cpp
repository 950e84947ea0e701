// The sentence choice screens of the counter, sound-word and time-word works on their shipped templates
// over fixture rows: a row that cannot make its task is refused at load, naming the work row and the
// pattern row, and a tap stops the title voice except in the time-word works that let it speak on.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Pick/SentencePickFinders.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceTime/Scripts/SentenceTime9/SentenceTime9Controller.h"

namespace MyProject {
namespace {

using namespace SentenceRowFixtureTest;
using SentenceTime::SentenceTime9::SentenceTime9Controller;

constexpr const char* kRowsFile = "moji_sentence_pick.json";

// The screen each work row plays on.
enum class Screen { OnePicture, TwoPictures, Time };

// The screen has to be the one the work row plays on, since it picks the controller and template
// the test builds; nothing here derives it from the row. The table is the shipped one whose rows
// the fixture is made from.
struct Work {
    const char* row;
    Screen screen;
    const char* table;
};

// The setup's refusal, or "" when it builds the screen. The setup data outlives the setup, which
// reads it again once the pictures have loaded.
template <class Core>
std::string Refusal(const SentenceRowFixture& fixture, const char* templatePath) {
    SentenceRowBoard<Core> board(fixture, templatePath);
    auto* work = board.template Place<Core>(templatePath);
    const WorkMixPatternSetupData data = board.Data(1);
    Platform::Task<> setup = work->SetupAsync(data);
    // The setup has to be run to its end before its result is asked for. A setup that does not
    // finish is reported here, apart from one that refuses its row.
    EXPECT_TRUE(board.Finish(setup));
    try {
        // An exception thrown inside the setup comes out at this call. Only MasterDataException
        // counts as a refusal and is turned into its text; another kind passes through and fails
        // the test.
        setup.GetResult();
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return "";
}

// The screen is known only at run time but the controller is a template argument, so each screen
// needs its own instantiation, paired with the template that holds that controller.
std::string RefusalOn(Screen screen, const SentenceRowFixture& fixture) {
    switch (screen) {
        case Screen::OnePicture: return Refusal<CorrectSentenceCoreController>(fixture, "Work/SentenceLevel5/CorrectSentenceCore");
        case Screen::TwoPictures: return Refusal<TwoPictureSentenceCoreController>(fixture, "Work/SentenceLevel5/TwoPictureSentenceCore");
        case Screen::Time: return Refusal<SentenceTime9Controller>(fixture, "Work/SentenceLevel5/SentenceTime9");
    }
    return "";
}

// The index of the shipped row with that id.
size_t RowIndex(const nlohmann::json& rows, int id) {
    // Rows are looked up by id because an id need not match the row's position in the table.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]["a"] == id) return i;
    // The failure is recorded without stopping the test, so an index still has to be returned.
    ADD_FAILURE() << "no row " << id;
    return 0;
}

TEST(SentencePickBoard, ARowThatCannotMakeATaskIsRefusedAtLoadNamingTheWorkRowAndThePatternRow) {
    // The fault is a piece of the expected message, not the whole of it, and an empty one means
    // the row must load.
    struct Case {
        const char* what;
        Work work;
        std::function<void(nlohmann::json& rows, size_t drawn)> spoil;  // empty: the shipped row is taken
        const char* fault;
    };
    // The two cases without a spoil function are the controls: they show that shipped rows load on
    // these screens, so a refusal elsewhere comes from the change made to the rows.
    const std::vector<Case> cases = {
        {"a shipped counter row", {"sentence_how_to_count_2_1", Screen::OnePicture, "work_sentence_how_to_count_1_pattern"}, nullptr, ""},
        {"counted with 回", {"sentence_how_to_count_2_1", Screen::OnePicture, "work_sentence_how_to_count_1_pattern"},
         [](nlohmann::json& rows, size_t r) { rows[r]["g"] = static_cast<int>(HowToCountType::KAI); }, "no existence verb"},
        {"counted with no counter", {"sentence_how_to_count_8_1", Screen::OnePicture, "work_sentence_how_to_count_1_pattern"},
         [](nlohmann::json& rows, size_t r) { rows[r]["g"] = static_cast<int>(HowToCountType::NONE); }, "no existence verb"},
        {"the wrong sound word is the right one", {"sentence_onomatopoeia_2_1", Screen::OnePicture, "work_sentence_onomatopoeia_1_pattern"},
         [](nlohmann::json& rows, size_t r) { rows[r]["i"] = rows[r]["f"]; }, "is the right one"},
        {"a wrong row of the same time word", {"sentence_time_5_1", Screen::OnePicture, "work_sentence_time_1_pattern"},
         [](nlohmann::json& rows, size_t r) {
             // The reference points into the table, so the two writes below change the wrong row
             // in place. The drawn row stays as shipped; it is the row it names that is made to
             // agree with it.
             nlohmann::json& wrong = rows[RowIndex(rows, rows[r]["h"].get<int>())];
             wrong["d"] = rows[r]["d"];
             wrong["a2"] = rows[r]["a2"];
         },
         "the same as the right one"},
        {"a wrong row that is missing", {"sentence_time_2_1", Screen::OnePicture, "work_sentence_time_1_pattern"},
         [](nlohmann::json& rows, size_t r) { rows[r]["h"] = 999; }, "no row 999"},
        {"a counter row alone in its category", {"sentence_how_to_count_5_1", Screen::TwoPictures, "work_sentence_how_to_count_1_pattern"},
         [](nlohmann::json& rows, size_t r) { rows[r]["b"] = 99; }, "no other row of category 99"},
        {"a wrong sound word no row has", {"sentence_onomatopoeia_5_1", Screen::TwoPictures, "work_sentence_onomatopoeia_1_pattern"},
         [](nlohmann::json& rows, size_t r) {
             // A sound word of no row: the row's own, drawn out.
             std::string word = rows[r]["f"].get<std::string>();
             // The check captures by reference, so each call sees the word as lengthened so far.
             // The first call finds the drawn row itself, so at least one ー is added: ころころ would
             // become ころころー, and ころころーー if a row had that too. The loop ends because each step
             // gives a new word and the table is finite.
             auto taken = [&] {
                 for (const nlohmann::json& row : rows)
                     if (row["f"] == word) return true;
                 return false;
             };
             while (taken()) word += "ー";
             rows[r]["i"] = word;
         },
         "no row whose sound word is"},
        {"a shipped time row", {"sentence_time_9_1", Screen::Time, "work_sentence_time_1_pattern"}, nullptr, ""},
        {"a time-word question whose wrong row is missing", {"sentence_time_9_1", Screen::Time, "work_sentence_time_1_pattern"},
         [](nlohmann::json& rows, size_t r) { rows[r]["h"] = 999; }, "no row 999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows are taken afresh for each case, so what one case spoils does not reach the
        // next.
        nlohmann::json rows = ShippedPatterns(c.work.table);
        const size_t drawn = 0;
        // The id is read before the rows are spoiled, since the message is expected to name it.
        const int id = rows[drawn]["a"].get<int>();
        if (c.spoil) c.spoil(rows, drawn);
        // The drawn id is the only one offered, which makes the draw certain, while the full table
        // goes along so that wrong rows and partners can still be looked up.
        const SentenceRowFixture fixture(kRowsFile, c.work.row, {id}, rows);
        const std::string message = RefusalOn(c.work.screen, fixture);
        // This case needs its own branch: searching a message for an empty text succeeds on
        // anything, so a refused control row would pass the checks below.
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(message, "");
            continue;
        }
        // For a row with id 1 the searched text ends in " row 1: ". The closing colon keeps it
        // from matching row 10.
        EXPECT_NE(message.find(fixture.id + ": Master/" + SentenceRowFixture::kPatterns + " row " + std::to_string(id) + ": "), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
}

// A tap stops the title voice (the host's stop) before its sound, except where the title speaks on.
TEST(SentencePickBoard, OnlyTheTimeWordWorksLetTheTitleSpeakOnWhenASentenceIsTapped) {
    // The finder must belong to the same screen as the work, because a finder gives null for a
    // task without its controller.
    struct Case {
        Work work;
        WorkPlayerSupport::AnswerFinder finder;
        bool keepsTitle;
    };
    // The first two rows play on the same controller and expect opposite things, so whether the
    // title speaks on is not settled by the controller class but varies with the work row.
    const std::vector<Case> cases = {
        {{"sentence_time_5_1", Screen::OnePicture, "work_sentence_time_1_pattern"}, SentencePickFinders::OnePictureSentence(), true},
        {{"sentence_time_2_1", Screen::OnePicture, "work_sentence_time_1_pattern"}, SentencePickFinders::OnePictureSentence(), false},
        {{"sentence_how_to_count_8_1", Screen::OnePicture, "work_sentence_how_to_count_1_pattern"}, SentencePickFinders::OnePictureSentence(),
         false},
        {{"sentence_onomatopoeia_5_1", Screen::TwoPictures, "work_sentence_onomatopoeia_1_pattern"}, SentencePickFinders::TwoPictureSentence(),
         false},
        {{"sentence_time_9_1", Screen::Time, "work_sentence_time_1_pattern"}, SentencePickFinders::TimeSentences(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work.row);
        const SentenceRowFixture fixture(kRowsFile, c.work.row, {ShippedPatterns(c.work.table)[0]["a"].get<int>()});
        // The board's type changes with the controller, so the parameter is auto and the same
        // steps serve the three types. The ASSERT inside needs a function that returns void, and
        // it leaves only this lambda.
        auto play = [&](auto& board) {
            board.Open();
            // Counted after opening, so that stops made while the screen opens are not taken for
            // the tap's.
            const int before = board.host->stops;
            board.TapNode(c.finder.wrong(board.task));
            ASSERT_TRUE(board.UntilFree(60));
            // Exactly one answer, and a wrong one: this also proves that the tap reached a
            // sentence.
            EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
            // Where the title speaks on, the count must not move at all; elsewhere one stop or
            // more will do.
            EXPECT_EQ(board.host->stops == before, c.keepsTitle) << board.host->stops - before << " stops";
        };
        // Each branch owns its board, which is gone before the fixture it was built on.
        if (c.work.screen == Screen::OnePicture) {
            SentenceRowBoard<CorrectSentenceCoreController> board(fixture, "Work/SentenceLevel5/CorrectSentenceCore");
            play(board);
        } else if (c.work.screen == Screen::TwoPictures) {
            SentenceRowBoard<TwoPictureSentenceCoreController> board(fixture, "Work/SentenceLevel5/TwoPictureSentenceCore");
            play(board);
        } else {
            SentenceRowBoard<SentenceTime9Controller> board(fixture, "Work/SentenceLevel5/SentenceTime9");
            play(board);
        }
    }
}

}  // namespace
}  // namespace MyProject
