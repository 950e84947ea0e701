// The kanji picture mazes: the hole maze's circle and rows, the picture-and-word maze's labels, the
// spelling maze's road and sample, the checks that refuse rows a task cannot be built from, mazes built
// from small rows, the shipped rows and tasks on screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Common/Maze/MazeController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiSpriteMaze1/KanjiSpriteMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordEmptyMaze1/KanjiWordEmptyMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordFindMaze1/KanjiWordFindMaze1Controller.h"

namespace MyProject {
namespace {

using Task = WorkTaskMazeCharactersMaster;
using Grid = WorkGridMaze1PatternMaster;
using Empty = KanjiWordEmptyMaze1Controller;
using Sprite = KanjiSpriteMaze1Controller;
using Find = KanjiWordFindMaze1Controller;
using EmptyRow = WorkKanjiWordEmptyMaze1PatternMaster;
using SpriteRow = WorkKanjiSpriteMaze1PatternMaster;
using FindRow = WorkKanjiWordFindMaze1PatternMaster;

// Wraps hand-made grids in the same table type that the shipped grids load into, so a test decides
// exactly which roads a task can choose from.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids(std::vector<Grid> grids) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<Grid>>(std::move(grids)));
}
// A straight road of three along the top of 3 by 2, and a bent road of four through it.
Grid Straight32() { return Grid(1, 3, 2, 0, 2, {1, 2, 3, 0, 0, 0}); }
// Cells are listed row by row and numbered in road order, with 0 for cells off the road. Here the
// road runs through indexes 0, 1, 4 and 5. The two numbers before the list match the indexes of
// its first and last road cells, 0 and 5.
Grid Bent32() { return Grid(2, 3, 2, 0, 5, {1, 2, 0, 0, 3, 4}); }

// Passes only when the check throws InvalidOperationException and the message names both the task
// and the reason. The prefix "rows task 9: " comes from the table name "rows" and the task id 9
// that the checks below use, so changing either means changing it here too.
void ExpectRefused(const std::function<void()>& check, const std::string& why) {
    try {
        check();
        ADD_FAILURE() << why << ": accepted";
    } catch (const Platform::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("rows task 9: "), std::string::npos) << message;
        EXPECT_NE(message.find(why), std::string::npos) << message;
    }
}

// A plain byte search is enough: in UTF-8 one whole character cannot match in the middle of
// another.
bool Holds(const std::string& word, const std::string& kanji) { return word.find(kanji) != std::string::npos; }

// Words of the shipped word table, one row per kanji of each.
const std::vector<EmptyRow> kEmptyRows{{"子", "子ども"}, {"女", "女の子"}, {"子", "女の子"}, {"男", "男の子"}, {"子", "男の子"}, {"手", "手"},
                                       {"右", "右手"},   {"手", "右手"},   {"左", "左手"},   {"手", "左手"},   {"五", "五"},     {"五", "五円玉"},
                                       {"円", "五円玉"}, {"玉", "五円玉"}, {"五", "五十円玉"}, {"十", "五十円玉"}, {"円", "五十円玉"}, {"玉", "五十円玉"},
                                       {"山", "山"},     {"犬", "犬"},     {"車", "車"},     {"月", "月"}};

// Holds one maze work on a test board. Construct it, give the work its master tables, then call
// Setup; core stays null until Setup succeeds, and IsRoad reads through it. The board is held by
// reference and must outlive this object.
template <class Work>
struct Built {
    AdditionCoreTest::Board& b;
    Work* work = nullptr;
    const GridMazeCoreBase* core = nullptr;
    std::optional<TestSupport::ShippedWorkRow> row;  // the work's shipped row, held while the maze is up

    // Only creates the work. Setup is separate so that a test can put its own tables in place
    // first.
    Built(AdditionCoreTest::Board& board, const std::string& templatePath) : b(board) { work = b.Make<Work>(templatePath); }
    // Sets the task up; false (with a failure) when it does not end.
    bool Setup(const std::string& workId) {
        // Loads the shipped row of the work's first mission, for example kanji_sprite_maze_1_1.
        // The tests later compare the title's voices with this same row.
        row.emplace(workId + "_1");
        const WorkMixPatternSetupData setupData = row->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber(1), 1, 1, false, false));
        auto setup = work->SetupAsync(setupData);
        // Setup is asynchronous, so the engine is run until it completes. The limit turns a setup
        // that hangs into a failure instead of an endless test.
        if (!b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) {
            ADD_FAILURE() << "the setup never ended";
            return false;
        }
        setup.GetResult();
        // Looked up after the setup has completed, when the maze is in place under the board's
        // root.
        core = b.root->GetComponentInChildren<GridMazeCoreBase>();
        // Sent by hand after the setup, so that listeners waiting for the end of the play-in have
        // heard it before a test enters a cell.
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        // A maze without a core also gives false, this time with no failure of its own; the
        // caller's ASSERT_TRUE reports it.
        return core != nullptr;
    }
    // Reads the road from the links between cells, so a test need not know which stored grid was
    // chosen.
    bool IsRoad(size_t cell) const { return !core->CellNodes()[cell]->Nexts().empty(); }
    float MazeScale() const { return b.root->GetComponentInChildren<MazeController>()->GetNode()->LocalScale().x; }
    // Calls the cell's trigger handler directly with a new collider, so no physics step or real
    // drag is needed. A second call brings a different collider, which means a cell that ignores
    // it does so through its own state.
    void Enter(GridMazeCellBase& cell) {
        Platform::Node* cursor = Platform::Node::Create("Circle");
        cell.OnTriggerEnter2D(cursor->AddComponent<Platform::BoxCollider2D>());
    }
};

// Compares red, green and blue but not alpha, so a text that is fading still counts as red.
bool IsRed(const Platform::TextMesh& text) {
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    return std::make_tuple(text.color().r, text.color().g, text.color().b) == std::make_tuple(red.r, red.g, red.b);
}

}  // namespace

// 日よう日 is the telling case: it holds 日 twice, and only the first may turn into the circle, leaving
// ○よう日. 人 covers a word that is nothing but the hidden kanji.
TEST(KanjiWordEmptyMaze1Rows, TheAquaCircleCoversTheFirstOccurrenceOnly) {
    EXPECT_EQ(Empty::CircleMark(), ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"));
    EXPECT_NE(Empty::CircleMark(), ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::BLUE, "○"));
    struct Case { const char* word; const char* kanji; std::string hidden; };
    for (const Case& c : {Case{"日よう日", "日", Empty::CircleMark() + "よう日"}, Case{"五円玉", "円", "五" + Empty::CircleMark() + "玉"},
                          Case{"人", "人", Empty::CircleMark()}, Case{"一円玉", "一", Empty::CircleMark() + "円玉"}})
        EXPECT_EQ(Empty::HiddenName(c.word, c.kanji), c.hidden) << c.word;
}

TEST(KanjiWordEmptyMaze1Rows, NoWrongRowHoldsTheSampleOrARoadWord) {
    // Several words appear in the table once per kanji. 五円玉 has rows for 五, 円 and 玉, so choosing
    // wrong rows by their kanji alone would let a road word back in.
    const Empty::PatternTable patterns(kEmptyRows);
    for (const std::string sample : {"子", "手", "五", "円"}) {
        const auto road = Empty::RoadRows(patterns, sample);
        // An empty road would let the loops below pass without checking anything.
        ASSERT_FALSE(road.empty()) << sample;
        for (const EmptyRow* row : road) EXPECT_EQ(row->Kanji(), sample);
        std::set<std::string> roadWords;
        for (const EmptyRow* row : road) roadWords.insert(row->KanjiWord());
        const auto wrong = Empty::WrongRows(patterns, sample, road);
        EXPECT_FALSE(wrong.empty());
        for (const EmptyRow* row : wrong) {
            // Tests the whole word and not just the row's kanji. For the sample 子 a row such as 女
            // of 女の子 must be left out, because its word contains 子 as well.
            EXPECT_FALSE(Holds(row->KanjiWord(), sample)) << sample << ": " << row->KanjiWord();
            EXPECT_EQ(roadWords.count(row->KanjiWord()), 0u) << sample << ": " << row->KanjiWord();
        }
    }
    // 円 is in 五円玉 only: its other rows (五, 玉) are off the road for 円 too.
    const auto wrong = Empty::WrongRows(patterns, "円", Empty::RoadRows(patterns, "円"));
    // 五円玉 can also be reached through its 五 and 玉 rows, so the check is made on the word.
    EXPECT_TRUE(std::none_of(wrong.begin(), wrong.end(), [](const EmptyRow* r) { return r->KanjiWord() == "五円玉"; }));
}

TEST(KanjiPictureMazesRows, RowsATaskCannotBeBuiltFromAreRefusedNamingIt) {
    // The checks look words up in the word table, so the content has to be available before any of
    // them runs.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = Grids({Straight32(), Bent32()});

    {
        SCOPED_TRACE("hole maze");
        auto check = [&](std::vector<std::string> kanji, std::vector<EmptyRow> rows, int column = 3, int row = 2) {
            // The returned check copies its rows and sizes. They are parameters of the outer
            // lambda and would be gone by the time ExpectRefused calls it.
            return [=] { Empty::Validate(Empty::Table({Task(9, column, row, kanji)}), "rows", Empty::PatternTable(rows), *grids); };
        };
        // 子 has two words here, so its road can be at most two cells long. The stored roads have
        // three and four, and no grid is left.
        std::vector<EmptyRow> twoWords{{"子", "子ども"}, {"子", "女の子"}, {"山", "山"}, {"犬", "犬"}, {"車", "車"}};
        // Three words for 子 allow the straight road of three. That leaves 6 - 3 = 3 other cells,
        // but only 山 and 犬 can fill them.
        std::vector<EmptyRow> fewWrong{{"子", "子ども"}, {"子", "女の子"}, {"子", "男の子"}, {"山", "山"}, {"犬", "犬"}};
        std::vector<EmptyRow> notHeld(kEmptyRows);
        // 木 does not occur in 山, so there would be nothing to cover with the circle. Below, only
        // the exception type is checked for this row, not its message.
        notHeld.push_back({"木", "山"});
        std::vector<EmptyRow> noWord(kEmptyRows);
        // ね does occur in ねこ, so this row gets past the check on its kanji and fails only because
        // the word table lacks ねこ.
        noWord.push_back({"ね", "ねこ"});
        ExpectRefused(check({}, kEmptyRows), "no kanji to ask");
        ExpectRefused(check({"子", "木"}, kEmptyRows), "no pattern row for 木");
        ExpectRefused(check({"子"}, twoWords), "no stored grid within 3 by 2 with a road of at most 2");
        ExpectRefused(check({"子"}, fewWrong), "2 wrong rows for 子, 3 other cells");
        ExpectRefused(check({"子"}, noWord), "pattern ねこ has no word row");
        EXPECT_THROW(check({"子"}, notHeld)(), Platform::InvalidOperationException) << "a row whose kanji is not in its word";
        // For this maze the task's size is an upper limit: a 4 by 3 task accepts the stored 3 by 2
        // grids.
        EXPECT_NO_THROW(check({"子", "手", "五"}, kEmptyRows, 4, 3)()) << "a grid within a larger task's size";
    }
    {
        SCOPED_TRACE("picture-and-word maze");
        // Six sound rows, one for each cell of a 3 by 2 grid, and none lists its own word as
        // wrong. The cases below spoil one thing at a time.
        const std::vector<SpriteRow> six{{"山", {"犬"}}, {"犬", {"山"}}, {"車", {"月"}}, {"月", {"車"}}, {"花", {"川"}}, {"川", {"花"}}};
        auto check = [&](std::vector<std::string> words, std::vector<SpriteRow> rows, int column = 3, int row = 2) {
            return [=] { Sprite::Validate(Sprite::Table({Task(9, column, row, words)}), "rows", Sprite::PatternTable(rows), *grids); };
        };
        const std::vector<std::string> words{"山", "犬", "車", "月", "花", "川"};
        // Keeps the first five rows and replaces the one for 川, so a refusal can only come from
        // that last row.
        auto with = [&](SpriteRow last) {
            std::vector<SpriteRow> out(six.begin(), six.begin() + 5);
            out.push_back(std::move(last));
            return out;
        };
        // This maze needs a grid of exactly the task's size. A 3 by 2 grid would fit inside 3 by 3
        // but is not accepted, unlike in the hole maze.
        ExpectRefused(check(words, six, 3, 3), "no stored grid of 3 by 3");
        // Each cell shows a picture of its own, so the number of words must equal 3 * 2 = 6.
        ExpectRefused(check({"山", "犬", "車", "月", "花"}, six), "5 word rows for 6 cells");
        ExpectRefused(check(words, with({"川", {"川"}})), "pattern 川 has no wrong word but its own");
        // 花 is a usable wrong word, so the refusal here is for the long entry beside it.
        ExpectRefused(check(words, with({"川", {"花", "おおきな  かわの  ながれ"}})), "longer than six characters");
        ExpectRefused(check(words, std::vector<SpriteRow>(six.begin(), six.begin() + 5)), "no pattern row for 川");
        EXPECT_NO_THROW(check(words, six)());
    }
    {
        SCOPED_TRACE("spelling maze");
        auto check = [&](std::vector<std::string> words, std::vector<FindRow> rows) {
            return [=] { Find::Validate(Find::Table({Task(9, 3, 2, words)}), "rows", Find::PatternTable(rows), *grids); };
        };
        // 子ども has three characters and fits the straight road. The refusal comes from the second
        // word, whose five characters have no road among three and four, so one good word does not
        // carry the task.
        ExpectRefused(check({"子ども", "五千円さつ"}, {{"子ども"}, {"五千円さつ"}}), "no stored grid of 3 by 2 with a road of 5 for 五千円さつ");
        ExpectRefused(check({"山"}, {{"山"}}), "pattern 山 has 1 characters, not 2 to 6");
        ExpectRefused(check({"子ども", "女の子"}, {{"子ども"}}), "no pattern row for 女の子");
        // ねこ has an allowed length, and the stored grids have no road of two either. The expected
        // message shows that the missing word row is reported ahead of the missing road.
        ExpectRefused(check({"ねこ"}, {{"ねこ"}}), "pattern ねこ has no word row");
        // All three words have three characters, so the straight road alone serves the whole task.
        EXPECT_NO_THROW(check({"子ども", "五円玉", "一年生"}, {{"子ども"}, {"五円玉"}, {"一年生"}})());
    }
}

// A 4 by 3 task that only a 3 by 2 grid fits: the samples take turns, the road's words hide the
// sample, the other cells hide a kanji of their own row, and reaching a cell writes its whole word.
TEST(KanjiWordEmptyMaze1Board, TheRoadHidesTheSampleAndTheGridsSizeGivesTheScale) {
    // One engine: the samples are remembered for its work scene.
    AdditionCoreTest::Board board;
    // Kept outside the loop to collect the samples of all rounds. With three kanji and three
    // rounds, each kanji has to come up exactly once.
    std::set<std::string> samples;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Built<Empty> m(board, "Work/KanjiWordEmptyMaze1");
        ASSERT_NE(m.work, nullptr);
        // The task allows 4 by 3, but the only grid on offer is 3 by 2. This separates the drawn
        // grid's size from the task's size for the scale check below.
        m.work->SetMasterTables(std::make_shared<Empty::Table>(std::vector<Task>{Task(1, 4, 3, {"子", "手", "五"})}),
                                std::make_shared<Empty::PatternTable>(kEmptyRows), Grids({Straight32()}));
        ASSERT_TRUE(m.Setup("kanji_word_empty_maze_1"));
        EXPECT_EQ(m.b.host.title.voiceFileNames, m.row->Title({}).voices);
        EXPECT_FLOAT_EQ(m.MazeScale(), m.work->m_overrideScale32) << "the 3 by 2 grid's scale, not the task's";
        const std::string sample = m.work->m_sampleCharacterText->text();
        // insert reports false for a kanji that was already asked, which would mean the
        // turn-taking had started over too early.
        EXPECT_TRUE(samples.insert(sample).second) << sample << " again before every kanji was asked";

        const auto cells = AdditionCoreTest::Shown<KanjiWordEmptyMaze1::MazeCell>(m.b.root);
        // Stops the test before the indexing below, which relies on the shown cells and the core's
        // cell nodes having the same count and order.
        ASSERT_EQ(cells.size(), 6u);
        std::set<std::string> roadWords;
        for (size_t i = 0; i < cells.size(); ++i) {
            const std::string& word = cells[i]->Word()->KanjiWord();
            const std::string shown = cells[i]->NameText()->text();
            if (m.IsRoad(i)) {
                EXPECT_TRUE(roadWords.insert(word).second) << word << " twice on the road";
                EXPECT_TRUE(Holds(word, sample)) << word;
                EXPECT_EQ(shown, Empty::HiddenName(word, sample));
            } else {
                EXPECT_FALSE(Holds(word, sample)) << word << " off the road";
                // A word can have several rows, so more than one covering is right. 五円玉 may show
                // as ○円玉, 五○玉 or 五円○, and any row of that same word that explains the text is
                // accepted.
                const bool ownKanji = std::any_of(kEmptyRows.begin(), kEmptyRows.end(), [&](const EmptyRow& r) {
                    return r.KanjiWord() == word && shown == Empty::HiddenName(word, r.Kanji());
                });
                EXPECT_TRUE(ownKanji) << shown << " hides none of " << word << "'s kanji";
            }
        }
        KanjiWordEmptyMaze1::MazeCell& first = *cells.front();
        m.Enter(first);
        // Entering a cell replaces the covered name with the full word, here on the first cell of
        // the straight road.
        EXPECT_EQ(first.NameText()->text(), first.Word()->KanjiWord());
        EXPECT_TRUE(IsRed(*first.NameText()));
        // The text is blanked on purpose. If the second entry wrote the word again it would
        // reappear; without the blanking, a repeated write would look the same as none.
        first.NameText()->SetText("");
        m.Enter(first);
        EXPECT_EQ(first.NameText()->text(), "") << "a cell reacts once";
    }
    EXPECT_EQ(samples, (std::set<std::string>{"子", "手", "五"}));
}

// Every row lists its own word among its wrong ones: a wrong cell still never names its picture.
TEST(KanjiSpriteMaze1Board, AWrongCellNeverNamesItsOwnPicture) {
    const std::vector<SpriteRow> rows{{"山", {"山", "犬"}}, {"犬", {"犬", "車"}}, {"車", {"車", "月"}},
                                      {"月", {"月", "花"}}, {"花", {"花", "川"}}, {"川", {"川", "山"}}};
    // Each round builds a new board and work, so the rule is checked on several separately built
    // mazes.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        AdditionCoreTest::Board board;
        Built<Sprite> m(board, "Work/KanjiSpriteMaze1");
        ASSERT_NE(m.work, nullptr);
        // Six words for six cells, so each picture must appear exactly once. The set of pictures
        // below relies on that.
        m.work->SetMasterTables(std::make_shared<Sprite::Table>(std::vector<Task>{Task(1, 3, 2, {"山", "犬", "車", "月", "花", "川"})}),
                                std::make_shared<Sprite::PatternTable>(rows), Grids({Bent32()}));
        ASSERT_TRUE(m.Setup("kanji_sprite_maze_1"));
        EXPECT_EQ(m.b.host.title.voiceFileNames, m.row->Title({}).voices);
        EXPECT_FLOAT_EQ(m.MazeScale(), m.work->m_overrideScale) << "a 3 by 2 grid takes the override";
        const auto cells = AdditionCoreTest::Shown<KanjiSpriteMaze1::MazeCell>(m.b.root);
        ASSERT_EQ(cells.size(), 6u);
        std::set<std::string> pictures;
        for (size_t i = 0; i < cells.size(); ++i) {
            const std::string& word = cells[i]->Word()->KanjiWord();
            EXPECT_TRUE(pictures.insert(word).second) << word << "'s picture twice";
            EXPECT_NE(cells[i]->SpriteRenderer()->sprite(), nullptr);
            const std::string shown = cells[i]->NameText()->text();
            // The first wrong word in each of these rows is the row's own word, so the second is
            // the only proper choice. For the picture 山 with the list 山, 犬, an off-road cell has
            // to show 犬.
            if (m.IsRoad(i)) EXPECT_EQ(shown, word);
            else EXPECT_EQ(shown, std::find_if(rows.begin(), rows.end(), [&](const SpriteRow& r) { return r.KanjiWord() == word; })->IncorrectKanjiWords()[1]);
        }
        // Finds the first cell off the road. Bent32 has two such cells among its six, so the
        // search ends inside the list.
        size_t off = 0;
        while (m.IsRoad(off)) ++off;
        const std::string before = cells[off]->NameText()->text();
        m.Enter(*cells[off]);
        // A wrong cell turns red but keeps its text; in the hole maze above, by contrast, an
        // entered cell's text changes.
        EXPECT_EQ(cells[off]->NameText()->text(), before) << "the wrong word stays";
        EXPECT_TRUE(IsRed(*cells[off]->NameText()));
    }
}

// Three-character words on a 3 by 2 task with roads of three and four: the road spells the word, the
// other cells show different hiragana outside it, and each tap of the sample speaks and pops its label.
TEST(KanjiWordFindMaze1Board, TheRoadSpellsTheSampleAndTheSampleSpeaksOnEveryTap) {
    AdditionCoreTest::Board board;
    Built<Find> m(board, "Work/KanjiWordFindMaze1");
    ASSERT_NE(m.work, nullptr);
    // All three words have three characters, so only the straight road can spell them. The bent
    // road of four is offered as well, to show that it is not taken.
    m.work->SetMasterTables(std::make_shared<Find::Table>(std::vector<Task>{Task(1, 3, 2, {"子ども", "女の子", "一年生"})}),
                            std::make_shared<Find::PatternTable>(std::vector<FindRow>{{"子ども"}, {"女の子"}, {"一年生"}}),
                            Grids({Straight32(), Bent32()}));
    ASSERT_TRUE(m.Setup("kanji_word_find_maze_1"));
    EXPECT_EQ(m.b.host.title.voiceFileNames, m.row->Title({}).voices);
    EXPECT_FLOAT_EQ(m.MazeScale(), m.work->m_overrideScale32);

    const auto cells = AdditionCoreTest::Shown<KanjiWordFindMaze1::MazeCell>(m.b.root);
    ASSERT_EQ(cells.size(), 6u);
    // Filled by road number and not by cell order, so the characters join in the order the road is
    // walked.
    std::vector<std::string> road(3);
    std::set<std::string> others;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string shown = cells[i]->CharacterText()->text();
        // Only the road of three fits a word of three.
        if (const int n = Straight32().Grid()[i]; n > 0) road[static_cast<size_t>(n - 1)] = shown;
        else others.insert(shown);
    }
    const std::string word = road[0] + road[1] + road[2];
    // Which of the three words was drawn is left open. Stopping here keeps the later checks from
    // comparing against a text that is no word of the task.
    ASSERT_TRUE(word == "子ども" || word == "女の子" || word == "一年生") << word << " on the road";
    const auto spelled = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    // Six cells less a road of three leaves three. The set drops duplicates, so a size of three
    // proves that the other hiragana all differ.
    EXPECT_EQ(others.size(), 3u) << "a hiragana twice";
    const auto& kana = HiraganaUtils::HiraganasWithDakuonHandakuon();
    for (const std::string& c : others) {
        EXPECT_NE(std::find(kana.begin(), kana.end(), c), kana.end()) << c;
        // A character of the word off the road would give the child a second cell that seems to
        // continue the spelling.
        EXPECT_EQ(std::find(spelled.begin(), spelled.end(), c), spelled.end()) << c << " is in " << word;
    }

    SpriteButtonWithCheckmark* sample = m.work->m_sampleSpriteButton.Get();
    Platform::Node* label = sample->GetNode()->GetComponentInChildren<TweenTextInOut>()->GetNode();
    // The second tap proves that the sample answers again and is not used up by the first.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        // Three seconds give a label shown earlier, by the setup or the previous tap, time to
        // disappear, so the growth measured below belongs to this tap.
        m.b.Seconds(3.0f);
        EXPECT_FLOAT_EQ(label->LocalScale().x, 0.0f) << "the label hides between taps";
        // Only the increase counts, since the host's counter may already have risen before this
        // tap.
        const int stops = m.b.host.stops;
        m.b.Tap(sample->GetNode());
        m.b.Seconds(0.5f);
        EXPECT_GT(label->LocalScale().x, 0.5f) << "the label pops in";
        // The word's voice starts through the task's player, which silences the scene first.
        EXPECT_GT(m.b.host.stops, stops) << "no voice started";
    }

    m.Enter(*cells[0]);
    EXPECT_TRUE(IsRed(*cells[0]->CharacterText()));
}

TEST(KanjiPictureMazesContent, EveryShippedTaskPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // From here on the shipped tables are used, so a failure points at the content and not at rows
    // made up for a test.
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");

    const auto spriteTasks = Task::LoadTableObject("Master/work_kanji_sprite_maze_1");
    const auto spriteRows = SpriteRow::LoadTableObject("Master/work_kanji_sprite_maze_1_pattern");
    EXPECT_NO_THROW(Sprite::Validate(*spriteTasks, "work_kanji_sprite_maze_1", *spriteRows, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_sprite_maze_1", spriteTasks->All());
    for (const SpriteRow& row : *spriteRows)
        for (const std::string& wrong : row.IncorrectKanjiWords()) {
            // Stricter than Validate, which refuses a row only when its own word is the sole wrong
            // one. The board can skip an own word, but shipped rows should not contain any.
            EXPECT_NE(wrong, row.KanjiWord()) << "a wrong word that names its picture";
            // Wrong words need a word row too, because they are words of the kanji table just like
            // the pictured ones.
            EXPECT_NE(KanjiWordMasterTable::FindByKanjiWord(wrong), nullptr) << row.KanjiWord() << ": " << wrong;
        }

    const auto emptyTasks = Task::LoadTableObject("Master/work_kanji_word_empty_maze_1");
    const auto emptyRows = EmptyRow::LoadTableObject("Master/work_kanji_word_empty_maze_1_pattern");
    // Tasks, patterns and grids are checked together, since a task is buildable only if its kanji
    // have enough words for a stored road and enough others for the remaining cells.
    EXPECT_NO_THROW(Empty::Validate(*emptyTasks, "work_kanji_word_empty_maze_1", *emptyRows, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_word_empty_maze_1", emptyTasks->All());

    const auto findTasks = Task::LoadTableObject("Master/work_kanji_word_find_maze_1");
    const auto findRows = FindRow::LoadTableObject("Master/work_kanji_word_find_maze_1_pattern");
    // Also confirms that the stored grids include a road for the length of each word in the
    // shipped spelling tasks.
    EXPECT_NO_THROW(Find::Validate(*findTasks, "work_kanji_word_find_maze_1", *findRows, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_word_find_maze_1", findTasks->All());
    // A child sees a task's word again only after every word of the task was shown.
    for (const Task& task : *findTasks) EXPECT_GE(task.Characters().size(), 10u) << "task " << task.TaskId();
}

// Opens missions 1 and 10 of each maze and names each picture after the work and mission, for
// example kanji_sprite_maze_1_mission_10.png. The hole maze is only required to have a core,
// because its grid size is not fixed by the task.
TEST(KanjiPictureMazesScreen, TheSmallestAndTheLargestGridOfEachOnScreen) {
    FrameTestRows::FrameTaskShot shots;
    for (const char* work : {"kanji_sprite_maze_1", "kanji_word_empty_maze_1", "kanji_word_find_maze_1"})
        for (int mission : {1, 10}) {
            SCOPED_TRACE(std::string(work) + " mission " + std::to_string(mission));
            Platform::Node* task = shots.Open(work, mission, std::string(work) + "_mission_" + std::to_string(mission) + ".png");
            ASSERT_NE(task, nullptr);
            const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
            ASSERT_NE(core, nullptr);
            // The hole maze may draw a grid smaller than its task; the spelling maze stays 3 wide.
            if (std::string(work) == "kanji_sprite_maze_1") {
                // The picture-and-word maze takes grids of exactly the task's size, so its cell
                // counts can be fixed: 6 in the first mission and 12 in the last.
                EXPECT_EQ(core->CellNodes().size(), mission == 1 ? 6u : 12u);
            }
            if (std::string(work) == "kanji_word_find_maze_1") {
                // At a width of three, 6 cells are two rows and 9 cells are three.
                EXPECT_EQ(core->CellNodes().size(), mission == 1 ? 6u : 9u);
            }
        }
}

}  // namespace MyProject
