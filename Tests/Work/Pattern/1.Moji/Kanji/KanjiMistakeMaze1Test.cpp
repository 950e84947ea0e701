// The kanji word maze with miswritten kanji: one row per word, the miswritten word, the checks that
// refuse a task its rows cannot fill, a maze built from small rows, the shipped rows and tasks on
// screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiMistakeMaze1/KanjiMistakeMaze1Controller.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiMistakeMaze1/KanjiMistakeMaze1Rows.h"

namespace MyProject {
namespace {

using Task = WorkTaskMazeCharactersMaster;
using Pattern = WorkKanjiMistakeMaze1PatternMaster;
namespace Rows = KanjiMistakeMaze1Rows;

// The numbers 1 to 4 mark the road's order and 0 a cell off the road, which leaves five cells for
// miswritten words. The board test needs at least one such cell.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> BendGrid() {
    // A bent road of four cells through a 3 by 3 grid.
    std::vector<WorkGridMaze1PatternMaster> grids{WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4})};
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(grids)));
}

// Words of the word table, each with a kanji of it and a kanji that looks alike.
const std::vector<Pattern> kRows{{"右手", "右", {"石"}}, {"左手", "左", {"右"}}, {"百円", "百", {"白"}},   {"花火", "火", {"人"}},
                                 {"学校", "学", {"字"}}, {"天気", "天", {"大"}}, {"休み", "休", {"体"}},   {"子ども", "子", {"字"}},
                                 {"先生", "生", {"王"}}, {"夕日", "夕", {"タ"}}};

// The words double as the task's word list and as keys into kRows, which is why the board test can
// look up the pattern row of whatever word a cell shows. Asking for more than the ten rows would
// read past the end.
std::vector<std::string> Words(size_t count) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) out.push_back(kRows[i].KanjiWord());
    return out;
}

// The work of the first nine words on the bent grid, set up for its first task; false when it is not.
bool SetUpOnTheBend(AdditionCoreTest::Board& b) {
    // Failures are handed back as false because the fatal gtest assertions can be used only in
    // functions that return void; callers wrap this one in ASSERT_TRUE.
    auto* work = b.Make<KanjiMistakeMaze1Controller>("Work/KanjiMistakeMaze1");
    if (!work) return false;
    // The tables have to be in place before SetupAsync starts, since the set-up builds the maze
    // from them. Nine words fill the nine cells exactly; the pattern table's tenth row, 夕日, is
    // named by no word of the task.
    work->SetMasterTables(std::make_shared<Rows::Table>(std::vector<Task>{Task(1, 3, 3, Words(9))}), std::make_shared<Rows::PatternTable>(kRows),
                          BendGrid());
    // The shipped row gives the title; the tables are the ones handed in.
    const TestSupport::ShippedWorkRow row("kanji_mistake_maze_1_1");
    // This data and the row it came from end with this function, so the set-up is run to its end
    // here and not left for the caller to finish.
    const WorkMixPatternSetupData setupData =
        row.Attach(WorkMixPatternSetupData(&b.host, WorkId("kanji_mistake_maze_1"), MissionNumber(1), 1, 1, false, false));
    auto setup = work->SetupAsync(setupData);
    if (!b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) return false;
    setup.GetResult();
    return true;
}

}  // namespace

TEST(KanjiMistakeMaze1Rows, TheFirstRowOfAWordIsItsOnlyCandidate) {
    std::vector<Pattern> rows{{"右手", "右", {"石"}}, {"右手", "手", {"毛"}}, {"左手", "左", {"右"}}};
    const Rows::PatternTable patterns(rows);
    // Repeats in the task and repeats in the table are both folded: three names and three rows
    // give two candidates, one for 右手 and one for 左手.
    const auto candidates = Rows::CandidatesOf(patterns, Task(1, 3, 3, {"右手", "左手", "右手"}), "");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0]->Kanji(), "右");
    EXPECT_EQ(candidates[1]->KanjiWord(), "左手");
}

TEST(KanjiMistakeMaze1Rows, OnlyTheFirstPieceOfTheKanjiIsMiswrittenUnderItsReading) {
    const std::vector<KanjiRubyData> pieces{{"人", "ひと"}, {"人", "びと"}, {"か", ""}};
    // The pieces are compared whole, kanji and reading together, so a replacement that lost ひと or
    // also touched びと would fail. The kana piece with its empty reading must come through as it
    // was.
    const auto shown = Rows::Miswritten(pieces, "人", "入");
    EXPECT_EQ(shown, (std::vector<KanjiRubyData>{{"入", "ひと"}, {"人", "びと"}, {"か", ""}}));
    EXPECT_EQ(Rows::Miswritten(pieces, "木", "本"), pieces) << "a kanji not in the word changes nothing";
}

TEST(KanjiMistakeMaze1Rows, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = BendGrid();
    // Works on a copy, so kRows stays whole for the cases that use it directly and for the check
    // at the end.
    auto withLast = [&](Pattern last) {
        std::vector<Pattern> out(kRows.begin(), kRows.begin() + 8);
        out.push_back(std::move(last));
        return out;
    };
    struct Case { Task task; std::vector<Pattern> patterns; const char* why; };
    // The number 9 is each task's own number and, in most cases, also its count of words. The rows
    // in the middle cases go wrong one rule at a time: no wrong kanji, the right kanji listed
    // among the wrong ones, and a kanji the word does not contain. The last case has a fitting
    // pattern row for ねこ, so what is left to refuse is its absence from the word table.
    for (const Case& c : {Case{Task(9, 4, 3, Words(9)), kRows, "no stored grid of 4 by 3"},
                          Case{Task(9, 3, 3, Words(8)), kRows, "8 word rows for 9 cells"},
                          Case{Task(9, 3, 3, Words(9)), withLast(Pattern("先生", "生", {})), "pattern 先生 has no wrong kanji"},
                          Case{Task(9, 3, 3, Words(9)), withLast(Pattern("先生", "生", {"王", "生"})), "pattern 先生 lists its kanji 生 as wrong"},
                          Case{Task(9, 3, 3, Words(9)), withLast(Pattern("先生", "学", {"字"})), "pattern 先生 does not hold 学"},
                          Case{Task(9, 3, 3, Words(9)), std::vector<Pattern>(kRows.begin(), kRows.begin() + 8), "no pattern row for 先生"},
                          Case{Task(9, 3, 3, {"右手", "左手", "百円", "花火", "学校", "天気", "休み", "子ども", "ねこ"}),
                               withLast(Pattern("ねこ", "ね", {"わ"})), "pattern ねこ has no word row"}}) {
        // The grids are shared by all cases, while the pattern table is made anew for each, so no
        // case sees another's rows.
        const Rows::PatternTable patterns(c.patterns);
        try {
            Rows::Validate(Rows::Table({c.task}), "word rows", patterns, *grids);
            // A case that is accepted is recorded and the loop goes on, so one run reports every
            // case that slips through.
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("word rows task 9: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // Run with task number 1 and the full kRows: the extra row for 夕日, which the task does not
    // use, must not count as a fault.
    EXPECT_NO_THROW(Rows::Validate(Rows::Table({Task(1, 3, 3, Words(9))}), "word rows", Rows::PatternTable(kRows), *grids));
}

// A 3 by 3 maze of the rows above: the road shows the true words, every other cell one kanji
// miswritten under its reading, and the first entry writes the true word in red.
TEST(KanjiMistakeMaze1Board, TheRoadIsWrittenRightAndEveryOtherCellMiswritesOneKanji) {
    AdditionCoreTest::Board b;
    ASSERT_TRUE(SetUpOnTheBend(b));
    EXPECT_EQ(b.host.title.voiceFileNames, TestSupport::ShippedWorkRow("kanji_mistake_maze_1_1").Title({}).voices);

    const auto* core = b.root->GetComponentInChildren<GridMazeCoreBase>();
    ASSERT_NE(core, nullptr);
    const auto cells = AdditionCoreTest::Shown<KanjiMistakeMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), 9u);
    // The expected texts are expanded with the very settings the cells hold, so the comparison
    // turns on kanji and reading and not on how the reading is laid out.
    const RubySettingAsset& ruby = cells.front()->m_rubySettingAsset;
    std::set<std::string> words;
    for (size_t i = 0; i < cells.size(); ++i) {
        const KanjiWordMaster* word = cells[i]->Word();
        ASSERT_NE(word, nullptr);
        // insert reports false for a word already in the set, so this shows that the nine cells
        // use nine different words.
        EXPECT_TRUE(words.insert(word->KanjiWord()).second) << word->KanjiWord() << " twice";
        const auto& pieces = word->KanjiRubyDatas();
        ASSERT_EQ(cells[i]->Texts().size(), pieces.size()) << "one text per character of " << word->KanjiWord();
        // The result is read without a check against the end: the task's words all come from
        // kRows, so a row is found as long as the maze shows only the task's words.
        const Pattern& row = *std::find_if(kRows.begin(), kRows.end(), [&](const Pattern& r) { return r.KanjiWord() == word->KanjiWord(); });
        size_t changed = 0;
        // Counts the characters that differ from the true word. For 右手 off the road, 石 must stand
        // in 右's place under 右's reading while 手 stays as it is, giving a count of one.
        for (size_t k = 0; k < pieces.size(); ++k) {
            const std::string& shown = cells[i]->Texts()[k]->text();
            if (shown == TextKatakanaRubyUtils::GetExpandKanjiText(pieces[k], ruby)) continue;
            ++changed;
            EXPECT_EQ(pieces[k].Kanji(), row.Kanji());
            // The first wrong kanji is enough to compare with because each row of kRows lists
            // exactly one. With several in a row, the cell could show another of them.
            EXPECT_EQ(shown, TextKatakanaRubyUtils::GetExpandKanjiText(KanjiRubyData(row.IncorrectKanjis().front(), pieces[k].Ruby()), ruby))
                << "the wrong kanji stands under the replaced one's reading";
        }
        // Cells and the core's nodes are matched by index, so this relies on both lists being in
        // the same order. A node that has Nexts is counted as road.
        const bool road = !core->CellNodes()[i]->Nexts().empty();
        EXPECT_EQ(changed, road ? 0u : 1u) << "cell " << i << " " << word->KanjiWord();
    }


    // Looks for the first cell off the road. The loop has no end check and relies on the grid
    // having such a cell, which the bent grid does.
    size_t off = 0;
    while (!core->CellNodes()[off]->Nexts().empty()) ++off;
    KanjiMistakeMaze1::MazeCell& wrong = *cells[off];
    // The end of the play-in is announced first, so that the entry below reaches a maze that is
    // already in play.
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    Platform::Node* cursor = Platform::Node::Create("Circle");
    auto* collider = cursor->AddComponent<Platform::BoxCollider2D>();
    // The entry is made by calling the handler directly, so no physics step is needed. The engine
    // is not run between this call and the checks, which means the true word and its colour must
    // be set within the call itself and not after the voice has loaded.
    wrong.OnTriggerEnter2D(collider);
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    const auto& pieces = wrong.Word()->KanjiRubyDatas();
    // All characters are checked, not just the one that was wrong: the whole word turns red, the
    // unchanged characters too.
    for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(wrong.Texts()[k]->text(), TextKatakanaRubyUtils::GetExpandKanjiText(pieces[k], ruby)) << "the true word once reached";
        EXPECT_EQ(std::make_tuple(wrong.Texts()[k]->color().r, wrong.Texts()[k]->color().g), std::make_tuple(red.r, red.g));
    }
}

// The child leaves the work while the words of reached cells load: the hops that wait for the voices
// must not touch the cells' texts once the cells have gone.
TEST(KanjiMistakeMaze1Board, ReachedCellsThatGoWhileTheirWordsLoadAreLeftAlone) {
    AdditionCoreTest::Board b;
    std::vector<Platform::AudioSource*> sources;
    // The voice player is installed before the work is set up, and its sources are kept so that
    // the end of the test can see whether a voice arrived.
    AudioTest::InstallVoicePlayer(2, &sources);
    ASSERT_TRUE(SetUpOnTheBend(b));

    const auto cells = AdditionCoreTest::Shown<KanjiMistakeMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), 9u);
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    Platform::Node* cursor = Platform::Node::Create("Circle");
    auto* collider = cursor->AddComponent<Platform::BoxCollider2D>();
    // Every cell reached and gone in the same frame, before any voice has loaded; the work stays, so
    // the loads run on to their end.
    for (KanjiMistakeMaze1::MazeCell* cell : cells) cell->OnTriggerEnter2D(collider);
    // Only the cells are destroyed. Taking away the work as well could end the loads, and then
    // nothing would come back to a cell that has gone.
    for (KanjiMistakeMaze1::MazeCell* cell : cells) Platform::Destroy(cell->GetNode());
    // The run goes on while a worker still reads a voice, then past the longest hop.
    b.engine.RunUntil([] { return false; }, 300);
    // Without this the test could pass merely because no load had finished. A clip on a source
    // shows that at least one came through after the cells were destroyed; that the run got this
    // far is the other half of the result.
    EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [](const Platform::AudioSource* s) { return s->clip() != nullptr; }))
        << "a word's voice came back after its cell had gone";
}

TEST(KanjiMistakeMaze1Content, EveryShippedTaskPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // The resources and the engine are declared ahead of the tables, so they are destroyed after
    // them.
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    const auto tasks = Task::LoadTableObject("Master/work_kanji_mistake_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_kanji_mistake_maze_1_pattern");
    EXPECT_NO_THROW(Rows::Validate(*tasks, "work_kanji_mistake_maze_1", *patterns, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_mistake_maze_1", tasks->All());
    // A wrong kanji that makes another shipped word would put a right word off the road.
    std::set<std::string> shipped;
    // The words of the whole table are gathered first, because a miswriting is compared with every
    // shipped word and not just with those of its own task.
    for (const Pattern& row : *patterns) shipped.insert(row.KanjiWord());
    for (const Pattern& row : *patterns) {
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(row.KanjiWord());
        // The word is read through this pointer below, so a pattern row without a word row stops
        // the test and is named.
        ASSERT_NE(word, nullptr) << row.KanjiWord();
        for (const std::string& wrong : row.IncorrectKanjis()) {
            std::string written;
            // Only the written pieces are joined, without readings, since two words clash by how
            // they look. In the small rows above, 左手 with 右 for 左 comes out as 右手, itself a word
            // there; a pair like that in the shipped table would fail here.
            for (const KanjiRubyData& piece : Rows::Miswritten(word->KanjiRubyDatas(), row.Kanji(), wrong)) written += piece.Kanji().value_or("");
            EXPECT_EQ(shipped.count(written), 0u) << row.KanjiWord() << " miswritten as " << written;
        }
    }
}

TEST(KanjiMistakeMaze1Screen, TheSmallestAndTheLargestGridOnScreen) {
    FrameTestRows::FrameTaskShot shots;
    // The first and the tenth mission are the two ends of the range, with 6 and 12 cells; the cell
    // counts below have to follow if the shipped grids change.
    for (int mission : {1, 10}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        Platform::Node* task = shots.Open("kanji_mistake_maze_1", mission, "kanji_mistake_maze_1_mission_" + std::to_string(mission) + ".png");
        // Open also names the picture to be written, one per mission. A task that did not open
        // gives null, and the lookup below needs a node.
        ASSERT_NE(task, nullptr);
        const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->CellNodes().size(), mission == 1 ? 6u : 12u);
    }
}

}  // namespace MyProject
