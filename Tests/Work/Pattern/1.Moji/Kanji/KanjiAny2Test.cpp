// Every kanji of two words, on the template and rows: two different words under their pictures, one
// button a character; kana are misses, each kanji counts once, and the task ends with the last one;
// rows without two different words with kanji are refused at load.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny2/KanjiAny2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiAny::KanjiAny2::KanjiAny2Controller;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

// Keeps the order of the buttons, so the result can be compared with a word split into its
// characters.
std::vector<std::string> Shown(const std::vector<ClickableCharacterText*>& buttons) {
    std::vector<std::string> texts;
    for (const ClickableCharacterText* button : buttons) texts.push_back(button->Text()->text());
    return texts;
}

TEST(KanjiAny2, EveryShippedTaskShowsTwoDifferentWordsOneButtonACharacterUnderTheTitle) {
    TestSupport::ShippedWorkRow shipped("kanji_any_2_1");
    // Covers tasks 5041 to 5050, each on a board of its own, so nothing carries over from one task
    // to the next.
    for (int taskId = 5041; taskId <= 5050; ++taskId) {
        SCOPED_TRACE(taskId);
        KanaCoreTest::KanaCoreBoard board;
        auto* work = board.Place<KanjiAny2Controller>("Work/KanjiAny2");
        board.Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("kanji_any_2"), MissionNumber(1), taskId, 1, false, true))));
        // Both words are dereferenced below, so a missing one has to stop the test here.
        ASSERT_TRUE(work->Words()[0] && work->Words()[1]);
        // This compares the pointers: the same word row used twice would fail.
        EXPECT_NE(work->Words()[0], work->Words()[1]);
        for (size_t w = 0; w < 2; ++w) {
            EXPECT_EQ(Shown(work->Buttons()[w]), Sorvel::StringExtensionMethods::SplitByOneCharacter(work->Words()[w]->KanjiWord()));
            for (const ClickableCharacterText* button : work->Buttons()[w])
                EXPECT_FLOAT_EQ(button->GetNode()->Position().y, work->Buttons()[w][0]->GetNode()->Position().y) << "one line a word";
        }
        // A larger y is higher on the screen, so the first word has to have the larger one.
        EXPECT_GT(work->Buttons()[0][0]->GetNode()->Position().y, work->Buttons()[1][0]->GetNode()->Position().y) << "the first word on top";
        EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);
    }
}

struct FixtureBoard {
    // The words argument is a JSON array pasted as it is into column c of the single task row.
    // Column b is fixed at 手, and each list used in this file has 手がみ in it, so the row's kanji is
    // found among its words.
    explicit FixtureBoard(const std::string& words)
        : fixture({"kinds.json", "moji_kanji_own_c.json"},
                  R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiAny2", "tables": {"tasks": "Master/any_fixture"},
                      "title": {"text": "t", "voices": []}}]})",
                  {{"Master/any_fixture", R"([{"a": 1, "b": ["手"], "c": )" + words + R"(, "d": [], "e": []}])"}}),
          board(fixture, "t") {}
    // Returns the task without waiting for it, so a test can either await it or let it finish and
    // look at its refusal. The work pointer is set before the task is handed back.
    Platform::Task<> Setup() {
        work = board.Place<KanjiAny2Controller>("Work/KanjiAny2");
        // The work keeps the set-up data across its pictures' loading, as the host keeps it.
        data.emplace(board.Data(1));
        return work->SetupAsync(*data);
    }
    // Searches the upper word first and returns the first match, or null if no button shows the
    // character. A character found in both words would give the upper button.
    ClickableCharacterText* Button(const std::string& character) const {
        for (const auto& row : work->Buttons())
            for (ClickableCharacterText* button : row)
                if (button->Text()->text() == character) return button;
        return nullptr;
    }
    bool Checked(const ClickableCharacterText* button) const { return button->GetNode()->Find("Checkmark")->ActiveSelf(); }
    // Declared before board, which is built from it.
    KanjiRowFixture fixture;
    RowBoard board;
    std::optional<WorkMixPatternSetupData> data;
    KanjiAny2Controller* work = nullptr;
};

TEST(KanjiAny2, KanaAreMissesEachKanjiCountsOnceAndTheLastKanjiOfBothWordsEndsTheTask) {
    // 日の出 holds two kanji: both are needed.
    FixtureBoard fixture(R"(["手がみ", "日の出"])");
    KanaCoreTest::KanaCoreBoard& board = fixture.board;
    board.Await(fixture.Setup());
    // Waits for the board to be free after each tap, so consecutive calls do not swallow one
    // another. The last kanji is tapped without this helper, because the blocked state right after
    // it is itself checked.
    const auto tap = [&](const char* character) {
        ClickableCharacterText* button = fixture.Button(character);
        EXPECT_NE(button, nullptr) << character;
        if (!button) return;
        board.TapNode(button->GetNode());
        EXPECT_TRUE(board.UntilFree()) << character;
    };
    tap("が");
    tap("の");
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "each kana one miss, the task open";
    EXPECT_FALSE(fixture.Checked(fixture.Button("が")));
    // The words hold three kanji: 手, 日 and 出. Tapping 手 twice and then 日 makes three right taps
    // but only two found kanji, so a count of taps instead of kanji would end the task too early
    // here.
    tap("手");
    tap("手");
    tap("日");
    EXPECT_EQ(board.host->answers.size(), 2u) << "a found kanji counts once and ends nothing";
    EXPECT_TRUE(fixture.Checked(fixture.Button("手")));
    EXPECT_TRUE(KanjiCircleTest::IsRed(fixture.Button("手")->Text()));
    EXPECT_FALSE(KanjiCircleTest::IsRed(fixture.Button("み")->Text()));
    board.TapNode(fixture.Button("出")->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait through both words and the delays";
    // The limit of 1200 leaves room for both words and the delays that come before the answer.
    ASSERT_TRUE(board.UntilAnswers(3, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    // Steps on after the end to show that no further answer follows the last one.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 3u);
}

TEST(KanjiAny2, RowsWithoutTwoDifferentWordsWithKanjiAreRefusedAtLoad) {
    struct Case {
        const char* words;
        const char* fault;  // empty: the row holds up
    };
    // A repeated 手がみ counts as one word, so two entries are still too few. てがみ differs from 手がみ as
    // text, but it is refused because it has no row of its own.
    const std::vector<Case> cases{
        {R"(["手がみ", "日の出"])", ""},
        {R"(["手がみ"])", "fewer than two different words"},
        {R"(["手がみ", "手がみ"])", "fewer than two different words"},
        {R"(["手がみ", "てがみ"])", "word てがみ has no kanji_word row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        FixtureBoard fixture(c.words);
        // The task is finished and not awaited, since a refused row ends it with a fault that the
        // last line of the loop reads from it.
        auto setup = fixture.Setup();
        ASSERT_TRUE(fixture.board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/any_fixture", c.fault);
    }
}

}  // namespace
}  // namespace MyProject
