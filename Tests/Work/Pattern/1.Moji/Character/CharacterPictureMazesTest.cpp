// The picture mazes and the name-find maze: every shipped task of every kana they may ask, on every
// grid it may draw, lays a road of right cells only and fills every other cell with a wrong one; the
// labels follow each work's rule; rows that would leave a cell empty are refused naming their task.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterCapitalMaze1/CharacterCapitalMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterDakuonHandakuonMaze1/CharacterDakuonHandakuonMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterLongVowelMaze1/CharacterLongVowelMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterNameEmptyMaze1/CharacterNameEmptyMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterNameFindMaze1/CharacterNameFindMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterNameSpriteMaze1/CharacterNameSpriteMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterSimilarMaze1/CharacterSimilarMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterSmallMaze1/CharacterSmallMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/Common/KanaMazeRows.h"

namespace MyProject {
namespace {

using namespace CharacterPictureMaze;
using Grid = WorkGridMaze1PatternMaster;
using TaskRow = WorkTaskMazeCharactersMaster;

// The row type brings its own loader; the name is given without the "Master/" folder. The caller
// has to hold the returned pointer for as long as it uses rows of the table.
template <class Row>
std::shared_ptr<MasterTableObject<Row>> Load(const std::string& name) {
    return Row::LoadTableObject("Master/" + name);
}

// Returns a reference into the given table, so the table must outlive it. A kana without a row
// throws with its name, which keeps a null pointer out of the callers.
template <class Row>
const Row& FindRow(const MasterTableObject<Row>& rows, const std::string& character) {
    const Row* row = KanaMazeRows::FindByCharacter(rows, character);
    if (!row) throw Platform::InvalidOperationException("no row for " + character);
    return *row;
}

// One kana (or none) of one shipped task: what a maze of it may hold and how its cells must read.
struct MazeTask {
    // Names the work, task and kana in the trace of a failed check.
    std::string where;
    // Pictures for the road cells and for the other cells, kept apart because some works draw them
    // from different sets.
    Pools pools;
    // Pointers into the grid table, which must stay loaded while the task is in use.
    Grids grids;
    // Gives the text a cell shows. Most works give a picture its true name on the road and a wrong
    // one elsewhere, hence the flag.
    std::function<std::string(const CommonSpriteMaster&, bool isRoad)> label;
    // Whether a cell of this picture with this label answers the header question.
    std::function<bool(const CommonSpriteMaster&, const std::string&)> isRight;
};

// The question of the works whose wrong cells carry a wrong name: a cell is right when its label
// is the picture's name in the task's script.
bool ReadsItsName(bool isKatakana, const CommonSpriteMaster& picture, const std::string& label) { return label == picture.GetName(isKatakana); }

// The mazes of every shipped task of the seven picture works.
std::vector<std::pair<std::string, std::vector<MazeTask>>> ShippedPictureMazes(const WorkGridMaze1PatternMasterTableObject& grids) {
    // Each entry pairs a work id with its tasks, so the test can report a work that has none.
    std::vector<std::pair<std::string, std::vector<MazeTask>>> works;
    // Builds a trace such as "voiced task 3 が". Works that ask no single kana pass an empty
    // string.
    auto where = [](const std::string& work, int taskId, const std::string& kana) { return work + " task " + std::to_string(taskId) + " " + kana; };
    {
        std::vector<MazeTask> tasks;
        // The table is held in a named pointer because a range-for over *Load(...) may let go of
        // the temporary pointer, and the table with it, before the first round.
        const auto rows1 = Load<WorkCharacterCapitalMaze1Master>("work_character_capital_maze_1");
        for (const auto& row : *rows1)
            for (const std::string& capital : row.Capitals()) {
                // Copied into a local so the stored functions can hold it by value. They are
                // called after this function has returned, when the row is gone.
                const bool isKatakana = row.IsKatakana();
                // Here the label is made the same way on and off the road. The picture decides: it
                // is right when its name begins with the asked capital.
                tasks.push_back({where("capital", row.TaskId(), capital), CharacterCapitalMaze1Controller::PoolsFor(capital),
                                 grids.GetPatternMastersByMaxNumber(row, row.CommonSpriteCount()),
                                 [isKatakana](const CommonSpriteMaster& p, bool) { return CharacterCapitalMaze1Controller::Label(p, isKatakana); },
                                 [capital](const CommonSpriteMaster& p, const std::string&) { return p.Capital() == capital; }});
            }
        works.emplace_back("character_capital_maze_1", std::move(tasks));
    }
    {
        using C = CharacterDakuonHandakuonMaze1Controller;
        // The task rows list only kana and grid size. How many pictures each kana needs stands in
        // this second table, found by kana.
        const auto patterns = Load<WorkCharacterDakuonHandakuonMaze1PatternMaster>("work_character_dakuon_handakuon_maze_1_pattern");
        std::vector<MazeTask> tasks;
        const auto rows2 = Load<TaskRow>("work_character_dakuon_handakuon_maze_1");
        for (const TaskRow& row : *rows2)
            for (const std::string& kana : row.Characters()) {
                const bool isKatakana = KatakanaUtils::IsKatakana(kana);
                // One list serves both pools, since the label and not the picture makes a cell
                // wrong. For が, the picture かめ reads かめ on the road and がめ off it.
                const Pictures candidates = C::Candidates(kana);
                // FindRow runs while the list is being built, so an asked kana without a pattern
                // row throws here, before a single maze is checked.
                tasks.push_back({where("voiced", row.TaskId(), kana), Pools{candidates, candidates},
                                 grids.GetPatternMastersByCellCount(row, FindRow(*patterns, kana).CommonSpriteCount()),
                                 [=](const CommonSpriteMaster& p, bool isRoad) { return isRoad ? p.GetName(isKatakana) : C::WrongName(p.GetName(isKatakana), kana); },
                                 [=](const CommonSpriteMaster& p, const std::string& label) { return ReadsItsName(isKatakana, p, label); }});
            }
        works.emplace_back("character_dakuon_handakuon_maze_1", std::move(tasks));
    }
    {
        using C = CharacterLongVowelMaze1Controller;
        std::vector<MazeTask> tasks;
        const auto rows3 = Load<WorkCharacterLongVowelMaze1Master>("work_character_long_vowel_maze_1");
        for (const auto& row : *rows3) {
            const bool isKatakana = row.IsKatakana();
            // The pool depends on the script alone, so rows of the same script share the same
            // candidates.
            const Pictures pool = C::Pool(isKatakana);
            tasks.push_back({where("long vowel", row.TaskId(), ""), Pools{pool, pool}, ExactGrids(grids, row),
                             [=](const CommonSpriteMaster& p, bool isRoad) { return isRoad ? p.GetName(isKatakana) : C::WrongName(p, isKatakana); },
                             [=](const CommonSpriteMaster& p, const std::string& label) { return ReadsItsName(isKatakana, p, label); }});
        }
        works.emplace_back("character_long_vowel_maze_1", std::move(tasks));
    }
    {
        using C = CharacterNameEmptyMaze1Controller;
        std::vector<MazeTask> tasks;
        const auto rows4 = Load<WorkCharacterNameEmptyMaze1Master>("work_character_name_empty_maze_1");
        for (const auto& row : *rows4) {
            const bool isKatakana = row.IsKatakana();
            const std::string kana = row.Character();
            // Each picture shows its name with a hole. On the road the hole stands where the asked
            // kana belongs, so filling it with that kana gives the name back.
            tasks.push_back({where("hole", row.TaskId(), kana), C::PoolsFor(kana, isKatakana), grids.GetPatternMastersByMaxNumber(row, row.CommonSpriteCount()),
                             [=](const CommonSpriteMaster& p, bool isRoad) { return C::HiddenName(p.GetName(isKatakana), kana, isRoad); },
                             // Right when the asked kana in the hole spells the name.
                             [=](const CommonSpriteMaster& p, const std::string& label) {
                                 // Cutting the only kana out of a one-kana text leaves the bare
                                 // hole mark.
                                 const std::string hole = HoleAt(kana, 0);
                                 const size_t at = label.find(hole);
                                 // For いるか with か asked, the label is いる and the hole, and filling
                                 // it gives いるか: right. For くるま with the hole first, filling gives
                                 // かるま: wrong. Position and length both count bytes, so the whole
                                 // mark is swapped. The npos test comes first to keep a missing
                                 // hole out of the sums.
                                 return at != std::string::npos && label.substr(0, at) + kana + label.substr(at + hole.size()) == p.GetName(isKatakana);
                             }});
        }
        works.emplace_back("character_name_empty_maze_1", std::move(tasks));
    }
    {
        using C = CharacterNameSpriteMaze1Controller;
        std::vector<MazeTask> tasks;
        const auto rows5 = Load<WorkCharacterNameSpriteMaze1Master>("work_character_name_sprite_maze_1");
        for (const auto& row : *rows5) {
            const bool isKatakana = row.IsKatakana();
            // The pool is needed again after the table is gone, because WrongName takes it as an
            // argument. The label function therefore keeps its own copy.
            const Pictures pool = C::Pool(row.NameLength(), isKatakana);
            tasks.push_back({where("name-picture", row.TaskId(), ""), Pools{pool, pool}, ExactGrids(grids, row),
                             [=](const CommonSpriteMaster& p, bool isRoad) { return isRoad ? p.GetName(isKatakana) : C::WrongName(pool, p, isKatakana); },
                             [=](const CommonSpriteMaster& p, const std::string& label) { return ReadsItsName(isKatakana, p, label); }});
        }
        works.emplace_back("character_name_sprite_maze_1", std::move(tasks));
    }
    {
        using C = CharacterSimilarMaze1Controller;
        const auto patterns = Load<WorkCharacterSimilarMaze1PatternMaster>("work_character_similar_maze_1_pattern");
        std::vector<MazeTask> tasks;
        const auto rows6 = Load<TaskRow>("work_character_similar_maze_1");
        for (const TaskRow& row : *rows6)
            for (const std::string& kana : row.Characters()) {
                const bool isKatakana = KatakanaUtils::IsKatakana(kana);
                const Pictures pool = C::Pool(kana);
                // Similars leaves out the asked kana itself, even where the pattern row lists it.
                // Otherwise a wrong name could come out equal to the true one.
                const auto similars = KanaMazeRows::Similars(FindRow(*patterns, kana));
                tasks.push_back({where("look-alike", row.TaskId(), kana), Pools{pool, pool},
                                 grids.GetPatternMastersByCellCount(row, FindRow(*patterns, kana).CommonSpriteCount()),
                                 [=](const CommonSpriteMaster& p, bool isRoad) { return isRoad ? p.GetName(isKatakana) : C::WrongName(p.GetName(isKatakana), kana, similars); },
                                 [=](const CommonSpriteMaster& p, const std::string& label) { return ReadsItsName(isKatakana, p, label); }});
            }
        works.emplace_back("character_similar_maze_1", std::move(tasks));
    }
    {
        using C = CharacterSmallMaze1Controller;
        const auto patterns = Load<WorkCharacterSmallMaze1PatternMaster>("work_character_small_maze_1_pattern");
        std::vector<MazeTask> tasks;
        const auto rows7 = Load<TaskRow>("work_character_small_maze_1");
        for (const TaskRow& row : *rows7)
            for (const std::string& kana : row.Characters()) {
                // This reference is valid only while the pattern table of this block lives. The
                // stored functions copy isKatakana and do not capture the reference.
                const auto& pattern = FindRow(*patterns, kana);
                // The script is read from the pattern row here, not worked out from the kana as in
                // the voiced and look-alike works.
                const bool isKatakana = pattern.IsKatakana();
                const Pictures pool = C::Pool(pattern);
                tasks.push_back({where("small", row.TaskId(), kana), Pools{pool, pool}, grids.GetPatternMastersByCellCount(row, pattern.CommonSpriteCount()),
                                 [=](const CommonSpriteMaster& p, bool isRoad) { return isRoad ? p.GetName(isKatakana) : C::WrongName(p, isKatakana); },
                                 [=](const CommonSpriteMaster& p, const std::string& label) { return ReadsItsName(isKatakana, p, label); }});
            }
        works.emplace_back("character_small_maze_1", std::move(tasks));
    }
    return works;
}

// A new fixture is built for each test. Members are made in the order written, so the resources
// and the engine exist before the grid table is loaded, and they are released after it.
class CharacterPictureMazesContent : public ::testing::Test {
protected:
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    std::shared_ptr<WorkGridMaze1PatternMasterTableObject> grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
};

// Goes through works, tasks, grids and draws, and checks each cell with the work's own label and
// question. Empty lists of tasks or grids fail outright, as their loops would otherwise pass
// without checking a thing.
TEST_F(CharacterPictureMazesContent, EveryShippedMazeHasARoadOfRightCellsOnlyAndAWrongPictureOnEveryOtherCell) {
    // The tasks hold pointers into the fixture's grid table, which outlives this loop.
    for (const auto& [workId, tasks] : ShippedPictureMazes(*grids)) {
        ASSERT_FALSE(tasks.empty()) << workId;
        for (const MazeTask& task : tasks) {
            SCOPED_TRACE(task.where);
            ASSERT_FALSE(task.grids.empty());
            for (const Grid* grid : task.grids) {
                // Asked before a draw, since CellPictures can give each cell a picture only if the
                // pools are large enough.
                ASSERT_TRUE(Fills(task.pools, *grid)) << "grid " << grid->PatternId();
                // The pictures are drawn at random: a few draws per grid.
                for (int draw = 0; draw < 3; ++draw) {
                    const Pictures cells = CellPictures(*grid, task.pools);
                    // Started anew for each draw: a picture may return in another draw, but not
                    // twice in one maze.
                    std::set<const CommonSpriteMaster*> seen;
                    for (size_t i = 0; i < cells.size(); ++i) {
                        // The pointer is followed in the next lines, so an empty cell has to stop
                        // the test.
                        ASSERT_NE(cells[i], nullptr) << "cell " << i << " of grid " << grid->PatternId();
                        EXPECT_TRUE(seen.insert(cells[i]).second) << "picture placed twice: " << cells[i]->Name();
                        // Road cells carry their step number and the others zero. In a grid of {1,
                        // 2, 3, 0, 0, 4} the cells at 0, 1, 2 and 5 are road, those at 3 and 4 are
                        // not.
                        const bool isRoad = grid->Grid()[i] > 0;
                        const std::string label = task.label(*cells[i], isRoad);
                        // Comparing the two flags checks both directions: a road cell has to be
                        // right and any other cell wrong. For が, かがみ off the road reads かかみ, so
                        // both sides are false.
                        EXPECT_EQ(task.isRight(*cells[i], label), isRoad) << (isRoad ? "road" : "other") << " cell " << cells[i]->Name() << " reads " << label;
                    }
                }
            }
        }
    }
}

// Runs each work's load check on its shipped rows, then the mission check on the same rows.
// EXPECT_NO_THROW reports a refused table and goes on, so one bad table does not hide the next.
TEST_F(CharacterPictureMazesContent, TheShippedTablesPassTheirLoadChecksAndTenMissionsOfFiveUseThem) {
    const auto capital = Load<WorkCharacterCapitalMaze1Master>("work_character_capital_maze_1");
    EXPECT_NO_THROW(CharacterCapitalMaze1Controller::Validate(*capital, "capital", *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_capital_maze_1", capital->All());
    const auto voiced = Load<TaskRow>("work_character_dakuon_handakuon_maze_1");
    // The pattern table is a temporary that lives until the end of this statement, long enough for
    // the call.
    EXPECT_NO_THROW(CharacterDakuonHandakuonMaze1Controller::Validate(
        *voiced, "voiced", *Load<WorkCharacterDakuonHandakuonMaze1PatternMaster>("work_character_dakuon_handakuon_maze_1_pattern"), *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_dakuon_handakuon_maze_1", voiced->All());
    const auto longVowel = Load<WorkCharacterLongVowelMaze1Master>("work_character_long_vowel_maze_1");
    EXPECT_NO_THROW(CharacterLongVowelMaze1Controller::Validate(*longVowel, "long vowel", *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_long_vowel_maze_1", longVowel->All());
    const auto hole = Load<WorkCharacterNameEmptyMaze1Master>("work_character_name_empty_maze_1");
    EXPECT_NO_THROW(CharacterNameEmptyMaze1Controller::Validate(*hole, "hole", *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_name_empty_maze_1", hole->All());
    // The name-find maze is checked here as well, though it is not among the picture mazes listed
    // above: its cells hold single kana.
    const auto find = Load<WorkCharacterNameFindMaze1Master>("work_character_name_find_maze_1");
    EXPECT_NO_THROW(CharacterNameFindMaze1Controller::Validate(*find, "name-find", *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_name_find_maze_1", find->All());
    const auto sprite = Load<WorkCharacterNameSpriteMaze1Master>("work_character_name_sprite_maze_1");
    EXPECT_NO_THROW(CharacterNameSpriteMaze1Controller::Validate(*sprite, "name-picture", *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_name_sprite_maze_1", sprite->All());
    const auto similar = Load<TaskRow>("work_character_similar_maze_1");
    EXPECT_NO_THROW(CharacterSimilarMaze1Controller::Validate(
        *similar, "look-alike", *Load<WorkCharacterSimilarMaze1PatternMaster>("work_character_similar_maze_1_pattern"), *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_similar_maze_1", similar->All());
    const auto small = Load<TaskRow>("work_character_small_maze_1");
    EXPECT_NO_THROW(CharacterSmallMaze1Controller::Validate(*small, "small", *Load<WorkCharacterSmallMaze1PatternMaster>("work_character_small_maze_1_pattern"), *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_small_maze_1", small->All());
}

// Tries every sample name on every grid of each row. Together the checks make the road the one
// place where the name's kana can be found.
TEST_F(CharacterPictureMazesContent, EveryShippedNameFindMazeSpellsTheSampleOnTheRoadAndNoOtherCellHoldsItsKana) {
    using C = CharacterNameFindMaze1Controller;
    const auto rows8 = Load<WorkCharacterNameFindMaze1Master>("work_character_name_find_maze_1");
    for (const auto& row : *rows8) {
        SCOPED_TRACE("task " + std::to_string(row.TaskId()));
        const bool isKatakana = row.IsKatakana();
        const auto samples = C::Samples(row.NameLength(), isKatakana);
        // Without samples the loops below would have no rounds and the row would pass unchecked.
        ASSERT_FALSE(samples.empty());
        for (const Grid* grid : C::Grids(*grids, row)) {
            for (const CommonSpriteMaster* sample : samples) {
                // The name is split into whole kana, so a step number can pick one; indexing the
                // string itself would give bytes.
                const std::vector<std::string> name = sample->GetNameCharacters(isKatakana);
                const std::vector<std::string> cells = C::CellCharacters(*grid, sample->GetName(isKatakana), isKatakana);
                // Belongs to one maze: kana off the road must differ from each other only within
                // the same grid.
                std::set<std::string> others;
                for (size_t i = 0; i < cells.size(); ++i) {
                    const int number = grid->Grid()[i];
                    if (number > 0) {
                        // Step numbers start at 1 and the list at 0. For くるま, the cell numbered 3
                        // has to show name[2], which is ま.
                        EXPECT_EQ(cells[i], name[static_cast<size_t>(number - 1)]) << sample->Name() << " road cell " << number;
                        // Road cells stay out of the set below, so a name that repeats a kana may
                        // show it twice on the road.
                        continue;
                    }
                    EXPECT_FALSE(cells[i].empty()) << sample->Name() << " cell " << i;
                    // A kana of the name beside the road would offer a second way to spell it.
                    EXPECT_EQ(std::find(name.begin(), name.end(), cells[i]), name.end()) << sample->Name() << " shows " << cells[i] << " off the road";
                    EXPECT_TRUE(others.insert(cells[i]).second) << sample->Name() << " shows " << cells[i] << " twice";
                }
            }
        }
    }
}

TEST(CharacterPictureMazes, TheWrongLabelsFollowEachWorksRule) {
    Platform::Engine engine;
    // The voiced mark is dropped where the name has the kana, and added where it has only the plain one.
    EXPECT_EQ(CharacterDakuonHandakuonMaze1Controller::WrongName("かがみ", "が"), "かかみ");
    EXPECT_EQ(CharacterDakuonHandakuonMaze1Controller::WrongName("かめ", "が"), "がめ");
    // The ring mark is dropped just as the two dots are, so ぱ turns into は and not into ば.
    EXPECT_EQ(CharacterDakuonHandakuonMaze1Controller::WrongName("ぱんだ", "ぱ"), "はんだ");
    // The plain form stays in the script it was given in.
    EXPECT_EQ(CharacterDakuonHandakuonMaze1Controller::BaseCharacter("ガ"), "カ");
    // A kana without a mark has no plain form below it and gives an empty string.
    EXPECT_EQ(CharacterDakuonHandakuonMaze1Controller::BaseCharacter("か"), "");
    // The hole of a road name is at the asked kana's first place.
    const std::string hole = HoleAt("い", 0);
    // Shows that a hole really was cut, since HoleAt returns the text unchanged when the index
    // lies outside it. The checks below build on this mark.
    EXPECT_NE(hole, "い");
    EXPECT_EQ(CharacterNameEmptyMaze1Controller::HiddenName("いるか", "か", true), "いる" + hole);
    // か stands at both ends of かいか, and only the first one is taken out.
    EXPECT_EQ(CharacterNameEmptyMaze1Controller::HiddenName("かいか", "か", true), hole + "いか");
    // Off the road the hole falls anywhere in the name, each place in turn over the draws.
    std::set<std::string> holes;
    // Sixty draws for three places: if each place is equally likely, the chance of missing one is
    // far below one in a billion.
    for (int draw = 0; draw < 60; ++draw) holes.insert(CharacterNameEmptyMaze1Controller::HiddenName("くるま", "か", false));
    // Comparing whole sets shows both that each place came up and that no other text did.
    EXPECT_EQ(holes, (std::set<std::string>{HoleAt("くるま", 0), HoleAt("くるま", 1), HoleAt("くるま", 2)}));
    EXPECT_EQ(HoleAt("くるま", 3), "くるま") << "an index past the name leaves it";
    // A look-alike takes the kana's first place, never the kana itself.
    const WorkCharacterSimilarMaze1PatternMaster similar("さ", {"さ", "き"}, 9);
    // The row lists さ as its own look-alike, and only き is left after the filter.
    EXPECT_EQ(KanaMazeRows::Similars(similar), std::vector<std::string>{"き"});
    // With a single look-alike the result is fixed, even if the choice is made at random.
    EXPECT_EQ(CharacterSimilarMaze1Controller::WrongName("さくら", "さ", {"き"}), "きくら");
    // The capital maze in katakana turns the hiragana name kana by kana.
    const CommonSpriteMaster* dog = CommonSpriteMasterTable::FindByCommonSpriteId("1");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(CharacterCapitalMaze1Controller::Label(*dog, true), Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(dog->Name()));
}

// Finds a picture without a category in the catalogue instead of naming one, then looks for it in
// the road pool, the other pool and the list of named pictures.
TEST(CharacterPictureMazes, TheCapitalMazeAsksPicturesOfNoCategoryTooAndTheOtherMazesDoNot) {
    // The first-kana maze filters by name length alone; the other picture mazes want a category.
    const CommonSpriteMaster* loose = nullptr;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        // Counts kana, not bytes, since one kana takes several bytes in the string.
        const size_t length = Sorvel::StringExtensionMethods::SplitByOneCharacter(picture->Name()).size();
        // The length limits matter: a picture dropped for its length would say nothing about how
        // categories are treated.
        if (picture->IsIndependent() && length >= 2 && length <= 6) {
            loose = picture;
            break;
        }
    }
    // The picture is used through its pointer from here on, so the test ends if none was found.
    ASSERT_NE(loose, nullptr) << "the catalogue has a picture of no category";
    // Asking for the picture's own first kana means it has to turn up in the road pool.
    const CharacterPictureMaze::Pools pools = CharacterCapitalMaze1Controller::PoolsFor(loose->Capital());
    EXPECT_NE(std::find(pools.road.begin(), pools.road.end(), loose), pools.road.end()) << loose->Name();
    // Two kana are tried because the picture may begin with one of them. That one is skipped, and
    // at least one check always remains.
    for (const char* other : {"か", "ぬ"}) {
        if (loose->Capital() == other) continue;
        const CharacterPictureMaze::Pools others = CharacterCapitalMaze1Controller::PoolsFor(other);
        EXPECT_NE(std::find(others.other.begin(), others.other.end(), loose), others.other.end()) << loose->Name() << " off the road of " << other;
    }
    const CharacterPictureMaze::Pictures named = CharacterPictureMaze::Named(false);
    // Here end() is the wanted result: the picture must be absent.
    EXPECT_EQ(std::find(named.begin(), named.end(), loose), named.end()) << loose->Name();
}

TEST(CharacterPictureMazes, OnlyAThreeByTwoGridTakesTheOverrideScale) {
    // Three columns by two rows, six cells, is the one shape that gives back the scale passed in.
    EXPECT_EQ(ScaleFor32(Grid(1, 3, 2, 0, 5, {1, 2, 3, 0, 0, 4}), 1.25f), 1.25f);
    // The width is still three but there are three rows, so no value comes back and the caller has
    // no override to apply.
    EXPECT_FALSE(ScaleFor32(Grid(1, 3, 3, 0, 8, {1, 2, 3, 0, 0, 4, 0, 0, 5}), 1.25f).has_value());
    const CharacterNameFindMaze1Controller findMaze;
    // These scales are whole numbers of 32nds, 35/32 and 29/32, which a float holds exactly, so
    // plain equality is fine.
    EXPECT_EQ(findMaze.ScaleFor(3, 2), 1.09375f);
    EXPECT_EQ(findMaze.ScaleFor(4, 3), 0.90625f);
    // A size without a scale of its own gives an empty optional, not zero or one.
    EXPECT_FALSE(findMaze.ScaleFor(4, 4).has_value());
}

// A refused table names the task and why.
void ExpectRefused(const std::function<void()>& validate, const std::string& why) {
    // Only an InvalidOperationException counts as a refusal. Returning normally is reported as
    // accepted, and any other exception leaves the helper and fails the test.
    try {
        validate();
        ADD_FAILURE() << why << ": accepted";
    } catch (const Platform::InvalidOperationException& e) {
        const std::string message = e.what();
        // Callers have to pass "rows" as the table name and use 9 as the task id, because this
        // text is fixed here.
        EXPECT_NE(message.find("rows task 9"), std::string::npos) << message;
        // The reason is matched as a part of the message, so callers give just its telling words,
        // or the kana followed by a colon.
        EXPECT_NE(message.find(why), std::string::npos) << message;
    }
}

TEST_F(CharacterPictureMazesContent, RowsThatWouldLeaveACellEmptyOrAskForNothingAreRefusedByTask) {
    // The lambdas below capture by reference. That holds because ExpectRefused calls them before
    // it returns.
    const auto& g = *grids;
    using Capital = WorkCharacterCapitalMaze1Master;
    // "ぬ" begins no catalogue name often enough for a road of five.
    ExpectRefused([&] { CharacterCapitalMaze1Controller::Validate(MasterTableObject<Capital>({Capital(9, 3, 3, {}, false, 5)}), "rows", g); },
                  "no capital");
    // か comes first and is expected to pass, so the message must name ぬ. This shows that the check
    // goes through the whole list and not just its first entry.
    ExpectRefused([&] { CharacterCapitalMaze1Controller::Validate(MasterTableObject<Capital>({Capital(9, 3, 3, {"か", "ぬ"}, false, 5)}), "rows", g); },
                  "ぬ: ");
    // The same kana and size as above, but with a count of 3 in place of 5, for which no grid of
    // three by three is stored.
    ExpectRefused([&] { CharacterCapitalMaze1Controller::Validate(MasterTableObject<Capital>({Capital(9, 3, 3, {"か"}, false, 3)}), "rows", g); },
                  "no stored grid");
    using LongVowel = WorkCharacterLongVowelMaze1Master;
    // Here the size itself is the cause: no grid of nine by one is stored.
    ExpectRefused([&] { CharacterLongVowelMaze1Controller::Validate(MasterTableObject<LongVowel>({LongVowel(9, 9, 1, false)}), "rows", g); },
                  "no stored grid");
    using Empty = WorkCharacterNameEmptyMaze1Master;
    // The row is marked as hiragana but asks for a katakana character, so no name in its script
    // could hold it.
    ExpectRefused([&] { CharacterNameEmptyMaze1Controller::Validate(MasterTableObject<Empty>({Empty(9, 3, 3, "ン", false, 5)}), "rows", g); },
                  "not of the task's script");
    using Find = WorkCharacterNameFindMaze1Master;
    // The road is as long as the name, so a name of two kana needs a grid of three by three with a
    // road of two, and there is none.
    ExpectRefused([&] { CharacterNameFindMaze1Controller::Validate(MasterTableObject<Find>({Find(9, 3, 3, 2, false)}), "rows", g); },
                  "with a road of 2");
    using Sprite = WorkCharacterNameSpriteMaze1Master;
    // 25 cells and fewer names of six kana than that in the catalogue.
    ExpectRefused([&] { CharacterNameSpriteMaze1Controller::Validate(MasterTableObject<Sprite>({Sprite(9, 5, 5, 6, false)}), "rows", g); },
                  "cannot fill");
    // Holds rows for が and ぢ only. Asking for ば therefore fails at the lookup, while ぢ is found
    // and gets as far as the count of its pictures.
    const MasterTableObject<WorkCharacterDakuonHandakuonMaze1PatternMaster> voiced({WorkCharacterDakuonHandakuonMaze1PatternMaster("が", 14),
                                                                                   WorkCharacterDakuonHandakuonMaze1PatternMaster("ぢ", 9)});
    ExpectRefused([&] { CharacterDakuonHandakuonMaze1Controller::Validate(MasterTableObject<TaskRow>({TaskRow(9, 3, 3, {"ば"})}), "rows", voiced, g); },
                  "no character row for ば");
    // No name holds "ぢ" nor enough "ち" to pair with it.
    ExpectRefused([&] { CharacterDakuonHandakuonMaze1Controller::Validate(MasterTableObject<TaskRow>({TaskRow(9, 3, 3, {"ぢ"})}), "rows", voiced, g); },
                  "ぢ: ");
    // か is listed only as its own look-alike. Similars takes it out, and nothing is left to build
    // a wrong name from.
    const MasterTableObject<WorkCharacterSimilarMaze1PatternMaster> similar({WorkCharacterSimilarMaze1PatternMaster("か", {"か"}, 27)});
    ExpectRefused([&] { CharacterSimilarMaze1Controller::Validate(MasterTableObject<TaskRow>({TaskRow(9, 3, 3, {"か"})}), "rows", similar, g); },
                  "か has no look-alike");
    // Only ょ has a row, paired with its full-size よ. ゃ is thus refused for want of a row, and ょ
    // for want of pictures.
    const MasterTableObject<WorkCharacterSmallMaze1PatternMaster> small({WorkCharacterSmallMaze1PatternMaster("ょ", "よ", 9, false)});
    ExpectRefused([&] { CharacterSmallMaze1Controller::Validate(MasterTableObject<TaskRow>({TaskRow(9, 3, 3, {"ゃ"})}), "rows", small, g); },
                  "no character row for ゃ");
    // Only a few names hold "ょ" or "よ": not a grid of nine.
    ExpectRefused([&] { CharacterSmallMaze1Controller::Validate(MasterTableObject<TaskRow>({TaskRow(9, 3, 3, {"ょ"})}), "rows", small, g); },
                  "ょ: ");
}

}  // namespace
}  // namespace MyProject
