// The kinds that prepare a core's input from a theme task row: the kanji traced in a word of the row,
// the row's entries joined on a connect core, a kanji's reading spelt beside a wrong kanji's letters,
// the picture of a kanji's word among wrong ones, a kanji coloured in on its grid, the two kanji-and-word pairs drawn from a row, and
// the task-row lookup that refuses a table with a repeated task id.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiDrawSquareMaster/Master/Generated/Scripts/Runtime/WorkKanjiDrawSquare1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/WorkKanjiMissionMasterExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiDrawSquareController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemePictureController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSpellController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeWordsController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiTraceInWordController.h"

namespace MyProject {
namespace {

using Kanji::KanjiTheme::KanjiDrawSquareController;
using Kanji::KanjiTheme::KanjiThemePictureController;
using Kanji::KanjiTheme::KanjiThemeSpellController;
using Kanji::KanjiTheme::KanjiThemeWordsController;
using Kanji::KanjiTheme::KanjiTraceInWordController;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;
using Strings = std::vector<std::string>;

// The paths given to Place below. Each goes with the one controller type that the tests name
// beside it.
constexpr const char* kTraceTemplate = "Work/KanjiTraceInWord";
constexpr const char* kWordsTemplate = "Work/KanjiThemeWords";
constexpr const char* kSpellTemplate = "Work/KanjiThemeSpell";
constexpr const char* kPictureTemplate = "Work/KanjiThemePicture";
constexpr const char* kSquareTemplate = "Work/KanjiDrawSquare";

// Writes a single row without the outer brackets, which Table adds, so that tables of several rows
// and tables with a repeated id can be put together. The last list is always empty here.
std::string TaskRow(int id, const Strings& kanjis, const Strings& words, const Strings& wrong = {}) {
    auto list = [](const Strings& items) {
        std::string out = "[";
        // The first item gets only its opening quote, and later ones the comma as well: {"火", "山"}
        // gives ["火", "山"].
        for (const std::string& item : items) out += (out.size() > 1 ? ", \"" : "\"") + item + "\"";
        return out + "]";
    };
    return R"({"a": )" + std::to_string(id) + R"(, "b": )" + list(kanjis) + R"(, "c": )" + list(words) + R"(, "d": )" + list(wrong) + R"(, "e": []})";
}

// Joins finished rows into a JSON array. No check is made on their ids, which lets the last test
// build a table with the same task twice.
std::string Table(const std::vector<std::string>& rows) {
    std::string out = "[";
    for (const std::string& row : rows) out += (out.size() > 1 ? ", " : "") + row;
    return out + "]";
}

// One row of a kind over one fixture table.
struct KindFixture : KanjiRowFixture {
    // A row of KanjiTraceInWord gives the title; the connect core sets its own.
    KindFixture(const std::string& kind, const std::string& params, const std::string& tableRows)
        : KanjiRowFixture({"kinds.json", "moji_kanji_theme_a.json"},
                          R"({"rows": [{"id": "theme_fixture", "name": "Fixture", "kind": ")" + kind + R"(", "params": )" + params +
                              R"(, "tables": {"tasks": "Master/kanji_theme_fixture"})" +
                              (kind == "KanjiTraceInWord" ? R"(, "title": {"text": "なぞってみよう", "voices": ["t.ogg"]})" : "") +
                              (kind == "KanjiDrawSquare" ? R"(, "title": {"text": "「{kanji|em}」を  ぬろう", "voices": ["{kanji}", "h.ogg"]})" : "") + "}]}",
                          {{"Master/kanji_theme_fixture", tableRows}}) {}
};

// --- the kanji traced in a word of the row ---

TEST(KanjiTraceInWord, AKanjiOfTheRowIsHiddenInAnyWordOfItUnderTheRowsTitle) {
    // One kanji, two words: over the setups both words come up, each with 火 behind the circle.
    KindFixture fixture("KanjiTraceInWord", "{}", Table({TaskRow(1, {"火"}, {"花火", "火山"})}));
    // Collects which of the two words came up. If the draws were even and independent, 24 set-ups
    // would miss one of the words about once in 8 million runs.
    std::set<std::string> shown;
    for (int i = 0; i < 24; ++i) {
        // A fresh board for each set-up over the same fixture, so the host's title and answers
        // come from this set-up alone.
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiTraceInWordController>(kTraceTemplate);
        ASSERT_NE(work, nullptr);
        board.Await(work->SetupAsync(board.Data(1)));
        // 花火 hides its second piece, 火山 its first.
        const KanjiRubyWordText& word = *work->m_coreController->m_kanjiRubyWordText;
        // The second piece is read by index below, so the test stops if the word was not split in
        // two.
        ASSERT_EQ(word.Texts().size(), 2u);
        EXPECT_NE(word.HideText()->text().find("火"), std::string::npos);
        // The word is recognised by the place of its hidden piece, compared by pointer: the second
        // piece means 花火, the first means 火山.
        shown.insert(word.HideText() == word.Texts()[1] ? "花火" : "火山");
        EXPECT_EQ(board.host->title.text, "なぞってみよう");
        EXPECT_EQ(board.host->title.voiceFileNames, Strings{"t.ogg"});
        EXPECT_TRUE(board.host->answers.empty()) << "the child traces first";
    }
    EXPECT_EQ(shown, (std::set<std::string>{"花火", "火山"}));
}

TEST(KanjiTraceInWord, ARowWithAWordThatLacksOneOfItsKanjiIsRefusedAtLoad) {
    struct Case {
        std::string rows;
        std::string fault;
    };
    // Every word must hold every kanji of the row: 火山 holds both 火 and 山, 花火 lacks 山. A word with
    // kana around the kanji, such as ふじ山, is taken.
    const std::vector<Case> cases{
        {Table({TaskRow(1, {"火", "山"}, {"火山", "花火"})}), "word 花火 does not hold 山"},
        {Table({TaskRow(1, {"火"}, {})}), "0 words, fewer than 1"},
        {Table({TaskRow(1, {"山"}, {"ふじ山"})}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        KindFixture fixture("KanjiTraceInWord", "{}", c.rows);
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiTraceInWordController>(kTraceTemplate);
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        // An empty fault stands for a row that is taken, so both outcomes go through the same
        // check.
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/kanji_theme_fixture", c.fault);
    }
}

// --- the row's entries joined on a connect core ---

struct WordsCase {
    // Decides which of the template's two cores is switched on: "Reading" or "Picture".
    const char* partner;
    // Says where the words come from. The two kanji settings use the kanji themselves as words and
    // "all_words" uses the row's word list.
    const char* from;
    Strings kanjis, words;
    std::set<std::string> pool;  // the words the panels may show
};

TEST(KanjiThemeWords, TheRowsCoreJoinsTwoWordsTakenWhereTheRowsFromSays) {
    // The row with 山, 川 and 森 has more kanji than the two panels need, so its pool is larger than
    // what one set-up shows.
    const std::vector<WordsCase> cases{
        {"Reading", "all_kanjis", {"雨", "空"}, {}, {"雨", "空"}},
        {"Picture", "all_kanjis", {"雨", "空"}, {}, {"雨", "空"}},
        {"Reading", "two_kanjis", {"山", "川", "森"}, {}, {"山", "川", "森"}},
        {"Picture", "all_words", {"雨"}, {"大雨", "雨がさ"}, {"大雨", "雨がさ"}},
        {"Reading", "all_words", {"空"}, {"青空", "空"}, {"青空", "空"}},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(std::string(c.partner) + " from " + c.from);
        KindFixture fixture("KanjiThemeWords", std::string(R"({"partner": ")") + c.partner + R"(", "from": ")" + c.from + R"("})",
                            Table({TaskRow(1, c.kanjis, c.words)}));
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiThemeWordsController>(kWordsTemplate);
        ASSERT_NE(work, nullptr);
        board.Await(work->SetupAsync(board.Data(1)));
        const bool readings = std::string(c.partner) == "Reading";
        // Both cores sit on one template, so exactly one must be active; with both on, two boards
        // would be shown at once.
        EXPECT_EQ(work->m_readingCore->GetNode()->ActiveSelf(), readings);
        EXPECT_EQ(work->m_pictureCore->GetNode()->ActiveSelf(), !readings);
        std::set<std::string> shown;
        if (readings)
            for (const auto* panel : work->m_readingCore->LeftPanels()) shown.insert(panel->Text());
        else
            for (const auto& panel : work->m_pictureCore->m_rightPanels) shown.insert(panel->Text());
        // The texts are gathered in a set, so two panels with the same word would leave a size of
        // 1.
        ASSERT_EQ(shown.size(), 2u) << "two different words";
        for (const std::string& word : shown) EXPECT_EQ(c.pool.count(word), 1u) << word;
        // The fixture gives these rows no title. What the host shows is the title of the connect
        // core's own kind for this partner.
        const WorkTitle title = WorkKindTitle::Of("KanjiConnectCore", c.partner);
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(KanjiThemeWords, TwoKanjiAreAlwaysTakenFromDifferentPlacesOfTheRow) {
    // Two places of one row: every setup shows both.
    KindFixture fixture("KanjiThemeWords", R"({"partner": "Reading", "from": "two_kanjis"})", Table({TaskRow(1, {"山", "川"}, {})}));
    // If the two places were drawn independently, a set-up would show one kanji twice half of the
    // time, and eight set-ups would all pass by chance only once in 256 runs.
    for (int i = 0; i < 8; ++i) {
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiThemeWordsController>(kWordsTemplate);
        board.Await(work->SetupAsync(board.Data(1)));
        std::set<std::string> shown;
        for (const auto* panel : work->m_readingCore->LeftPanels()) shown.insert(panel->Text());
        EXPECT_EQ(shown, (std::set<std::string>{"山", "川"}));
    }
}

TEST(KanjiThemeWords, ARowWhoseWordsTheCoreCouldNotJoinIsRefusedAtLoad) {
    struct Case {
        const char* from;
        Strings kanjis, words;
        std::string fault;
    };
    // Every word to be joined needs a row in kanji_word, and that includes a kanji used as a word,
    // which is why 気 is refused. 大雨 given twice counts as two words that read the same, so the
    // right partner could not be told apart.
    const std::vector<Case> cases{
        {"two_kanjis", {"雨"}, {}, "1 words, not two to join"},
        {"all_kanjis", {"雨", "気"}, {}, "気 is no kanji_word row"},
        {"all_words", {"雨"}, {"大雨", "雨もり"}, "word 雨もり has no kanji_word row"},
        {"all_words", {"雨"}, {"大雨", "大雨"}, "大雨 reads as another word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        KindFixture fixture("KanjiThemeWords", std::string(R"({"partner": "Reading", "from": ")") + c.from + R"("})",
                            Table({TaskRow(1, c.kanjis, c.words)}));
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiThemeWordsController>(kWordsTemplate);
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/kanji_theme_fixture", c.fault);
    }
}

// --- a kanji's reading spelt among the letters of a wrong kanji's word ---

// The letters on the buttons of one setup of the row 山, wrong kanji 山 and 川.
std::set<std::string> SpellLetters(KindFixture& fixture) {
    // The function returns a value, so it can check only with EXPECT; the ASSERT macros need a
    // function that returns void.
    RowBoard board(fixture, "theme_fixture");
    auto* work = board.Place<KanjiThemeSpellController>(kSpellTemplate);
    board.Await(work->SetupAsync(board.Data(1)));
    EXPECT_EQ(work->m_coreController->m_kanjiButton->Text()->text(), "山");
    const auto& letters = work->m_coreController->Hiraganas();
    // Copies the letters into a set, so the result stays valid after the board and its work are
    // gone.
    return {letters.begin(), letters.end()};
}

// The same row is run under both settings, and the letters on the buttons show which wrong kanji
// was drawn: 川 brings letters of かわ, while 山 brings only those of やま.
TEST(KanjiThemeSpell, OtherThanKanjiNeverDrawsTheAskedKanjiAsTheWrongOneAnyMay) {
    const std::string rows = Table({TaskRow(1, {"山"}, {}, {"山", "川"})});
    KindFixture skipping("KanjiThemeSpell", R"({"wrong": "other_than_kanji"})", rows);
    for (int i = 0; i < 12; ++i) {
        const std::set<std::string> letters = SpellLetters(skipping);
        EXPECT_TRUE(letters.count("や") && letters.count("ま")) << "the reading's letters";
        // One letter of かわ is enough, as the test doesn't ask for the whole wrong word to be spelt
        // out.
        EXPECT_TRUE(letters.count("か") || letters.count("わ")) << "letters of かわ, the word of the only other wrong kanji";
    }
    KindFixture any("KanjiThemeSpell", R"({"wrong": "any"})", rows);
    bool ownWordDrawn = false;
    // Stops at the first set-up that shows the case. With even, independent draws from 山 and 川,
    // all 24 would miss it about once in 17 million runs.
    for (int i = 0; i < 24 && !ownWordDrawn; ++i) {
        const std::set<std::string> letters = SpellLetters(any);
        // Neither か nor わ on a button means that 川 was not the wrong kanji, which leaves 山, the
        // asked one.
        ownWordDrawn = !letters.count("か") && !letters.count("わ");
    }
    EXPECT_TRUE(ownWordDrawn) << "any wrong kanji of the row, the asked one too";
}

TEST(KanjiThemeSpell, ARowWhoseKanjiAreNoWordsOrHaveNoWrongOneToDrawIsRefusedAtLoad) {
    struct Case {
        const char* wrong;
        Strings kanjis, wrongKanjis;
        std::string fault;
    };
    // Each kanji of the row must have a wrong one to go with it. In the row 山, 川 with the wrong
    // kanji 山, 川 would have one but 山 has none, so the row is refused. Under "any" the asked kanji
    // may be its own wrong one, so the last row is taken.
    const std::vector<Case> cases{
        {"any", {"気"}, {"山"}, "気 is no kanji_word row"},
        {"any", {"山"}, {"王"}, "王 is no kanji_word row"},
        {"any", {"山"}, {}, "no wrong kanji to draw beside 山"},
        {"other_than_kanji", {"山", "川"}, {"山"}, "no wrong kanji to draw beside 山"},
        {"any", {"山"}, {"山"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        KindFixture fixture("KanjiThemeSpell", std::string(R"({"wrong": ")") + c.wrong + R"("})", Table({TaskRow(1, c.kanjis, {}, c.wrongKanjis)}));
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiThemeSpellController>(kSpellTemplate);
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/kanji_theme_fixture", c.fault);
    }
}

// --- the picture of a kanji's word among the pictures of wrong words ---

TEST(KanjiThemePicture, TheKanjisWordIsShownWithEveryWrongWordOfTheRow) {
    // All three wrong kanji are used, not a selection, so the core must hold four words with the
    // asked one.
    KindFixture fixture("KanjiThemePicture", "{}", Table({TaskRow(1, {"車"}, {}, {"貝", "玉", "本"})}));
    RowBoard board(fixture, "theme_fixture");
    auto* work = board.Place<KanjiThemePictureController>(kPictureTemplate);
    ASSERT_NE(work, nullptr);
    board.Await(work->SetupAsync(board.Data(1)));
    std::set<std::string> shown;
    for (const KanjiWordMaster* word : work->m_coreController->KanjiWordMasters()) shown.insert(word->KanjiWord());
    // Compared as a set, since the order of the pictures is not part of the rule.
    EXPECT_EQ(shown, (std::set<std::string>{"車", "貝", "玉", "本"}));
    EXPECT_EQ(work->m_coreController->m_kanjiButton->Text()->text(), "車");
}

// --- a kanji coloured in square by square ---

TEST(KanjiDrawSquare, TheKanjisGridShowsItOnItsSquaresTheWrongKanjiElsewhereUnderATitleNamingIt) {
    // The test depends on 山 having a row in the shipped grid table; the next test checks that same
    // lookup.
    const WorkKanjiDrawSquare1PatternMaster& grid = *WorkKanjiDrawSquare1PatternMasterTable::FindByKanji("山");
    std::vector<bool> cells;
    // Only the characters 0 and 1 stand for squares. Anything else in the string is skipped, so it
    // can't shift the squares against the cells.
    for (char c : grid.Stage())
        if (c == '0' || c == '1') cells.push_back(c == '1');
    struct Case {
        Strings wrong;
        std::string elsewhere;
    };
    // With 川 as the wrong kanji the squares outside the shape read 川; with no wrong kanji they
    // stay empty and the row is still taken.
    for (const Case& c : {Case{{"川"}, "川"}, Case{{}, ""}}) {
        SCOPED_TRACE(c.elsewhere);
        KindFixture fixture("KanjiDrawSquare", "{}", Table({TaskRow(1, {"山"}, {}, c.wrong)}));
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiDrawSquareController>(kSquareTemplate);
        ASSERT_NE(work, nullptr);
        board.Await(work->SetupAsync(board.Data(1)));
        const auto& squares = work->m_coreController->Core()->Squares();
        // Must hold before the loop, which reads cells with the index of a square.
        ASSERT_EQ(squares.size(), cells.size());
        for (size_t i = 0; i < squares.size(); ++i) EXPECT_EQ(squares[i]->Text()->text(), cells[i] ? "山" : c.elsewhere) << "square " << i;
        // The {kanji|em} in the fixture's title is replaced by the kanji inside the em style, and
        // the rest of the text, with its two spaces, stays as written.
        EXPECT_EQ(board.host->title.text, "「<style=em>山</style>」を  ぬろう");
        // In the same way {kanji} in the voice list becomes the kanji's own voice file and keeps
        // its place ahead of h.ogg.
        EXPECT_EQ(board.host->title.voiceFileNames, (Strings{KanjiVoiceMasterTable::FindByKanji("山")->VoiceFileName(), "h.ogg"}))
            << "the kanji read before the rest";
        EXPECT_TRUE(board.host->answers.empty());
    }
}

TEST(KanjiDrawSquare, AKanjiWithoutAGridIsRefusedAtLoadAndTheGridsMatchOnlyTheExactKanji) {
    // 山 has a grid and 雨 has none, so the row is refused for its second kanji: the check covers
    // the whole row and doesn't wait until 雨 is drawn.
    KindFixture fixture("KanjiDrawSquare", "{}", Table({TaskRow(1, {"山", "雨"}, {}, {})}));
    RowBoard board(fixture, "theme_fixture");
    auto* work = board.Place<KanjiDrawSquareController>(kSquareTemplate);
    auto setup = work->SetupAsync(board.Data(1));
    ASSERT_TRUE(board.Finish(setup));
    KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/kanji_theme_fixture", "雨 has no draw-square grid");
    EXPECT_NE(WorkKanjiDrawSquare1PatternMasterTable::FindByKanji("山"), nullptr);
    // A trailing space or a longer word that ends in 山 must find nothing; the lookup compares
    // whole strings.
    EXPECT_EQ(WorkKanjiDrawSquare1PatternMasterTable::FindByKanji("山 "), nullptr);
    EXPECT_EQ(WorkKanjiDrawSquare1PatternMasterTable::FindByKanji("ふじ山"), nullptr);
}

// --- two kanji, each with a word of the row that holds it ---

WorkKanjiMissionMaster Row(Strings kanjis, Strings words) { return WorkKanjiMissionMaster(4, std::move(kanjis), std::move(words), {}, {}); }

TEST(GetDatasAtRandom, EachOfTheFirstTwoKanjiComesWithAWordHoldingItNotRepeatedUntilAllWereUsed) {
    Platform::Engine engine;
    // Two words for each kanji; a third kanji without a word is never read.
    const WorkKanjiMissionMaster row = Row({"雨", "空", "森"}, {"大雨", "青空", "雨がさ", "空"});
    std::map<std::string, std::set<std::string>> drawn;
    for (int i = 0; i < 2; ++i) {
        const auto datas = WorkKanjiMissionMasterExtensionMethods::GetDatasAtRandom(row);
        // The kanji keep their places in the row on each draw; only the word that goes with them
        // changes.
        EXPECT_EQ(datas[0].Kanji(), "雨");
        EXPECT_EQ(datas[1].Kanji(), "空");
        for (const WorkKanjiMissionData& data : datas) {
            // Each drawn word must come with its kanji_word row, since the data hands that row on
            // as a pointer.
            EXPECT_NE(data.KanjiWordMaster(), nullptr) << data.KanjiWord();
            drawn[data.Kanji()].insert(data.KanjiWord());
        }
    }
    // Two draws each hand out both words of each kanji: none came twice while another was unused.
    EXPECT_EQ(drawn, (std::map<std::string, std::set<std::string>>{{"雨", {"大雨", "雨がさ"}}, {"空", {"青空", "空"}}}));
}

TEST(GetDatasAtRandom, ARowOfFewerThanTwoKanjiOrAKanjiNoWordHoldsFailsNamingTheTask) {
    Platform::Engine engine;
    struct Case {
        Strings kanjis, words;
        std::string message;
    };
    // The "task 4" in the messages is the id that the Row helper above gives its rows. The first
    // case fails on the number of kanji although its word is fine; in the second, 雨 has a word but
    // 森 has none.
    const std::vector<Case> cases{
        {{"雨"}, {"大雨"}, "task 4: 1 kanji, not two"},
        {{"雨", "森"}, {"大雨", "青空"}, "task 4: no word holds 森"},
    };
    for (const Case& c : cases) {
        try {
            WorkKanjiMissionMasterExtensionMethods::GetDatasAtRandom(Row(c.kanjis, c.words));
            // Reached only when the draw went through without an exception.
            ADD_FAILURE() << "drawn: " << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// --- a task table with a repeated task id ---

TEST(KanaTaskTableDuplicates, EveryLookupInATableWithARepeatedTaskIdLogsTheDuplicateAndThrows) {
    // The ids are 4, 5 and 4. The lookups below ask for 5, which is there just once, so they show
    // that the whole table is checked and not only the id asked for.
    const MasterTableObject<WorkKanjiMissionMaster> various({Row({"雨"}, {}), WorkKanjiMissionMaster(5, {"空"}, {}, {}, {}), Row({"森"}, {})});
    // The fixture's own table is empty: the board is here only to supply the set-up data for task
    // 5.
    KindFixture fixture("KanjiTraceInWord", "{}", "[]");
    RowBoard board(fixture, "theme_fixture");
    MasterTest::ErrorLines errors;
    // Asked twice, because the second lookup must fail like the first instead of handing out a row
    // after the error was logged once.
    for (int lookup = 0; lookup < 2; ++lookup)
        EXPECT_THROW(KanaTaskTable::TaskRowIn(various, "Master/work_kanji_various_1", board.Data(5)), MasterDuplicateKeyException);
    // One line for each lookup. It names the table without the Master/ folder that the lookup was
    // given.
    EXPECT_EQ(errors.lines, (Strings{"work_kanji_various_1 マスタの taskId に重複があります", "work_kanji_various_1 マスタの taskId に重複があります"}));
    EXPECT_EQ(various.All().size(), 3u) << "the rows are all there";
}

TEST(KanaTaskTableDuplicates, AWorkRowsTableWithARepeatedTaskIdFailsEverySetupBeforeTheWorksOwnCheck) {
    // The work's own check would refuse the second row of task 1 in words of its own.
    KindFixture fixture("KanjiTraceInWord", "{}", Table({TaskRow(1, {"火"}, {"花火"}), TaskRow(1, {"山"}, {"ふじ山"})}));
    RowBoard board(fixture, "theme_fixture");
    MasterTest::ErrorLines errors;
    // As with the direct lookups, a second set-up of the same board must fail and log again.
    for (int setupCount = 0; setupCount < 2; ++setupCount) {
        auto* work = board.Place<KanjiTraceInWordController>(kTraceTemplate);
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        // The type of the exception is the proof that the repeated id was found first, before the
        // work's check of its rows.
        EXPECT_THROW(setup.GetResult(), MasterDuplicateKeyException);
    }
    EXPECT_EQ(errors.lines, (Strings{"kanji_theme_fixture マスタの taskId に重複があります", "kanji_theme_fixture マスタの taskId に重複があります"}));
}

}  // namespace
}  // namespace MyProject
