// The kinds that prepare a core's input from a theme task row: the kanji traced in a word of the row,
// the row's entries joined on a connect core, the two kanji-and-word pairs drawn from a row, and the
// task-row lookup that refuses a table with a repeated task id.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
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
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeWordsController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiTraceInWordController.h"

namespace MyProject {
namespace {

using Kanji::KanjiTheme::KanjiThemeWordsController;
using Kanji::KanjiTheme::KanjiTraceInWordController;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;
using Strings = std::vector<std::string>;

constexpr const char* kTraceTemplate = "Work/KanjiTheme/KanjiTraceInWord";
constexpr const char* kWordsTemplate = "Work/KanjiTheme/KanjiThemeWords";

std::string TaskRow(int id, const Strings& kanjis, const Strings& words) {
    auto list = [](const Strings& items) {
        std::string out = "[";
        for (const std::string& item : items) out += (out.size() > 1 ? ", \"" : "\"") + item + "\"";
        return out + "]";
    };
    return R"({"a": )" + std::to_string(id) + R"(, "b": )" + list(kanjis) + R"(, "c": )" + list(words) + R"(, "d": [], "e": []})";
}

std::string Table(const std::vector<std::string>& rows) {
    std::string out = "[";
    for (const std::string& row : rows) out += (out.size() > 1 ? ", " : "") + row;
    return out + "]";
}

// One row of a kind over one fixture table.
struct KindFixture : KanjiRowFixture {
    // A row of KanjiTraceInWord gives the title; the connect cores set their own.
    KindFixture(const std::string& kind, const std::string& params, const std::string& tableRows)
        : KanjiRowFixture({"moji_kanji_cores.json"},
                          R"({"rows": [{"id": "theme_fixture", "name": "Fixture", "kind": ")" + kind + R"(", "params": )" + params +
                              R"(, "tables": {"tasks": "Master/kanji_theme_fixture"})" +
                              (kind == "KanjiTraceInWord" ? R"(, "title": {"text": "なぞってみよう", "voices": ["t.ogg"]})" : "") + "}]}",
                          {{"Master/kanji_theme_fixture", tableRows}}) {}
};

// --- the kanji traced in a word of the row ---

TEST(KanjiTraceInWord, AKanjiOfTheRowIsHiddenInAnyWordOfItUnderTheRowsTitle) {
    // One kanji, two words: over the setups both words come up, each with 火 behind the circle.
    KindFixture fixture("KanjiTraceInWord", "{}", Table({TaskRow(1, {"火"}, {"花火", "火山"})}));
    std::set<std::string> shown;
    for (int i = 0; i < 24; ++i) {
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiTraceInWordController>(kTraceTemplate);
        ASSERT_NE(work, nullptr);
        board.Await(work->SetupAsync(board.Data(1)));
        // 花火 hides its second piece, 火山 its first.
        const KanjiRubyWordText& word = *work->m_coreController->m_kanjiRubyWordText;
        ASSERT_EQ(word.Texts().size(), 2u);
        EXPECT_NE(word.HideText()->text().find("火"), std::string::npos);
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
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/kanji_theme_fixture", c.fault);
    }
}

// --- the row's entries joined on a connect core ---

struct WordsCase {
    const char* core;
    const char* from;
    Strings kanjis, words;
    std::set<std::string> pool;  // the words the panels may show
};

TEST(KanjiThemeWords, TheRowsCoreJoinsTwoWordsTakenWhereTheRowsFromSays) {
    const std::vector<WordsCase> cases{
        {"3", "all_kanjis", {"雨", "空"}, {}, {"雨", "空"}},
        {"5", "all_kanjis", {"雨", "空"}, {}, {"雨", "空"}},
        {"3", "two_kanjis", {"山", "川", "森"}, {}, {"山", "川", "森"}},
        {"5", "all_words", {"雨"}, {"大雨", "雨がさ"}, {"大雨", "雨がさ"}},
        {"3", "all_words", {"空"}, {"青空", "空"}, {"青空", "空"}},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(std::string("core ") + c.core + " from " + c.from);
        KindFixture fixture("KanjiThemeWords", std::string(R"({"core": ")") + c.core + R"(", "from": ")" + c.from + R"("})",
                            Table({TaskRow(1, c.kanjis, c.words)}));
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiThemeWordsController>(kWordsTemplate);
        ASSERT_NE(work, nullptr);
        board.Await(work->SetupAsync(board.Data(1)));
        const bool readings = std::string(c.core) == "3";
        EXPECT_EQ(work->m_core3Controller->GetNode()->ActiveSelf(), readings);
        EXPECT_EQ(work->m_core5Controller->GetNode()->ActiveSelf(), !readings);
        std::set<std::string> shown;
        if (readings)
            for (const auto& panel : work->m_core3Controller->m_leftPanels) shown.insert(panel->Text());
        else
            for (const auto& panel : work->m_core5Controller->m_rightPanels) shown.insert(panel->Text());
        ASSERT_EQ(shown.size(), 2u) << "two different words";
        for (const std::string& word : shown) EXPECT_EQ(c.pool.count(word), 1u) << word;
        const WorkTitle title = WorkKindTitle::Of(readings ? "KanjiCore3" : "KanjiCore5");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(KanjiThemeWords, TwoKanjiAreAlwaysTakenFromDifferentPlacesOfTheRow) {
    // Two places of one row: every setup shows both.
    KindFixture fixture("KanjiThemeWords", R"({"core": "3", "from": "two_kanjis"})", Table({TaskRow(1, {"山", "川"}, {})}));
    for (int i = 0; i < 8; ++i) {
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiThemeWordsController>(kWordsTemplate);
        board.Await(work->SetupAsync(board.Data(1)));
        std::set<std::string> shown;
        for (const auto& panel : work->m_core3Controller->m_leftPanels) shown.insert(panel->Text());
        EXPECT_EQ(shown, (std::set<std::string>{"山", "川"}));
    }
}

TEST(KanjiThemeWords, ARowWhoseWordsTheCoreCouldNotJoinIsRefusedAtLoad) {
    struct Case {
        const char* from;
        Strings kanjis, words;
        std::string fault;
    };
    const std::vector<Case> cases{
        {"two_kanjis", {"雨"}, {}, "1 words, not two to join"},
        {"all_kanjis", {"雨", "気"}, {}, "気 is no kanji_word row"},
        {"all_words", {"雨"}, {"大雨", "雨もり"}, "word 雨もり has no kanji_word row"},
        {"all_words", {"雨"}, {"大雨", "大雨"}, "大雨 reads as another word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        KindFixture fixture("KanjiThemeWords", std::string(R"({"core": "3", "from": ")") + c.from + R"("})",
                            Table({TaskRow(1, c.kanjis, c.words)}));
        RowBoard board(fixture, "theme_fixture");
        auto* work = board.Place<KanjiThemeWordsController>(kWordsTemplate);
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/kanji_theme_fixture", c.fault);
    }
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
        EXPECT_EQ(datas[0].Kanji(), "雨");
        EXPECT_EQ(datas[1].Kanji(), "空");
        for (const WorkKanjiMissionData& data : datas) {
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
    const std::vector<Case> cases{
        {{"雨"}, {"大雨"}, "task 4: 1 kanji, not two"},
        {{"雨", "森"}, {"大雨", "青空"}, "task 4: no word holds 森"},
    };
    for (const Case& c : cases) {
        try {
            WorkKanjiMissionMasterExtensionMethods::GetDatasAtRandom(Row(c.kanjis, c.words));
            ADD_FAILURE() << "drawn: " << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// --- a task table with a repeated task id ---

TEST(KanaTaskTableDuplicates, EveryLookupInATableWithARepeatedTaskIdLogsTheDuplicateAndThrows) {
    const MasterTableObject<WorkKanjiMissionMaster> various({Row({"雨"}, {}), WorkKanjiMissionMaster(5, {"空"}, {}, {}, {}), Row({"森"}, {})});
    KindFixture fixture("KanjiTraceInWord", "{}", "[]");
    RowBoard board(fixture, "theme_fixture");
    MasterTest::ErrorLines errors;
    for (int lookup = 0; lookup < 2; ++lookup)
        EXPECT_THROW(KanaTaskTable::TaskRowIn(various, "Master/work_kanji_various_1", board.Data(5)), MasterDuplicateKeyException);
    EXPECT_EQ(errors.lines, (Strings{"work_kanji_various_1 マスタの taskId に重複があります", "work_kanji_various_1 マスタの taskId に重複があります"}));
    EXPECT_EQ(various.All().size(), 3u) << "the rows are all there";
}

TEST(KanaTaskTableDuplicates, AWorkRowsTableWithARepeatedTaskIdFailsEverySetupBeforeTheWorksOwnCheck) {
    // The work's own check would refuse the second row of task 1 in words of its own.
    KindFixture fixture("KanjiTraceInWord", "{}", Table({TaskRow(1, {"火"}, {"花火"}), TaskRow(1, {"山"}, {"ふじ山"})}));
    RowBoard board(fixture, "theme_fixture");
    MasterTest::ErrorLines errors;
    for (int setupCount = 0; setupCount < 2; ++setupCount) {
        auto* work = board.Place<KanjiTraceInWordController>(kTraceTemplate);
        auto setup = work->SetupAsync(board.Data(1));
        ASSERT_TRUE(board.Finish(setup));
        EXPECT_THROW(setup.GetResult(), MasterDuplicateKeyException);
    }
    EXPECT_EQ(errors.lines, (Strings{"kanji_theme_fixture マスタの taskId に重複があります", "kanji_theme_fixture マスタの taskId に重複があります"}));
}

}  // namespace
}  // namespace MyProject
