// The okurigana maze and the kanji-word reading maze: the shown pieces, the checks that refuse rows a
// task cannot be built from, mazes built from small rows (what each cell shows before and after the
// cursor reaches it, the 3 x 2 scale), the shipped rows and tasks on screen ($MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiOkuriganaMaze1/KanjiOkuriganaMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiOkuriganaMaze1/KanjiOkuriganaMaze1Rows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordReadMaze1/KanjiWordReadMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordReadMaze1/KanjiWordReadMaze1Rows.h"

namespace MyProject {
namespace {

using Task = WorkTaskMazeCharactersMaster;
using Okurigana = WorkKanjiOkuriganaMaze1PatternMaster;
using Reading = WorkKanjiWordReadMaze1PatternMaster;
namespace OkuriganaRows = KanjiOkuriganaMaze1Rows;
namespace ReadRows = KanjiWordReadMaze1Rows;

// The list numbers the road's cells in order, with 0 off the road, and the two values before it
// are the cells where the road starts and ends. In the first grid the road is 3, 4, 7, 8, leaving
// five cells off it; in the second it is 0, 1, 2, leaving three.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids() {
    // A bent road of four cells through a 3 by 3 grid, and a road of three through 3 by 2.
    std::vector<WorkGridMaze1PatternMaster> grids{WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}),
                                                  WorkGridMaze1PatternMaster(2, 3, 2, 0, 2, {1, 2, 3, 0, 0, 0})};
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(grids)));
}

// Words of the word table; every wrong form has another count of characters than its word, so a
// reached wrong cell must be laid out afresh.
const std::vector<Okurigana> kOkurigana{{"大きい", {"大おきい"}}, {"小さい", {"小い"}},   {"早い", {"早やい"}}, {"見る", {"見みる"}},
                                        {"出る", {"出でる"}},     {"入る", {"入はいる"}}, {"立つ", {"立たつ"}}, {"休み", {"休やすみ"}},
                                        {"休む", {"休すむ"}},     {"正しい", {"正い"}}};

// Each row lists the kanji's own reading in the word first: a wrong cell must still never show it.
// 右手 comes twice, through each of its kanji; 日よう日 holds 日 twice.
const std::vector<Reading> kReading{{"右手", "右", {"みぎ", "いし"}},   {"左手", "手", {"て", "あし"}},      {"右手", "手", {"て", "め"}},
                                    {"花火", "火", {"び", "みず"}},     {"学校", "学", {"がっ", "じ"}},      {"天気", "気", {"き", "くう"}},
                                    {"休み", "休", {"やす", "たい"}},   {"先生", "生", {"せい", "うし"}},    {"夕日", "日", {"ひ", "つき"}},
                                    {"日よう日", "日", {"にち", "げつ"}}};
// Eight kanji are enough for nine cells because a task takes every pattern row of its kanji: 手 and
// 日 have two rows each, which makes ten rows.
const std::vector<std::string> kReadKanjis{"右", "手", "火", "学", "気", "休", "生", "日"};

// The first count words of kOkurigana, which must be at most its ten rows. Words(8) is one short
// for a grid of nine cells, and Words(10) leaves the maze one word to spare.
std::vector<std::string> Words(size_t count) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) out.push_back(kOkurigana[i].KanjiWord());
    return out;
}

// 月 has no row in kReading, so a task with this list must be refused for that kanji alone.
std::vector<std::string> WithMoon() {
    std::vector<std::string> out = kReadKanjis;
    out.push_back("月");
    return out;
}

// Keeps the first rows and puts others behind them, so that a case differs from the good table in
// one place. With(kOkurigana, 8, {}) drops 休む and 正しい. keep must not exceed the number of rows.
template <class Pattern>
std::vector<Pattern> With(const std::vector<Pattern>& rows, size_t keep, std::vector<Pattern> more) {
    std::vector<Pattern> out(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(keep));
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

// validate(task table, patterns) must throw naming task 9 and `why`.
template <class Pattern, class Validate>
void ExpectRefused(const Task& task, const std::vector<Pattern>& rows, const std::string& why, Validate validate) {
    try {
        // The task goes in as a table of its own, so the only task a message can name is the one
        // handed in. Each refused case gives it id 9.
        validate(MasterTableObject<Task>({task}), MasterTableObject<Pattern>(rows));
        ADD_FAILURE() << why << ": accepted";
    } catch (const Platform::InvalidOperationException& e) {
        // The text "word rows" is the table name that the two lambdas below pass to Validate; the
        // names must stay the same for this search to succeed. Only parts of the message are
        // searched, so why need not be the full text.
        const std::string message = e.what();
        EXPECT_NE(message.find("word rows task 9: "), std::string::npos) << message;
        EXPECT_NE(message.find(why), std::string::npos) << message;
    }
}

// Builds the expected texts with the ruby setting of the cell under test, one string for each
// piece, to be compared with Shown as a whole.
std::vector<std::string> Expanded(const std::vector<KanjiRubyData>& pieces, const IRubySetting& ruby) {
    std::vector<std::string> out;
    for (const KanjiRubyData& piece : pieces) out.push_back(TextKatakanaRubyUtils::GetExpandKanjiText(piece, ruby));
    return out;
}

// One entry for each text object of the cell, in the cell's order. Comparing this list with
// Expanded checks the number of characters as well as their content.
std::vector<std::string> Shown(const KanjiWordMaze::WordCell& cell) {
    std::vector<std::string> out;
    for (const Platform::TextMesh* text : cell.Texts()) out.push_back(text->text());
    return out;
}

// The cursor enters the cell: the true word with every reading, in red, one text per character.
void ExpectReachedShowsTheTrueWordInRed(KanjiWordMaze::WordCell& cell, const IRubySetting& ruby) {
    // The trigger is called directly with a collider on a node made for it, so no physics step and
    // no cursor movement is needed to reach a cell.
    Platform::Node* cursor = Platform::Node::Create("Circle");
    cell.OnTriggerEnter2D(cursor->AddComponent<Platform::BoxCollider2D>());
    // The expected pieces come from the word's own row, not from what the cell showed before. A
    // cell that showed 大おきい in four texts must now show 大きい in three.
    const auto& pieces = cell.Word()->KanjiRubyDatas();
    EXPECT_EQ(Shown(cell), Expanded(pieces, ruby)) << cell.Word()->KanjiWord();
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    for (const Platform::TextMesh* text : cell.Texts()) EXPECT_EQ(std::make_tuple(text->color().r, text->color().g), std::make_tuple(red.r, red.g));
}

// The caller must have handed over its tables first, because the setup started here builds the
// maze from them. The title comes from the shipped row whose id is the work id with _1 added, such
// as kanji_okurigana_maze_1_1.
void RunSetup(AdditionCoreTest::Board& b, IWorkMixPatternBase& work, const char* workId) {
    // The shipped row gives the title; the tables are the ones handed in.
    const TestSupport::ShippedWorkRow row(std::string(workId) + "_1");
    const WorkMixPatternSetupData setupData = row.Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber(1), 1, 1, false, false));
    auto setup = work.SetupAsync(setupData);
    // The limit ends the wait for a setup that never completes, and the assertion then fails
    // instead of the test hanging.
    ASSERT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    // Throws whatever the setup threw, so a refused table appears as an exception in the test and
    // not as an empty board.
    setup.GetResult();
}

// The scale is read from the node of the built maze, so this works only after the setup has
// finished. The x value stands for the whole scale.
float BoardScale(const GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core) { return core.Maze()->GetNode()->LocalScale().x; }

}  // namespace

TEST(KanjiWordMazePieces, AWrongReadingOrAnUnreadWordChangesOnlyWhatItShould) {
    // 日 stands at both ends with different readings, which shows whether Misread stops after the
    // first match: にち becomes つき and び stays.
    const std::vector<KanjiRubyData> days{{"日", "にち"}, {"よ", ""}, {"う", ""}, {"日", "び"}};
    EXPECT_EQ(ReadRows::Misread(days, "日", "つき"), (std::vector<KanjiRubyData>{{"日", "つき"}, {"よ", ""}, {"う", ""}, {"日", "び"}}))
        << "the first 日 only, its character kept";
    EXPECT_EQ(ReadRows::Misread(days, "月", "つき"), days) << "a kanji not in the word changes nothing";
    EXPECT_EQ(OkuriganaRows::Unread("大おきい"), (std::vector<KanjiRubyData>{{"大", ""}, {"お", ""}, {"き", ""}, {"い", ""}}));
}

TEST(KanjiWordMazeRows, RowsThatCannotBuildATaskAreRefusedNamingThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = Grids();
    // Binds the grids and the table name, so that ExpectRefused can call both works' checks with
    // just a task table and a pattern table.
    auto okurigana = [&](const MasterTableObject<Task>& tasks, const MasterTableObject<Okurigana>& rows) {
        OkuriganaRows::Validate(tasks, "word rows", rows, *grids);
    };
    struct OkuriganaCase { Task task; std::vector<Okurigana> rows; const char* why; };
    // Words(9) ends with 休む, and the cases that keep eight rows put a changed 休む, or none, in the
    // ninth place. 休すむ is a good form, so the row that also lists 休む shows that one bad form among
    // good ones is enough. 休すむすむすむ has seven characters, one over the limit. ねる has a usable wrong
    // form, so only its missing word row can refuse it.
    for (const OkuriganaCase& c :
         {OkuriganaCase{Task(9, 4, 3, Words(9)), kOkurigana, "no stored grid of 4 by 3"},
          OkuriganaCase{Task(9, 3, 3, Words(8)), kOkurigana, "8 word rows for 9 cells"},
          OkuriganaCase{Task(9, 3, 3, Words(9)), With(kOkurigana, 8, {Okurigana("休む", {})}), "pattern 休む has no wrong form"},
          OkuriganaCase{Task(9, 3, 3, Words(9)), With(kOkurigana, 8, {Okurigana("休む", {"休すむ", "休む"})}), "pattern 休む lists itself as wrong"},
          OkuriganaCase{Task(9, 3, 3, Words(9)), With(kOkurigana, 8, {Okurigana("休む", {"休すむすむすむ"})}),
                        "wrong form 休すむすむすむ is longer than six characters"},
          OkuriganaCase{Task(9, 3, 3, Words(9)), With(kOkurigana, 8, {}), "no pattern row for 休む"},
          OkuriganaCase{Task(9, 3, 3, {"大きい", "小さい", "早い", "見る", "出る", "入る", "立つ", "休み", "ねる"}),
                        With(kOkurigana, 8, {Okurigana("ねる", {"ねるる"})}), "pattern ねる has no word row"}}) {
        SCOPED_TRACE(c.why);
        ExpectRefused(c.task, c.rows, c.why, okurigana);
    }
    // The unchanged rows must pass, otherwise the refusals above could come from a fault that all
    // the cases share.
    EXPECT_NO_THROW(okurigana(MasterTableObject<Task>({Task(1, 3, 3, Words(9))}), MasterTableObject<Okurigana>(kOkurigana)));

    auto reading = [&](const MasterTableObject<Task>& tasks, const MasterTableObject<Reading>& rows) {
        ReadRows::Validate(tasks, "word rows", rows, *grids);
    };
    // Without 日 the two rows of 夕日 and 日よう日 drop out, and eight of the ten rows are left for nine
    // cells. Here the count is of pattern rows, while the okurigana check counts the words the
    // task lists.
    const std::vector<std::string> seven(kReadKanjis.begin(), kReadKanjis.end() - 1);
    struct ReadingCase { Task task; std::vector<Reading> rows; const char* why; };
    // Keeping nine rows leaves the good 夕日 row in place, with the changed one after it, so a good
    // row does not excuse a bad one for the same word. ひ is the word's own reading of 日 and cannot
    // serve as a wrong one. にちよう has four kana where three are allowed. In the case of 右 the row
    // before it passes, so the message names the second added row.
    for (const ReadingCase& c :
         {ReadingCase{Task(9, 3, 3, seven), kReading, "8 word rows for 9 cells"},
          ReadingCase{Task(9, 3, 3, WithMoon()), kReading, "no pattern row for 月"},
          ReadingCase{Task(9, 3, 3, kReadKanjis), With(kReading, 9, {Reading("夕日", "日", {"ひ"})}), "pattern 夕日 has no wrong reading of 日 but its own ひ"},
          ReadingCase{Task(9, 3, 3, kReadKanjis), With(kReading, 9, {Reading("夕日", "日", {})}), "pattern 夕日 has no wrong reading"},
          ReadingCase{Task(9, 3, 3, kReadKanjis), With(kReading, 9, {Reading("夕日", "日", {"にちよう"})}), "wrong reading にちよう is over three kana"},
          ReadingCase{Task(9, 3, 3, kReadKanjis), With(kReading, 9, {Reading("日", "日", {"つき"}), Reading("右", "日", {"つき"})}),
                      "pattern 右 does not hold 日"},
          ReadingCase{Task(9, 3, 3, kReadKanjis), With(kReading, 9, {Reading("ひび", "日", {"つき"})}), "pattern ひび has no word row"}}) {
        SCOPED_TRACE(c.why);
        ExpectRefused(c.task, c.rows, c.why, reading);
    }
    EXPECT_NO_THROW(reading(MasterTableObject<Task>({Task(1, 3, 3, kReadKanjis)}), MasterTableObject<Reading>(kReading)));
}

// A 3 by 3 maze of the rows above: before the cursor comes no cell shows a reading, the road shows its
// words and every other cell a wrong form of its own; once reached, the true word with its readings.
TEST(KanjiOkuriganaMaze1Board, NoReadingsUntilReachedAndOnlyTheRoadIsWrittenRight) {
    AdditionCoreTest::Board b;
    auto* work = b.Make<KanjiOkuriganaMaze1Controller>("Work/KanjiOkuriganaMaze1");
    ASSERT_NE(work, nullptr);
    // Ten words go to nine cells, so one stays unused and the test cannot expect a fixed set. The
    // size of 3 by 3 selects the first grid, and the tables must be set before RunSetup starts the
    // setup.
    work->SetMasterTables(std::make_shared<MasterTableObject<Task>>(std::vector<Task>{Task(1, 3, 3, Words(10))}),
                          std::make_shared<MasterTableObject<Okurigana>>(kOkurigana), Grids());
    RunSetup(b, *work, "kanji_okurigana_maze_1");
    EXPECT_EQ(b.host.title.voiceFileNames, TestSupport::ShippedWorkRow("kanji_okurigana_maze_1_1").Title({}).voices);
    EXPECT_NE(BoardScale(*work->m_coreController.Get()), work->m_overrideScale) << "3 x 3 keeps the core's scale";

    const auto* core = b.root->GetComponentInChildren<GridMazeCoreBase>();
    ASSERT_NE(core, nullptr);
    // The loop below takes cell i here and node i of the core as the same place in the grid, so
    // both lists have to come in the same order.
    const auto cells = AdditionCoreTest::Shown<KanjiOkuriganaMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), 9u);
    const RubySettingAsset& ruby = cells.front()->m_rubySettingAsset;
    std::set<std::string> words;
    for (size_t i = 0; i < cells.size(); ++i) {
        const KanjiWordMaster* word = cells[i]->Word();
        ASSERT_NE(word, nullptr);
        // insert reports false in second when the word is already in the set, which catches a word
        // dealt to two cells.
        EXPECT_TRUE(words.insert(word->KanjiWord()).second) << word->KanjiWord() << " twice";
        // The result is used without a check for the end, which holds because every word of the
        // task was taken from kOkurigana.
        const Okurigana& row = *std::find_if(kOkurigana.begin(), kOkurigana.end(), [&](const Okurigana& r) { return r.KanjiWord() == word->KanjiWord(); });
        // A cell linked to a next one counts as road. Each row in kOkurigana has exactly one wrong
        // form, so the first is the only text a cell off the road may show.
        const bool road = !core->CellNodes()[i]->Nexts().empty();
        const std::string form = road ? row.KanjiWord() : row.IncorrectKanjiWords().front();
        EXPECT_EQ(Shown(*cells[i]), Expanded(OkuriganaRows::Unread(form), ruby)) << "cell " << i << " shows " << form << " without readings";
    }

    // Sent before any cell is reached, so what the cursor triggers below is checked after the
    // play-in and not during it.
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    // The two searches have no bound: they stop because the grid has both road cells and others.
    // One cell of each sort is reached, since a right word must gain its readings and a wrong one
    // must also change its characters.
    size_t road = 0, off = 0;
    while (core->CellNodes()[off]->Nexts().empty() == false) ++off;
    while (core->CellNodes()[road]->Nexts().empty()) ++road;
    ExpectReachedShowsTheTrueWordInRed(*cells[road], ruby);
    ExpectReachedShowsTheTrueWordInRed(*cells[off], ruby);
}

// Every wrong cell reads the first of its row's kanji with the other reading and keeps the character;
// the road reads every kanji right.
TEST(KanjiWordReadMaze1Board, OffTheRoadOneKanjiIsReadWrongNeverWithItsOwnReading) {
    AdditionCoreTest::Board b;
    auto* work = b.Make<KanjiWordReadMaze1Controller>("Work/KanjiWordReadMaze1");
    ASSERT_NE(work, nullptr);
    // The eight kanji bring in all ten rows, and 右手 is among them through 右 and through 手. The
    // cells therefore have to be checked against the row of the kanji that was changed, not just
    // the first row of the word.
    work->SetMasterTables(std::make_shared<MasterTableObject<Task>>(std::vector<Task>{Task(1, 3, 3, kReadKanjis)}),
                          std::make_shared<MasterTableObject<Reading>>(kReading), Grids());
    RunSetup(b, *work, "kanji_word_read_maze_1");
    EXPECT_EQ(b.host.title.voiceFileNames, TestSupport::ShippedWorkRow("kanji_word_read_maze_1_1").Title({}).voices);

    const auto* core = b.root->GetComponentInChildren<GridMazeCoreBase>();
    ASSERT_NE(core, nullptr);
    const auto cells = AdditionCoreTest::Shown<KanjiWordReadMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), 9u);
    const RubySettingAsset& ruby = cells.front()->m_rubySettingAsset;
    for (size_t i = 0; i < cells.size(); ++i) {
        const KanjiWordMaster* word = cells[i]->Word();
        ASSERT_NE(word, nullptr);
        const auto& pieces = word->KanjiRubyDatas();
        const std::vector<std::string> shown = Shown(*cells[i]);
        // A wrong reading changes the ruby over a character and not the number of characters, so
        // pieces and texts can be compared one by one.
        ASSERT_EQ(shown.size(), pieces.size()) << "one text per character of " << word->KanjiWord();
        size_t changed = 0;
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (shown[k] == TextKatakanaRubyUtils::GetExpandKanjiText(pieces[k], ruby)) continue;
            ++changed;
            // Finds the first piece with the same kanji. In 日よう日 that is index 0 for both 日, so a
            // change at index 3 fails here.
            const auto first = std::find_if(pieces.begin(), pieces.end(), [&](const KanjiRubyData& p) { return p.Kanji() == pieces[k].Kanji(); });
            EXPECT_EQ(first - pieces.begin(), static_cast<std::ptrdiff_t>(k)) << "only the first " << pieces[k].Kanji().value_or("");
            // Both the word and the kanji must match, because 右手 has two rows: misread at 右 it
            // shows いし, misread at 手 it shows め.
            const auto row = std::find_if(kReading.begin(), kReading.end(),
                                          [&](const Reading& r) { return r.KanjiWord() == word->KanjiWord() && r.Kanji() == pieces[k].Kanji(); });
            ASSERT_NE(row, kReading.end()) << word->KanjiWord() << " misread at " << pieces[k].Kanji().value_or("");
            // Index 1 is the reading that is really wrong, since each row of kReading lists the
            // word's own reading at index 0. For 花火 the cell must show 火 with みず and not with び.
            EXPECT_EQ(shown[k], TextKatakanaRubyUtils::GetExpandKanjiText(KanjiRubyData(pieces[k].Kanji(), row->IncorrectRubies()[1]), ruby))
                << "the kanji kept under a reading it does not have there";
        }
        const bool road = !core->CellNodes()[i]->Nexts().empty();
        // Exactly one change off the road: none would put a right word there, and two would mean
        // that more than the row's kanji was misread.
        EXPECT_EQ(changed, road ? 0u : 1u) << "cell " << i << " " << word->KanjiWord();
    }
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    size_t off = 0;
    while (!core->CellNodes()[off]->Nexts().empty()) ++off;
    ExpectReachedShowsTheTrueWordInRed(*cells[off], ruby);
}

// Both works hand the core their template's scale for a 3 by 2 grid.
TEST(KanjiWordMazeBoard, AThreeByTwoGridTakesTheTemplateScale) {
    {
        // The inner block ends this board's life before the second one is made, so the two works
        // never exist at the same time.
        AdditionCoreTest::Board b;
        auto* work = b.Make<KanjiOkuriganaMaze1Controller>("Work/KanjiOkuriganaMaze1");
        ASSERT_NE(work, nullptr);
        // The size 3 by 2 selects the second grid, whose six cells are filled from the ten words.
        // The board test above checks the opposite for 3 by 3, where the template's scale must not
        // be used.
        work->SetMasterTables(std::make_shared<MasterTableObject<Task>>(std::vector<Task>{Task(1, 3, 2, Words(10))}),
                              std::make_shared<MasterTableObject<Okurigana>>(kOkurigana), Grids());
        RunSetup(b, *work, "kanji_okurigana_maze_1");
        EXPECT_FLOAT_EQ(BoardScale(*work->m_coreController.Get()), work->m_overrideScale);
    }
    AdditionCoreTest::Board b;
    auto* work = b.Make<KanjiWordReadMaze1Controller>("Work/KanjiWordReadMaze1");
    ASSERT_NE(work, nullptr);
    // The reading maze is run on the same grid, because each controller has its own scale field
    // and has to pass it on itself.
    work->SetMasterTables(std::make_shared<MasterTableObject<Task>>(std::vector<Task>{Task(1, 3, 2, kReadKanjis)}),
                          std::make_shared<MasterTableObject<Reading>>(kReading), Grids());
    RunSetup(b, *work, "kanji_word_read_maze_1");
    EXPECT_FLOAT_EQ(BoardScale(*work->m_coreController.Get()), work->m_overrideScale);
}

TEST(KanjiWordMazeContent, EveryShippedTaskPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");

    const auto okuriganaTasks = Task::LoadTableObject("Master/work_kanji_okurigana_maze_1");
    const auto okurigana = Okurigana::LoadTableObject("Master/work_kanji_okurigana_maze_1_pattern");
    // The shipped tables go through the same Validate as the small ones, so a row added to the
    // data that breaks a rule fails here before a task is ever built from it.
    EXPECT_NO_THROW(OkuriganaRows::Validate(*okuriganaTasks, "work_kanji_okurigana_maze_1", *okurigana, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_okurigana_maze_1", okuriganaTasks->All());
    // A wrong form that is a right word would put a right word off the road.
    std::set<std::string> right;
    // Right words are gathered from the word table and from the pattern rows, then each wrong form
    // is looked up among them. A form such as 大おきい must not be found.
    for (const KanjiWordMaster& word : KanjiWordMasterTable::All()) right.insert(word.KanjiWord());
    for (const Okurigana& row : *okurigana) right.insert(row.KanjiWord());
    for (const Okurigana& row : *okurigana)
        for (const std::string& form : row.IncorrectKanjiWords()) EXPECT_EQ(right.count(form), 0u) << row.KanjiWord() << " wrongly as " << form;

    const auto readTasks = Task::LoadTableObject("Master/work_kanji_word_read_maze_1");
    const auto reading = Reading::LoadTableObject("Master/work_kanji_word_read_maze_1_pattern");
    EXPECT_NO_THROW(ReadRows::Validate(*readTasks, "work_kanji_word_read_maze_1", *reading, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_word_read_maze_1", readTasks->All());
    // Stricter than Validate, which accepts a row listing the word's own reading as long as
    // another one is left, as in kReading. Shipped rows must not list it at all.
    for (const Reading& row : *reading) {
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(row.KanjiWord());
        ASSERT_NE(word, nullptr) << row.KanjiWord();
        for (const KanjiRubyData& piece : word->KanjiRubyDatas()) {
            // Every piece with the row's kanji is compared, not only the first, so for a word that
            // holds the kanji twice a wrong reading has to differ from both readings. A piece
            // without a reading counts as empty text.
            if (piece.Kanji() != row.Kanji()) continue;
            for (const std::string& wrong : row.IncorrectRubies()) EXPECT_NE(wrong, piece.Ruby().value_or("")) << row.KanjiWord() << " " << row.Kanji();
        }
    }
}

TEST(KanjiWordMazeScreen, TheSmallestAndTheLargestGridOfEachOnScreen) {
    FrameTestRows::FrameTaskShot shots;
    for (const char* workId : {"kanji_okurigana_maze_1", "kanji_word_read_maze_1"}) {
        // The first and the last of the ten missions stand for the smallest and the largest grid,
        // with six and twelve cells.
        for (int mission : {1, 10}) {
            SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
            // The picture's name holds the work and the mission, as in
            // kanji_word_read_maze_1_mission_10.png, so the four pictures do not overwrite each
            // other.
            Platform::Node* task = shots.Open(workId, mission, std::string(workId) + "_mission_" + std::to_string(mission) + ".png");
            ASSERT_NE(task, nullptr);
            const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
            ASSERT_NE(core, nullptr);
            EXPECT_EQ(core->CellNodes().size(), mission == 1 ? 6u : 12u);
        }
    }
}

}  // namespace MyProject
