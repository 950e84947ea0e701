// The single-kanji grid mazes (kanji among kana, kanji with right and wrong readings, kanji of a
// category among others): the kana off the
// road, the checks of their rows before the first task, the shipped rows, a cell's entry, and tasks on
// screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/1.Moji/Character/WordMazeBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiAnyMaze1/KanjiAnyMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiCategoryMaze1/KanjiCategoryMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiReadMaze1/KanjiReadMaze1Controller.h"

namespace MyProject {
namespace {

using Task = WorkTaskMazeCharactersMaster;
using AnyPattern = WorkKanjiAnyMaze1PatternMaster;
using ReadPattern = WorkKanjiReadMaze1PatternMaster;

// A bent road of four cells through a 3 by 3 grid.
WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

// Wraps hand-written rows in the two layers Validate takes, a plain master table inside the grid
// table object, so a test can decide which grids count as stored.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids(std::vector<WorkGridMaze1PatternMaster> rows) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

// Kanji of the voice table with the readings it speaks.
const std::vector<std::pair<std::string, std::string>> kVoiced{{"一", "いち"}, {"右", "みぎ"}, {"雨", "あめ"}, {"円", "えん"}, {"王", "おう"},
                                                               {"音", "おと"}, {"下", "した"}, {"火", "ひ"}, {"花", "はな"}, {"貝", "かい"}};

// Takes the first kanji of kVoiced in order, so Kanjis(4) is 一, 右, 雨, 円. The index is not checked:
// count may be at most the ten entries of kVoiced.
std::vector<std::string> Kanjis(size_t count) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) out.push_back(kVoiced[i].first);
    return out;
}

// Runs the check and reads the refusal's text. No exception is recorded as a failure, and an
// exception of another type is not caught here, so it fails the test through gtest. The callable
// has to do its work when called, inside the try, not while the argument is being built.
template <class Validate>
void ExpectRefused(Validate validate, const char* why) {
    try {
        validate();
        ADD_FAILURE() << why << ": accepted";
    } catch (const Platform::InvalidOperationException& e) {
        const std::string message = e.what();
        // The prefix is fixed, so a caller must name its table "kanji rows" and give the bad task
        // the id 9.
        EXPECT_NE(message.find("kanji rows task 9: "), std::string::npos) << message;
        EXPECT_NE(message.find(why), std::string::npos) << message;
    }
}

// The total fits 71 hiragana and 71 katakana (46 plain and 25 with voicing marks each), less the
// eight katakana listed below: 142 - 8 = 134.
TEST(KanjiAnyMaze1, OffTheRoadStandAllKanaButThoseThatLookLikeKanjiEachOnce) {
    const auto& datas = KanjiAnyMaze1::IncorrectDatas();
    EXPECT_EQ(datas.size(), 134u);
    std::set<std::string> shown;
    for (const auto& d : datas) {
        // insert reports false in second when the character is already in the set, which is how a
        // repeat is found.
        EXPECT_TRUE(shown.insert(d.MainCharacter()).second) << d.MainCharacter() << " twice";
        EXPECT_EQ(d.SubCharacter(), "") << "a kana has no reading";
        EXPECT_FALSE(d.VoiceFileName().empty()) << d.MainCharacter() << " has no voice";
    }
    // These katakana can be taken for kanji, as ロ for 口 or ニ for 二, and would look like a cell of
    // the road.
    for (const char* kanjiLike : {"エ", "カ", "タ", "チ", "ニ", "ハ", "ミ", "ロ"}) EXPECT_EQ(shown.count(kanjiLike), 0u) << kanjiLike;
    // ガ and ヂ stay although カ and チ are left out, so the exclusion goes by the whole character and
    // not by its unvoiced base.
    for (const char* kept : {"あ", "ぱ", "ア", "ガ", "ヂ", "ポ"}) EXPECT_EQ(shown.count(kept), 1u) << kept;
}

// Each bad task is meant to trip one check, and the text looked for tells which one refused it.
// The good task at the end shows that the shared grid and pattern rows are not themselves the
// cause.
TEST(KanjiAnyMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = Grids({Bend()});
    std::vector<AnyPattern> rows;
    // The first four rows pair kanji with readings from kVoiced. The fifth has a real kanji with a
    // reading that has no voice, so Kanjis(4) passes and Kanjis(5) is refused for its last kanji.
    for (size_t i = 0; i < 4; ++i) rows.emplace_back(static_cast<int>(i + 1), kVoiced[i].first, kVoiced[i].second);
    rows.emplace_back(5, "王", "きみ");  // no voice speaks 王 read きみ
    const KanjiAnyMaze1Controller::PatternTable patterns(rows);
    // Returns a closure, so that Validate runs later, inside the try of ExpectRefused. The task is
    // captured by value because the parameter is gone by then; the tables are captured by
    // reference and outlive the closure.
    auto validate = [&](Task task) {
        return [&, task] { KanjiAnyMaze1Controller::Validate(KanjiAnyMaze1Controller::Table({task}), "kanji rows", patterns, *grids); };
    };
    struct Case { Task bad; const char* why; };
    // The bend is the one stored grid, so 4 by 3 finds nothing. 音 is in kVoiced but not among the
    // five pattern rows, which makes it a missing row rather than a missing voice.
    for (const Case& c : {Case{Task(9, 4, 3, Kanjis(4)), "no stored grid of 4 by 3"},
                          // Three kanji, each once however often listed, cannot fill a road of four.
                          Case{Task(9, 3, 3, {"一", "右", "雨", "一"}), "no stored grid whose road 3 kanji can fill"},
                          Case{Task(9, 3, 3, {"一", "右", "雨", "音"}), "no pattern row for 音"},
                          Case{Task(9, 3, 3, Kanjis(5)), "no voice for 王 read きみ"}})
        ExpectRefused(validate(c.bad), c.why);
    // Four different kanji for the bend's road of four. The last pair of parentheses runs the
    // closure that validate returned.
    EXPECT_NO_THROW(validate(Task(1, 3, 3, Kanjis(4)))());
}

// In this maze the cells off the road hold kanji too, with wrong readings, so a task needs a kanji
// for every cell of the grid: nine for 3 by 3, where the maze with kana needs them for its road.
TEST(KanjiReadMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = Grids({Bend()});
    std::vector<ReadPattern> rows;
    // One row for each of the nine cells. The wrong reading ねこ belongs to none of these kanji, so
    // the rows hold up until a case swaps one.
    for (size_t i = 0; i < 9; ++i) rows.emplace_back(static_cast<int>(i + 1), kVoiced[i].first, kVoiced[i].second, std::vector<std::string>{"ねこ"});
    // Copies the rows without the ninth and puts the given one in its place. The replacement must
    // keep the kanji 花, because Kanjis(9) still asks for it.
    auto withLast = [&](ReadPattern last) { std::vector<ReadPattern> out(rows.begin(), rows.end() - 1); out.push_back(std::move(last)); return out; };
    struct Case { Task task; std::vector<ReadPattern> patterns; const char* why; };
    // The first two cases spoil the task and keep the good patterns; the last three keep a good
    // task and spoil pattern 9. A wrong list that includes the right reading is refused because a
    // cell off the road could then read correctly.
    for (const Case& c : {Case{Task(9, 4, 3, Kanjis(9)), rows, "no stored grid of 4 by 3"},
                          Case{Task(9, 3, 3, Kanjis(8)), rows, "8 kanji rows for 9 cells"},
                          Case{Task(9, 3, 3, Kanjis(9)), withLast(ReadPattern(9, "花", "はな", {})), "pattern 9 花 has no wrong reading"},
                          Case{Task(9, 3, 3, Kanjis(9)), withLast(ReadPattern(9, "花", "はな", {"ねこ", "はな"})), "pattern 9 花 lists its reading はな as wrong"},
                          Case{Task(9, 3, 3, Kanjis(9)), withLast(ReadPattern(9, "花", "か", {"ねこ"})), "no voice for 花 read か"}}) {
        const KanjiReadMaze1Controller::PatternTable patterns(c.patterns);
        ExpectRefused([&] { KanjiReadMaze1Controller::Validate(KanjiReadMaze1Controller::Table({c.task}), "kanji rows", patterns, *grids); }, c.why);
    }
    // The same nine rows without a swap pass, so the refusals above come from what each case
    // changed.
    EXPECT_NO_THROW(KanjiReadMaze1Controller::Validate(KanjiReadMaze1Controller::Table({Task(1, 3, 3, Kanjis(9))}), "kanji rows",
                                                       KanjiReadMaze1Controller::PatternTable(rows), *grids));
}

// Here a task row lists category ids, and the category supplies both the kanji of the road and the
// others. The checks therefore depend on how many kanji each category has against the cells of a
// stored grid.
TEST(KanjiCategoryMaze1, ACategoryThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = Grids({Bend()});
    using Category = WorkKanjiCategory1PatternMaster;
    // Only the bend (a road of 4, 5 other cells) fits in 3 by 3.
    const KanjiCategoryMaze1Controller::PatternTable categories({Category(1, "かず", "v/1", "一二三四", "山川田口目", {}),
                                                                 Category(2, "かず", "v/2", "一二三", "山川田口目", {}),
                                                                 Category(3, "かず", "v/3", "一二三四", "山川田口", {}),
                                                                 Category(4, "かず", "v/4", "一二三四", "山川田口猫", {})});
    struct Case { std::vector<int> ids; const char* why; };
    // Id 7 has no row. Category 2 brings 3 kanji to a road of 4. Category 3 fills the road but has
    // 4 others for the 9 - 4 = 5 remaining cells. Category 4 has enough of both, and fails on the
    // voice of 猫.
    for (const Case& c : {Case{{7}, "no pattern row for id 7"}, Case{{2}, "category 2 has no stored grid within 3 by 3 whose road its kanji fill"},
                          Case{{3}, "category 3 has 4 other kanji for 5 other cells"}, Case{{4}, "category 4 no voice for 猫"}})
        ExpectRefused([&] { KanjiCategoryMaze1Controller::Validate(KanjiCategoryMaze1Controller::Table({WorkTaskMazeMaster(9, 3, 3, c.ids)}), "kanji rows",
                                                                   categories, *grids); },
                      c.why);
    // The same grid table makes the other two mazes refuse a 4 by 3 task; this one accepts it and
    // falls back to the 3 by 3 bend.
    EXPECT_NO_THROW(KanjiCategoryMaze1Controller::Validate(KanjiCategoryMaze1Controller::Table({WorkTaskMazeMaster(1, 4, 3, {1})}), "kanji rows",
                                                           categories, *grids))
        << "a grid smaller than the task's size serves";
}

// The controller is made bare, without a node or an opened work, so ScaleFor has to answer from
// the task's size and the default override. An empty optional means the size has no override; 3 by
// 3 shares the column count with 3 by 2 and still gets none.
TEST(KanjiReadMaze1, OnlyThreeByTwoTakesTheOverrideScale) {
    const KanjiReadMaze1Controller controller;
    struct Case { int column, row; std::optional<float> scale; };
    for (const Case& c : {Case{3, 2, 1.25f}, Case{3, 3, std::nullopt}, Case{4, 3, std::nullopt}})
        EXPECT_EQ(controller.ScaleFor(Task(1, c.column, c.row, {})), c.scale) << c.column << " by " << c.row;
}

// Runs the same Validate functions as the tests above on the shipped tables, so a bad row shows up
// here by table and task before a board is opened. Ten missions of five make 50 tasks for each
// work.
TEST(KanjiGridMazeContent, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // One grid table serves all three works, so a change to its rows can break any of them.
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    const auto anyRows = Task::LoadTableObject("Master/work_kanji_any_maze_1");
    EXPECT_NO_THROW(KanjiAnyMaze1Controller::Validate(*anyRows, "work_kanji_any_maze_1", *AnyPattern::LoadTableObject("Master/work_kanji_any_maze_1_pattern"),
                                                      *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_any_maze_1", anyRows->All());
    const auto readRows = Task::LoadTableObject("Master/work_kanji_read_maze_1");
    EXPECT_NO_THROW(KanjiReadMaze1Controller::Validate(*readRows, "work_kanji_read_maze_1",
                                                       *ReadPattern::LoadTableObject("Master/work_kanji_read_maze_1_pattern"), *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_read_maze_1", readRows->All());
    // This work's rows are of another type than the other two: they hold category ids where those
    // hold the kanji themselves.
    const auto categoryRows = WorkTaskMazeMaster::LoadTableObject("Master/work_kanji_category_maze_1");
    EXPECT_NO_THROW(KanjiCategoryMaze1Controller::Validate(*categoryRows, "work_kanji_category_maze_1",
                                                           *WorkKanjiCategory1PatternMaster::LoadTableObject("Master/work_kanji_category_1_pattern"), *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("kanji_category_maze_1", categoryRows->All());
}

// Both texts of a cell turn red on the cursor's first entry; a second entry leaves the cell as it is.
void ExpectEntryTurnsRed(GridMazeCellBase& cell, Platform::TextMesh& reading, Platform::TextMesh& kanji) {
    // The handler is called directly with this collider, so no physics step or cursor movement is
    // needed.
    Platform::Node* cursor = Platform::Node::Create("Circle");
    auto* collider = cursor->AddComponent<Platform::BoxCollider2D>();
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    // Alpha is left out of the comparison, so a text that is partly faded still counts as red.
    auto rgb = [](const Platform::Color& c) { return std::make_tuple(c.r, c.g, c.b); };
    // Checked before the entry; otherwise a kanji that was red from the start would pass the
    // checks below.
    EXPECT_NE(rgb(kanji.color()), rgb(red));
    cell.OnTriggerEnter2D(collider);
    EXPECT_TRUE(cell.IsHit());
    EXPECT_EQ(rgb(reading.color()), rgb(red));
    EXPECT_EQ(rgb(kanji.color()), rgb(red));
    cell.OnTriggerEnter2D(collider);
    EXPECT_TRUE(cell.IsHit());
}

class KanjiAnyMaze1Board : public WordMazeTest::Board<KanjiAnyMaze1Controller> {
protected:
    KanjiAnyMaze1Board() : Board("kanji_any_maze_1_1", "kanji_any_maze_1") {}
};

// Compares the cells on screen with the graph of the maze core, index by index: the cell at i
// shows what stands on the core's node i.
TEST_F(KanjiAnyMaze1Board, TheRoadShowsTheTasksKanjiWithReadingsAndTheRestDifferentKana) {
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    const auto task = Task::LoadTableObject("Master/work_kanji_any_maze_1");
    // A reference into the table, so task has to stay in scope for as long as asked is used.
    const auto& asked = task->All().front().Characters();
    const auto* core = b.root->GetComponentInChildren<GridMazeCoreBase>();
    ASSERT_NE(core, nullptr);
    const auto cells = AdditionCoreTest::Shown<KanjiAnyMaze1::MazeCell>(b.root);
    // Asserted because the loop uses one index for both lists.
    ASSERT_EQ(cells.size(), core->CellNodes().size());
    std::set<std::string> kana;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& data = cells[i]->Data();
        EXPECT_EQ(cells[i]->m_mainCharacterTex->text(), data.MainCharacter());
        EXPECT_EQ(cells[i]->m_subCharacterTex->text(), data.SubCharacter());
        const bool isKanji = std::find(asked.begin(), asked.end(), data.MainCharacter()) != asked.end();
        // A node with a next node counts as road. Comparing the two booleans catches both
        // mistakes, a kana on the road and a kanji off it.
        EXPECT_EQ(isKanji, !core->CellNodes()[i]->Nexts().empty()) << "cell " << i << " shows " << data.MainCharacter();
        EXPECT_EQ(isKanji, !data.SubCharacter().empty()) << "a kanji has its reading, a kana none";
        if (!isKanji) {
            EXPECT_TRUE(kana.insert(data.MainCharacter()).second) << data.MainCharacter() << " twice";
        }
    }
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    // The reading goes first and the kanji second, and in this cell the sub text is the reading.
    ExpectEntryTurnsRed(*cells.front(), *cells.front()->m_subCharacterTex.Get(), *cells.front()->m_mainCharacterTex.Get());
}

class KanjiReadMaze1Board : public WordMazeTest::Board<KanjiReadMaze1Controller> {
protected:
    KanjiReadMaze1Board() : Board("kanji_read_maze_1_1", "kanji_read_maze_1") {}
};

TEST_F(KanjiReadMaze1Board, OnlyTheRoadReadsRightAndNoKanjiRepeats) {
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    // 3 by 2 is the size that takes the override, so the maze on screen must carry the
    // controller's own value.
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, work->m_overrideScale) << "mission 1 is 3 x 2";
    const auto* core = b.root->GetComponentInChildren<GridMazeCoreBase>();
    ASSERT_NE(core, nullptr);
    const auto cells = AdditionCoreTest::Shown<KanjiReadMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), 6u);
    // Holds addresses of pattern rows, so a repeat means that two cells were given the same row.
    std::set<const ReadPattern*> rows;
    for (size_t i = 0; i < cells.size(); ++i) {
        // This row is the cell's pattern and hides the fixture's row, which the title check above
        // uses.
        const ReadPattern* row = cells[i]->Pattern();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(rows.insert(row).second) << row->Kanji() << " twice";
        EXPECT_EQ(cells[i]->m_kanjiText->text(), row->Kanji());
        const std::string& reading = cells[i]->m_hiraganaText->text();
        if (!core->CellNodes()[i]->Nexts().empty()) {
            EXPECT_EQ(reading, row->Ruby()) << "cell " << i;
        } else {
            // Any reading from the row's wrong list will do, as the choice among them is open. The
            // right one cannot slip in, since Validate refuses a row that lists its own reading as
            // wrong.
            const auto& wrong = row->IncorrectRubies();
            EXPECT_NE(std::find(wrong.begin(), wrong.end(), reading), wrong.end()) << "cell " << i << " reads " << reading;
        }
    }
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    ExpectEntryTurnsRed(*cells.front(), *cells.front()->m_hiraganaText.Get(), *cells.front()->m_kanjiText.Get());
}

class KanjiCategoryMaze1Board : public WordMazeTest::Board<KanjiCategoryMaze1Controller> {
protected:
    KanjiCategoryMaze1Board() : Board("kanji_category_maze_1_1", "kanji_category_maze_1") {}
};

// The test does not assume which category the task took. It finds the category through the title
// on screen and then holds the cells against that category's kanji.
TEST_F(KanjiCategoryMaze1Board, TheTitleNamesTheCategoryWhoseKanjiAloneStandOnTheRoad) {
    Open(1, 1);
    const auto categories = WorkKanjiCategory1PatternMaster::LoadTableObject("Master/work_kanji_category_1_pattern");
    // Builds the title each category would give and takes the first whose text equals the shown
    // one. The result is an iterator into categories, which must therefore outlive it.
    const auto named = std::find_if(categories->begin(), categories->end(), [&](const WorkKanjiCategory1PatternMaster& c) {
        return b.host.title.text == row.Title({{"category", c.CategoryName(), c.VoiceFileName()}}).text;
    });
    // Has to stop the test here, because named is dereferenced from the next line on.
    ASSERT_NE(named, categories->end()) << b.host.title.text;
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({{"category", named->CategoryName(), named->VoiceFileName()}}).voices);
    const auto* core = b.root->GetComponentInChildren<GridMazeCoreBase>();
    ASSERT_NE(core, nullptr);
    const auto cells = AdditionCoreTest::Shown<KanjiCategoryMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), core->CellNodes().size());
    std::set<std::string> shown;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& kanji = cells[i]->Data().MainCharacter();
        EXPECT_TRUE(shown.insert(kanji).second) << kanji << " twice";
        // Kanji off the road have readings as well, so an empty reading cannot mark the road here
        // as it can in the maze with kana. Membership in the category decides instead.
        EXPECT_FALSE(cells[i]->Data().SubCharacter().empty()) << kanji << " has no reading";
        const bool inCategory = std::find(named->Kanjis().begin(), named->Kanjis().end(), kanji) != named->Kanjis().end();
        // Fails for a category kanji off the road as well as for a foreign one on it.
        EXPECT_EQ(inCategory, !core->CellNodes()[i]->Nexts().empty()) << "cell " << i << " shows " << kanji;
    }
}

TEST(KanjiGridMazeScreen, TheSmallestAndTheLargestGridOfEachWorkOnScreen) {
    FrameTestRows::FrameTaskShot shots;
    for (const char* workId : {"kanji_any_maze_1", "kanji_read_maze_1", "kanji_category_maze_1"}) {
        // The first and the last of the ten missions, which gives six pictures over the three
        // works.
        for (int mission : {1, 10}) {
            SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
            Platform::Node* task = shots.Open(workId, mission, std::string(workId) + "_mission_" + std::to_string(mission) + ".png");
            ASSERT_NE(task, nullptr);
            const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
            ASSERT_NE(core, nullptr);
            // The category maze may take a grid smaller than its task's.
            if (std::string(workId) != "kanji_category_maze_1") {
                // Mission 1 is 3 by 2, so 6 cells; mission 10 has twice as many.
                EXPECT_EQ(core->CellNodes().size(), mission == 1 ? 6u : 12u);
            }
        }
    }
}

}  // namespace
}  // namespace MyProject
