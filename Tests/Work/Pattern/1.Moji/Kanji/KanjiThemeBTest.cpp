// The kanji theme works of the second share: every task their missions play sets up on its template
// (the rows keep their cores' rules), and the kinds that prepare a core's input their own way, on
// fixture rows: what each hands its core, and the rows each refuses at load.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWrite/KanjiWriteRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReadReview/KanjiReadReview1/KanjiReadReview1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeExchangedPick/KanjiThemeExchangedPickController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeGapChoice/KanjiThemeGapChoiceController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeOddKanji/KanjiThemeOddKanjiController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSample/KanjiThemeSampleController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSwapPick/KanjiThemeSwapPickController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeTwoWords/KanjiThemeTwoWordsController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeWrite/KanjiThemeWriteController.h"

namespace MyProject::KanjiRowFixtureTest {
namespace {

using namespace Kanji::KanjiTheme;

// One name used in three places that must agree: the key the fixture rows are stored under, the
// "tasks" table of the fixture work row, and the start of the refusals Where builds.
constexpr const char* kTable = "Master/fixture_theme";

// Builds a whole table of one row, whose task id is always 1. Row({"日"}, {"夕日"}, {}) gives [{"a":
// 1, "b": ["日"], "c": ["夕日"], "d": [], "e": []}]. Texts go in unescaped, so a quote or a backslash
// in one would break the JSON.
std::string Row(const std::vector<std::string>& kanjis, const std::vector<std::string>& words, const std::vector<std::string>& wrong,
                const std::vector<int>& hide = {}) {
    // Serves both the text lists and the number list. The branch has to be if constexpr, since
    // std::to_string takes no std::string and the unused branch must not be compiled. For numbers
    // the quoted flag has no effect.
    const auto list = [](const auto& items, bool quoted) {
        std::string out = "[";
        for (const auto& item : items) {
            // A length above 1 means something already follows the opening bracket, so the comma
            // goes before every item but the first.
            if (out.size() > 1) out += ", ";
            if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>) out += quoted ? "\"" + item + "\"" : item;
            else out += std::to_string(item);
        }
        return out + "]";
    };
    return R"([{"a": 1, "b": )" + list(kanjis, true) + R"(, "c": )" + list(words, true) + R"(, "d": )" + list(wrong, true) + R"(, "e": )" +
           list(hide, false) + "}]";
}

// One fixture work row of a theme kind over one task row (task 1), played on the kind's template.
struct ThemeBoard {
    // Kind and params are pasted into the work row as they come, so params must be a complete JSON
    // object. The default {} suits the kinds that need no parameter.
    ThemeBoard(const std::string& kind, const std::string& templatePath, const std::string& taskRows, const std::string& params = "{}")
        : fixture({"kinds.json", "moji_kanji_theme_b.json"},
                  R"({"rows": [{"id": "fixture_theme_1", "name": "Fixture", "kind": ")" + kind + R"(", "params": )" + params +
                      R"(, "tables": {"tasks": ")" + kTable + R"("}, "title": {"text": "x", "voices": []}}]})",
                  {{kTable, taskRows}}),
          board(fixture, "fixture_theme_1"),
          templatePath(templatePath) {
        // Sent once for each board and not in Setup, so several Setup calls on one board count as
        // one work scene. The tests that expect no repeat among their draws depend on this.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    }
    // Places a new work, runs its set-up for task 1 and hands back the refusal through fault. The
    // work is returned even when the row was refused, so callers check that fault is empty before
    // they read its core. Exceptions of other types than MasterDataException are not caught and
    // fail the test.
    template <class TWork>
    TWork* Setup(std::string& fault) {
        auto* work = board.Place<TWork>(templatePath);
        // The set-up keeps the record it is handed, as the host's outlives the task.
        data = std::make_unique<WorkMixPatternSetupData>(board.Data(1));
        // data is a member, so the record is still there when Setup returns. The next call
        // replaces it and frees this one, so a work from an earlier call should not be used after
        // that.
        auto setup = work->SetupAsync(*data);
        EXPECT_TRUE(board.Finish(setup));
        // Callers may pass the same string again; without this a refusal from an earlier set-up
        // would be taken for one of this set-up.
        fault.clear();
        try {
            // An exception thrown during the set-up comes out here, not from Finish, which only
            // tells whether the task has ended.
            setup.GetResult();
        } catch (const MasterDataException& e) {
            fault = e.what();
        }
        return work;
    }
    // Declared ahead of board, which is built from it: members are initialised in the order of
    // declaration and destroyed in reverse.
    KanjiRowFixture fixture;
    RowBoard board;
    std::string templatePath;
    std::unique_ptr<WorkMixPatternSetupData> data;
};

// The load check's refusal of a row, "" when it is taken.
template <class TWork>
std::string Fault(const std::string& kind, const std::string& templatePath, const std::string& rows, const std::string& params = "{}") {
    // Each call builds its own board, so no case sees the draws or the refusal of another.
    ThemeBoard board(kind, templatePath, rows, params);
    std::string fault;
    board.Setup<TWork>(fault);
    return fault;
}

// Adds the table and the task to a bare reason: "no word holds 目" becomes "Master/fixture_theme:
// task 1: no word holds 目". An empty reason stays empty, so a row that is taken can go through
// here too.
std::string Where(const std::string& fault) { return fault.empty() ? "" : std::string(kTable) + ": task 1: " + fault; }

// Keeps the order of the buttons and repeated texts, so callers can count how often a kanji is
// shown.
std::vector<std::string> Texts(const std::vector<ClickableCharacterText*>& buttons) {
    std::vector<std::string> texts;
    for (ClickableCharacterText* button : buttons) texts.push_back(button->Text()->text());
    return texts;
}

// Runs on the shipped missions and rows, not on fixtures, so a change in the master data can fail
// it as well as a change in the code. One board serves all the tasks, and only its task node is
// replaced.
TEST(KanjiThemeBContent, EveryTaskTheMissionsPlaySetsUpOnItsTemplate) {
    KanaCoreTest::KanaCoreBoard board;
    std::set<std::pair<std::string, int>> played;
    std::set<std::string> works;
    for (const WorkMissionMaster& task : WorkMissionMasterTable::All()) {
        const WorkRow* row = WorkRows::FindShipped(task.PatternId());
        // The insert comes last on purpose: only tasks that have a row and belong to this share
        // enter the set. Its second value is false when the same work and task came up before, so
        // a task listed by several missions is set up once.
        if (!row || row->Source().find("moji_kanji_theme_b") == std::string::npos || !played.insert({task.WorkId(), task.TaskId()}).second) continue;
        works.insert(task.WorkId());
        SCOPED_TRACE(task.WorkId() + " task " + std::to_string(task.TaskId()));
        // Lives to the end of the pass, so the row attached to the set-up data is still there
        // while the set-up runs.
        const TestSupport::ShippedWorkRow shipped(task.PatternId());
        // A fresh copy of the work's template, as the host makes one per task.
        if (board.task) Platform::DestroyImmediate(board.task);
        // Kept in board.task so that the next pass can destroy it before it makes its own copy.
        board.task = Platform::Instantiate(*board.library->GetTemplate(row->Kind().templatePath), nullptr);
        board.engine.Step();
        // Looked up through the common base, as the loop meets many kinds and doesn't know the
        // controller type of each.
        auto* work = board.task->GetComponent<IWorkMixPatternBase>();
        ASSERT_NE(work, nullptr) << row->Kind().templatePath;
        const WorkMixPatternSetupData data = shipped.Attach(
            WorkMixPatternSetupData(board.host.get(), WorkId(task.WorkId()), MissionNumber(task.MissionNumber()), task.TaskId(), task.TaskNumber(), false, false));
        auto setup = work->SetupAsync(data);
        // A set-up that never ends stops the whole test, since its result can't be read. A set-up
        // that throws only counts as a failure on the next line and the loop goes on, so one run
        // reports all the refused tasks.
        ASSERT_TRUE(board.Finish(setup));
        EXPECT_NO_THROW(setup.GetResult());
    }
    // Guards the filter above: if the source name no longer matched a row, the loop would check
    // nothing and still pass. The bound is exclusive, so at least 61 different works must have
    // been set up.
    EXPECT_GT(works.size(), 60u) << "the share's works are played";
}

// Three rows are tried: one whose only kanji has no partner, one whose two kanji stand in for each
// other, and one that names its wrong kanji. The wrong word is the right one with the asked kanji
// replaced wherever it occurs.
TEST(KanjiThemeExchangedPick, TheWordIsOfferedWithItsKanjiExchangedForAnotherOfTheListTheRowNames) {
    struct Case {
        const char* exchange;
        std::string rows;
        // Compared for the last case only. The first is refused and the second may show either of
        // two pairs, so both leave it empty.
        std::set<std::string> words;  // the two words of the task, right and wrong
    };
    const Case cases[] = {
        // The row's other kanji of the same reading: 日 in 夕日 becomes 火, every occurrence of it.
        {"kanjis", Row({"日"}, {"日よう日"}, {}), {}},
        {"kanjis", Row({"火", "日"}, {"花火", "日よう日"}, {}), {}},
        {"incorrect_kanjis", Row({"大"}, {"大きい"}, {"犬"}), {"大きい", "犬きい"}},
    };
    EXPECT_EQ(Fault<KanjiThemeExchangedPick::KanjiThemeExchangedPickController>("KanjiThemeExchangedPick", "Work/KanjiThemeExchangedPick", cases[0].rows,
                                                                                 R"({"exchange": "kanjis"})"),
              Where("no other kanji to exchange 日 for"))
        << "a kanji alone in its row has none to be exchanged for: the wrong word would lack it";
    // The same row goes through both settings. With "kanjis", 火 and 日 replace each other; with
    // "incorrect_kanjis" the row's list of wrong kanji is empty, so it must be refused.
    for (const char* exchange : {"kanjis", "incorrect_kanjis"}) {
        SCOPED_TRACE(exchange);
        // Built outside the task loop, so that both set-ups belong to one work scene and the
        // second has to ask the other kanji.
        ThemeBoard board("KanjiThemeExchangedPick", "Work/KanjiThemeExchangedPick", cases[1].rows, std::string(R"({"exchange": ")") + exchange + "\"}");
        std::set<std::string> asked;
        for (int task = 0; task < 2; ++task) {
            std::string fault;
            auto* work = board.Setup<KanjiThemeExchangedPick::KanjiThemeExchangedPickController>(fault);
            if (std::string(exchange) == "incorrect_kanjis") {
                EXPECT_EQ(fault, Where("no other kanji to exchange 火 for")) << "the row names no wrong kanji";
                // A second set-up would only meet the same refusal, and there is no pick to read.
                break;
            }
            ASSERT_EQ(fault, "");
            const auto& words = work->m_coreController->Pick().Words();
            // Only the right word is recorded; the wrong one would say nothing about which kanji
            // was asked.
            asked.insert(words[static_cast<size_t>(work->m_coreController->Pick().CorrectIndex())]);
            const std::set<std::string> shown(words.begin(), words.end());
            // Compared as sets, so the place of the right word doesn't matter. 花火 with 火 exchanged
            // for 日 gives 花日, and 日よう日 with 日 exchanged for 火 gives 火よう火, with both places
            // changed.
            EXPECT_TRUE(shown == (std::set<std::string>{"花火", "花日"}) || shown == (std::set<std::string>{"日よう日", "火よう火"}));
        }
        if (std::string(exchange) == "kanjis") {
            EXPECT_EQ(asked, (std::set<std::string>{"花火", "日よう日"})) << "no kanji twice before both are asked";
        }
    }
    // 大きい asks 大 and the row's wrong kanji is 犬, so the wrong word is 犬きい and the pair has only
    // one possible outcome.
    ThemeBoard board("KanjiThemeExchangedPick", "Work/KanjiThemeExchangedPick", cases[2].rows, R"({"exchange": "incorrect_kanjis"})");
    std::string fault;
    auto* work = board.Setup<KanjiThemeExchangedPick::KanjiThemeExchangedPickController>(fault);
    ASSERT_EQ(fault, "");
    const auto& words = work->m_coreController->Pick().Words();
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), cases[2].words);
    // The text comes from the title ThemeBoard writes into its fixture row, which shows that the
    // row's own title reaches the host.
    EXPECT_EQ(board.board.host->title.text, "x") << "the row's title";
}

TEST(KanjiThemeOddKanji, TheGridComesFromTheRowAsTheRowSays) {
    {
        // In this mode the first list holds the odd kanji, the list of wrong kanji fills the grid,
        // and the last list gives the number of odd cells: three times 目 among 日.
        ThemeBoard board("KanjiThemeOddKanji", "Work/KanjiThemeOddKanji", Row({"目"}, {}, {"日"}, {3}), R"({"from": "columns"})");
        std::string fault;
        auto* work = board.Setup<KanjiThemeOddKanji::KanjiThemeOddKanjiController>(fault);
        ASSERT_EQ(fault, "");
        const auto texts = Texts(work->m_coreController->Buttons());
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "目"), 3) << "the count from HideIndexes";
        // Together with the count of 目 this proves that no third text is on the grid, whatever its
        // size.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "日"), static_cast<long>(texts.size()) - 3);
    }
    {
        // The row has three kanji and the grid shows two of them, so the test checks how many are
        // shown and not which.
        ThemeBoard board("KanjiThemeOddKanji", "Work/KanjiThemeOddKanji", Row({"日", "目", "白"}, {}, {}), R"({"from": "two_kanjis"})");
        std::string fault;
        auto* work = board.Setup<KanjiThemeOddKanji::KanjiThemeOddKanjiController>(fault);
        ASSERT_EQ(fault, "");
        const auto texts = Texts(work->m_coreController->Buttons());
        const std::set<std::string> shown(texts.begin(), texts.end());
        EXPECT_EQ(shown.size(), 2u);
        EXPECT_EQ(work->m_coreController->CorrectCells().size(), 1u) << "one odd cell";
    }
    struct Case {
        const char* from;
        std::string rows;
        std::string fault;
    };
    // The refusals of both modes. Counts of 0 and 13 show that the number of odd cells is bounded
    // on both sides. The other rows leave nothing to fill the grid with, or an odd cell that looks
    // like the rest.
    const Case cases[] = {
        {"columns", Row({"目"}, {}, {"日"}, {0}), "count 0"},
        {"columns", Row({"目"}, {}, {"日"}, {13}), "count 13"},
        {"columns", Row({"目", "日"}, {}, {"日"}, {1}), "日 both fills the grid and is the odd one"},
        {"columns", Row({"目"}, {}, {}, {1}), "no kanji to fill the grid"},
        {"two_kanjis", Row({"目"}, {}, {}), "fewer than two kanji"},
        {"two_kanjis", Row({"目", "目"}, {}, {}), "a kanji twice (the odd cell would look like the others)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string fault = Fault<KanjiThemeOddKanji::KanjiThemeOddKanjiController>("KanjiThemeOddKanji", "Work/KanjiThemeOddKanji", c.rows,
                                                                                             std::string(R"({"from": ")") + c.from + "\"}");
        // The expected text is only part of the message, so the beginning is checked separately:
        // rfind from position 0 yields 0 only when the message starts with the table and the task.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_EQ(fault.rfind(std::string(kTable) + ": task 1: ", 0), 0u) << fault;
    }
}

// Two kinds share one controller and template here: the hidden kanji, with one right button, on
// shipped data, and the kanji made of parts, with two right buttons, on fixture rows.
TEST(KanjiThemeSample, TheHiddenKanjiOfTheTaskIdsRowAndTheKanjiThatCombineAreTheRightButtons) {
    // The hidden-kanji work's first task: its id is the pattern id.
    const TestSupport::ShippedWorkRow hide("kanji_hide_1_1");
    const auto patterns = WorkKanjiHide1PatternMaster::LoadTableObject(hide.Row().TablePath("patterns"));
    const WorkMissionMaster* first = nullptr;
    // Keeps the first matching task and ignores later ones, so the test goes by the order of the
    // mission table.
    for (const WorkMissionMaster& task : WorkMissionMasterTable::All())
        if (task.PatternId() == "kanji_hide_1_1") first = first ? first : &task;
    ASSERT_NE(first, nullptr);
    // The task id is used directly as the key of the pattern table, with no task row between them.
    const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), first->TaskId());
    ASSERT_NE(pattern, nullptr);
    KanaCoreTest::KanaCoreBoard board;
    auto* work = board.Place<KanjiThemeSample::KanjiThemeSampleController>("Work/KanjiThemeSample");
    const WorkMixPatternSetupData data =
        hide.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("kanji_hide_1"), MissionNumber(1), first->TaskId(), 1, false, true));
    auto setup = work->SetupAsync(data);
    ASSERT_TRUE(board.Finish(setup));
    setup.GetResult();
    const auto texts = Texts(work->m_coreController->Buttons());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), pattern->CorrectKanji()), 1);
    for (const std::string& text : texts)
        if (text != pattern->CorrectKanji()) {
            // The wrong kanji are stored as one string, so a button is right when its text occurs
            // somewhere in that string.
            EXPECT_NE(pattern->IncorrectKanji().find(text), std::string::npos) << text << " is one of the wrong kanji";
        }
    EXPECT_EQ(board.host->title.text, hide.Title({}).text);

    // 男 is the sample, 田 and 力 are its parts, and 山川土 is one entry that is split into three wrong
    // buttons, which makes five different buttons in all.
    ThemeBoard add("KanjiAddSample", "Work/KanjiThemeSample", Row({"男"}, {"田", "力"}, {"山川土"}));
    std::string fault;
    auto* adding = add.Setup<KanjiThemeSample::KanjiThemeSampleController>(fault);
    ASSERT_EQ(fault, "") << "the parts are kanji, no words of kanji_word";
    const auto added = Texts(adding->m_coreController->Buttons());
    EXPECT_EQ(std::set<std::string>(added.begin(), added.end()), (std::set<std::string>{"田", "力", "山", "川", "土"}));
    // Remaining counts the right buttons still to be pressed, so the round doesn't end after the
    // first part.
    EXPECT_EQ(adding->m_coreController->Round().Remaining().size(), 2u) << "both parts are right";

    // 田 and 力 are parts of the sample, so they can't serve as wrong buttons. Of 山田力 only 山 is
    // left, one where three are needed.
    EXPECT_EQ(Fault<KanjiThemeSample::KanjiThemeSampleController>("KanjiAddSample", "Work/KanjiThemeSample", Row({"男"}, {"田", "力"}, {"山田力"})),
              Where("wrong kanji 山田力 give fewer than 3 buttons"));
    EXPECT_EQ(Fault<KanjiThemeSample::KanjiThemeSampleController>("KanjiAddSample", "Work/KanjiThemeSample", Row({"田"}, {"田", "力"}, {"山川土"})),
              Where("sample 田 is one of its parts"));
}

// For each kind a row that is taken stands beside rows that are refused, so a check that refused
// everything would fail too. The messages are compared whole, with table and task.
TEST(KanjiThemeTaskRows, EachKindRefusesAtLoadTheRowsItsCoreCouldNotShow) {
    struct Case {
        std::string name;
        // A function and not a finished text, so that the set-up runs inside the loop below, under
        // the trace that carries the case's name.
        std::function<std::string()> fault;
        std::string expected;
    };
    const auto gap = [](const std::string& rows) {
        return Fault<KanjiThemeGapChoice::KanjiThemeGapChoiceController>("KanjiThemeGapChoice", "Work/KanjiThemeGapChoice", rows);
    };
    const auto swap = [](const std::string& rows) {
        return Fault<KanjiThemeSwapPick::KanjiThemeSwapPickController>("KanjiThemeSwapPick", "Work/KanjiThemeSwapPick", rows);
    };
    const auto write = [](const std::string& rows) {
        return Fault<KanjiThemeWrite::KanjiThemeWriteController>("KanjiThemeWriteKanjiFirst", "Work/KanjiThemeWrite", rows);
    };
    // The numbers in the swap rows count characters from 0, not bytes. In 学校 the places 0 and 1
    // give 校学, a different word; in 日よう日 the places 0 and 3 both hold 日, so the exchange changes
    // nothing. In the refused gap row 川, 山 only 川 is left besides the asked 山, one short of two.
    const Case cases[] = {
        {"gap taken", [&] { return gap(Row({"山"}, {"山", "火山"}, {"川", "口"})); }, ""},
        {"gap: a word without the kanji", [&] { return gap(Row({"山"}, {"山", "川"}, {"川", "口"})); }, Where("word 川 does not hold 山")},
        {"gap: one wrong kanji besides it", [&] { return gap(Row({"山"}, {"山"}, {"川", "山"})); }, Where("fewer than two wrong kanji besides 山")},
        {"swap taken", [&] { return swap(Row({"学"}, {"学校"}, {}, {0, 1})); }, ""},
        {"swap: one place", [&] { return swap(Row({"学"}, {"学校"}, {}, {0})); }, Where("fewer than two places to exchange")},
        {"swap: alike characters", [&] { return swap(Row({"日"}, {"日よう日"}, {}, {0, 3})); }, Where("word 日よう日 reads the same with its places exchanged")},
        {"two words taken", [] { return Fault<KanjiThemeTwoWords::KanjiThemeTwoWordsController>("KanjiThemeTwoWords", "Work/KanjiThemeTwoWords",
                                                                                                 Row({"日", "目"}, {"夕日", "日本", "目"}, {})); }, ""},
        {"two words: the second kanji without a word", [] { return Fault<KanjiThemeTwoWords::KanjiThemeTwoWordsController>(
                                                                "KanjiThemeTwoWords", "Work/KanjiThemeTwoWords", Row({"日", "目"}, {"夕日", "日本", "火"}, {})); },
         Where("no word holds 目")},
        {"kanji first taken", [&] { return write(Row({"日", "目"}, {"夕日", "目"}, {"日", "目"})); }, ""},
        {"kanji first: a kanji without a word", [&] { return write(Row({"日", "目"}, {"夕日"}, {"日", "目"})); }, Where("no word holds 目")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fault(), c.expected);
    }
}

// As many set-ups as the row has kanji, all in one work scene. A kanji asked twice would leave
// another one out of the set.
TEST(KanjiThemeWrite, KanjiFirstAsksEveryKanjiOfTheRowBeforeOneAgain) {
    ThemeBoard board("KanjiThemeWriteKanjiFirst", "Work/KanjiThemeWrite", Row({"日", "目", "白"}, {"夕日", "目", "白い"}, {"日", "目", "白"}));
    std::set<std::string> asked;
    for (int task = 0; task < 3; ++task) {
        std::string fault;
        auto* work = board.Setup<KanjiThemeWrite::KanjiThemeWriteController>(fault);
        ASSERT_EQ(fault, "");
        asked.insert(work->m_coreController->Round().Kanji());
    }
    EXPECT_EQ(asked, (std::set<std::string>{"日", "目", "白"}));
}

// Works on the shipped row, so the number of set-ups comes from the task itself and follows the
// data when patterns are added.
TEST(KanjiThemeWrite, TheManyKanjiWorkAsksEveryPatternOfItsTaskOnceInAWorkScene) {
    const TestSupport::ShippedWorkRow multi("kanji_multi_3_1");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(multi.Row().TablePath("tasks"));
    const WorkTaskPatternMaster& task = tasks->All().front();
    KanaCoreTest::KanaCoreBoard shippedBoard;
    // KanaCoreBoard stands in for ThemeBoard here, so the test starts the work scene itself, once
    // and ahead of all the draws.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    std::set<std::string> words;
    for (size_t i = 0; i < task.PatternIds().size(); ++i) {
        auto* work = shippedBoard.Place<KanjiThemeWrite::KanjiThemeWriteController>("Work/KanjiThemeWrite");
        const WorkMixPatternSetupData data =
            multi.Attach(WorkMixPatternSetupData(shippedBoard.host.get(), WorkId("kanji_multi_3"), MissionNumber(1), task.TaskId(), 1, false, true));
        auto setup = work->SetupAsync(data);
        ASSERT_TRUE(shippedBoard.Finish(setup));
        setup.GetResult();
        const auto& round = work->m_coreController->Round();
        // The word is read through front() below, so the round must hold exactly one before the
        // test goes on.
        ASSERT_EQ(round.Words().size(), 1u);
        words.insert(round.Words().front()->KanjiWord());
        EXPECT_NE(round.Words().front()->KanjiWord().find(round.Kanji()), std::string::npos) << "the kanji asked is one of the word's";
    }
    // Fewer words than patterns means that a pattern was drawn twice. The comparison needs
    // patterns whose words differ from each other.
    EXPECT_EQ(words.size(), task.PatternIds().size()) << "no pattern twice in a work scene while fresh ones remain";
}

// The reading review over fixture tables: task 1 draws patterns 1 to 3 (two, three and four words).
struct ReviewBoard {
    // Only the pattern table changes from test to test; the two task rows are fixed. As in
    // ThemeBoard, the work scene starts once for each board, so repeated Screen calls draw without
    // repeats.
    explicit ReviewBoard(const std::string& patterns)
        : fixture({"kinds.json", "moji_kanji_theme_b.json"},
                  R"({"rows": [{"id": "fixture_review_1", "name": "Fixture", "kind": "KanjiReadReview1",
                      "tables": {"tasks": "Master/fixture_review", "patterns": "Master/fixture_review_pattern"}}]})",
                  {{"Master/fixture_review", R"([{"a": 1, "b": [1, 2, 3]}, {"a": 2, "b": [1]}])"}, {"Master/fixture_review_pattern", patterns}}),
          board(fixture, "fixture_review_1") {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    }
    // The screen switched on for task taskNumber of the mission (its task id from the row), "" for none
    // or more than one.
    std::string Screen(int taskId, int taskNumber) {
        auto* work = board.Place<Kanji::KanjiReadReview::KanjiReadReview1::KanjiReadReview1Controller>("Work/KanjiReadReview1");
        WorkMixPatternSetupData raw(board.host.get(), WorkId("W_NO_MISSIONS"), MissionNumber(1), taskId, taskNumber, false, taskNumber == 1);
        // The record is built by hand, as the task number has to vary, so the fixture's row and
        // tables must be attached here before the set-up reads them.
        raw.SetRow(&board.tables.Row(), &board.tables);
        data = std::make_unique<WorkMixPatternSetupData>(raw);
        auto setup = work->SetupAsync(*data);
        EXPECT_TRUE(board.Finish(setup));
        // Not caught here: the exception of a refused pattern goes on to the caller, and the
        // refusal test waits for it.
        setup.GetResult();
        std::string on;
        int active = 0;
        // The list holds the addresses of the controller members, so each entry is dereferenced
        // once for the member and again for its node.
        for (const auto* screen : {&work->m_controller1, &work->m_controller2, &work->m_controller3, &work->m_controller4})
            if ((*screen)->GetNode()->ActiveSelf()) {
                on = (*screen)->GetNode()->Name();
                ++active;
            }
        // With two screens on, the name would be that of the last one found. The count turns that
        // into "", which matches no expected screen.
        return active == 1 ? on : "";
    }
    KanjiRowFixture fixture;
    RowBoard board;
    std::unique_ptr<WorkMixPatternSetupData> data;
};

// The patterns have two, three and four words, one for each size the screens are made for, so the
// screen that comes on shows which pattern was drawn.
constexpr const char* kReviewPatterns = R"([{"a": 1, "b": "木", "c": ["木", "木よう日"]}, {"a": 2, "b": "月", "c": ["月", "月よう日", "お正月"]},
                                            {"a": 3, "b": "日", "c": ["夕日", "日よう日", "日本", "月よう日"]}])";

TEST(KanjiReadReview1, TheScreenGoesByTheNumberOfWordsAndTwoWordsAlternateByTask) {
    {
        // A board of its own in an inner scope, so these five draws don't touch the work scene of
        // the second half.
        ReviewBoard review(kReviewPatterns);
        // Task 2 names the two-word pattern only: tasks 1, 3 and 5 of a mission on the first screen, 2 and 4 on the second.
        const std::vector<std::string> expected{"Words2Connect", "Words2", "Words2Connect", "Words2", "Words2Connect"};
        // The task number alone decides here, as the pattern is the same each time: 1 gives
        // Words2Connect at index 0, 2 gives Words2 at index 1, and so on.
        for (int number = 1; number <= 5; ++number) EXPECT_EQ(review.Screen(2, number), expected[static_cast<size_t>(number - 1)]) << number;
    }
    ReviewBoard review(kReviewPatterns);
    std::set<std::string> screens;
    // The task number stays at 2, so the two-word pattern always comes up as Words2 and never as
    // Words2Connect. Three draws from three patterns then give three different names.
    for (int i = 0; i < 3; ++i) screens.insert(review.Screen(1, 2));
    EXPECT_EQ(screens, (std::set<std::string>{"Words2", "Words3", "Words4"})) << "each pattern once, on the screen for its words";
}

TEST(KanjiReadReview1, APatternOfOneWordOrOfFiveIsRefusedAtLoad) {
    // One word is just below and five words just above the two to four that have a screen.
    for (const char* patterns : {R"([{"a": 1, "b": "木", "c": ["木"]}])", R"([{"a": 1, "b": "日", "c": ["夕日", "日よう日", "日本", "月よう日", "日"]}])"}) {
        SCOPED_TRACE(patterns);
        try {
            ReviewBoard review{std::string(patterns)};
            // Task 2 names pattern 1, the only one in these tables, so the refusal must be about
            // that pattern.
            review.Screen(2, 1);
            // Reached only when nothing was thrown, that is, when the pattern was taken.
            ADD_FAILURE() << "taken";
        } catch (const MasterDataException& e) {
            // Checks that the message names the table and the pattern; the wording of the reason
            // after it is left open.
            EXPECT_NE(std::string(e.what()).find("Master/fixture_review_pattern: pattern 1: "), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject::KanjiRowFixtureTest
