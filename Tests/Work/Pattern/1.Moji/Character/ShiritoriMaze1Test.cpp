// The word-chain maze: the road reads the pattern's chain from the start, no other cell's word chains
// with a word beside it, a grid that cannot be filled is drawn again only a bounded number of times,
// rows that cannot make a maze are refused naming the row, and every shipped task builds.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/1.Moji/Character/WordMazeBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Pattern/1.Moji/Character/ShiritoriMaze/ShiritoriMaze1/ShiritoriMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = ShiritoriMaze1Controller;
using Pictures = Controller::Pictures;
using Pattern = WorkShiritoriMaze1PatternMaster;

// Splits by character and not by byte, since a kana takes several bytes in UTF-8: かめ gives か here
// and め in Last. The name must not be empty, because front() and back() need an element.
std::string First(const std::string& name) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(name).front(); }
std::string Last(const std::string& name) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(name).back(); }

// Pictures made from names alone, in one list that keeps them alive.
struct Catalogue {
    explicit Catalogue(const std::vector<std::string>& names) {
        // Room for all rows is set aside first, and the pointers are taken only after the last row
        // is in. Growing the vector later would move the rows and leave the pointers dangling.
        rows.reserve(names.size());
        for (const std::string& name : names) {
            // Read before the row is added, so ids run from "1" upward in the order of the names.
            const std::string id = std::to_string(rows.size() + 1);
            rows.emplace_back(id, id, name, "", "", "", "", 1, std::vector<int>{}, true, false, false, "", "common_sprite", Platform::Color(), false);
        }
        for (const CommonSpriteMaster& row : rows) pictures.push_back(&row);
    }
    // Moving a catalogue keeps the pointers valid, because the vector's buffer moves along with
    // it. A copy would still point into the rows of the catalogue it came from, so pass it by
    // reference or pointer.
    std::vector<CommonSpriteMaster> rows;
    Pictures pictures;
};

// A chain of six and other words, some ending in "ー" or a small kana, one too long for a cell.
const std::vector<std::string> kChain{"りす", "すいか", "かめ", "めだか", "かさ", "さる"};
// ぴーまんさん has six characters, one more than a cell takes, so only ten of these eleven words can be
// candidates.
const std::vector<std::string> kOthers{"いぬ", "くま", "たこ", "ゆき", "にじ", "てつ", "ぱとかー", "あひる", "きしゃ", "やま", "ぴーまんさん"};

Catalogue FixtureCatalogue() {
    std::vector<std::string> names = kChain;
    names.insert(names.end(), kOthers.begin(), kOthers.end());
    return Catalogue(names);
}

// Checks one filled maze against the rules the child relies on.
void ExpectMazeFollowsTheRules(const NumberMaze1::GridMazeData& grid, const Pictures& cells, const std::vector<std::string>& chain) {
    // The checks below index cells by grid position. A failed ASSERT leaves only this function, so
    // a caller's loop goes on with its next maze.
    ASSERT_EQ(cells.size(), static_cast<size_t>(grid.CellCount()));
    for (int i = 0; i < grid.CellCount(); ++i) {
        // The grid holds 0 off the road and 1, 2, 3 and so on along it, from the start.
        const int k = grid.Grid()[static_cast<size_t>(i)];
        ASSERT_NE(cells[static_cast<size_t>(i)], nullptr) << "cell " << i;
        const std::string& name = cells[static_cast<size_t>(i)]->Name();
        if (k > 0) {
            // Road numbers begin at 1 and the chain at 0, so road cell 3 must show chain[2], かめ in
            // the fixture. The chain must be at least as long as the road, since nothing here
            // checks the index.
            EXPECT_EQ(name, chain[static_cast<size_t>(k - 1)]) << "road cell " << k;
            continue;
        }
        // This covers the whole chain, even words that a short road never reaches, so a child
        // cannot take a later chain word beside the road for part of it.
        EXPECT_EQ(std::find(chain.begin(), chain.end(), name), chain.end()) << name << " is a word of the chain";
        EXPECT_LT(Sorvel::StringExtensionMethods::SplitByOneCharacter(name).size(), 6u) << name;
        // Cells are stored row by row: in a grid three wide, cell 4 is at x = 1, y = 1.
        const int x = i % grid.Column(), y = i / grid.Column();
        for (auto [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
            // Without this, the left neighbour of a row's first cell would come out as the last
            // cell of the row above.
            if (nx < 0 || ny < 0 || nx >= grid.Column() || ny >= grid.Row()) continue;
            const std::string& neighbour = cells[static_cast<size_t>(nx + ny * grid.Column())]->Name();
            // Both directions are tested, because the child may walk either way between two cells.
            // The neighbour may be on the road or off it. Links within the road are not tested
            // here, since road cells were skipped above.
            EXPECT_NE(Last(name), First(neighbour)) << name << " chains into " << neighbour << " beside it";
            EXPECT_NE(First(name), Last(neighbour)) << neighbour << " chains into " << name << " beside it";
        }
    }
}

TEST(ShiritoriMaze1, TheRoadReadsTheChainFromTheStartAndNoOtherWordChainsWithOneBesideIt) {
    const Catalogue catalogue = FixtureCatalogue();
    // The result must keep the order of the names given, as road cell k is later compared with the
    // k-th name.
    const Pictures chain = Controller::FindAllByName(catalogue.pictures, kChain);
    const Pictures candidates = Controller::OtherCandidates(catalogue.pictures, chain);
    EXPECT_EQ(candidates.size(), kOthers.size() - 1) << "the chain's words and the six-kana name are no candidates";
    // Three columns by two rows make six cells, so the six-word chain is long enough even for a
    // road through all of them.
    const Pattern pattern(1, 3, 2, kChain);
    std::set<int> lengths;
    std::set<std::pair<int, int>> ends;
    for (int seed = 0; seed < 40; ++seed) {
        // A fixed seed for each round lets a failing maze be drawn again.
        Sorvel::RandomUtils::InitState(seed);
        const Controller::Maze maze = Controller::DrawMaze(pattern, chain, candidates);
        ExpectMazeFollowsTheRules(maze.grid, maze.cells, kChain);
        lengths.insert(maze.grid.MaxNumber());
        ends.insert({maze.grid.FirstRow(), maze.grid.LastRow()});
    }
    // A generator that laid one fixed road would keep the word rules at each seed. Only more than
    // one length, and more than one pair of start and end rows, shows that the road varies.
    EXPECT_GT(lengths.size(), 1u) << "every task lays a new road";
    EXPECT_GT(ends.size(), 1u);
}

TEST(ShiritoriMaze1, ALongVowelOrSmallKanaAtTheEndBlocksOnlyWordsBeginningWithExactlyIt) {
    // A 2 x 2 grid whose road runs straight along the top: "ぱとかー" then "きしゃ", each with one cell below.
    const Catalogue catalogue({"ぱとかー", "きしゃ", "あひる", "やま", "ーる", "ゃく", "らっぱ"});
    const std::vector<std::string> road{"ぱとかー", "きしゃ"};
    const Pictures chain = Controller::FindAllByName(catalogue.pictures, road);
    // The candidates are picked by name and not through OtherCandidates, so exactly these five
    // words compete for the two lower cells.
    const Pictures candidates = Controller::FindAllByName(catalogue.pictures, {"あひる", "やま", "ーる", "ゃく", "らっぱ"});
    std::set<std::string> belowTheLongVowel, belowTheSmallKana;
    for (int seed = 0; seed < 60; ++seed) {
        Sorvel::RandomUtils::InitState(seed);
        const NumberMaze1::GridMazeData grid(1, 1, 2, 2, 0, 1);
        // The road can also go round through the lower cells. Only the straight one of two cells
        // suits the two-word chain, so other draws are passed over.
        if (grid.MaxNumber() != 2) continue;
        const std::optional<Pictures> cells = Controller::CellPictures(grid, chain, candidates);
        ASSERT_TRUE(cells.has_value());
        ExpectMazeFollowsTheRules(grid, *cells, road);
        // In a grid two wide, index 2 lies below index 0, and index 3 below index 1.
        belowTheLongVowel.insert((*cells)[2]->Name());
        belowTheSmallKana.insert((*cells)[3]->Name());
    }
    // The vowel before ー in ぱとかー is あ, so treating ー as that vowel would shut あひる out. Finding it
    // here also proves that some seeds gave the straight road, as the set would otherwise be
    // empty.
    EXPECT_TRUE(belowTheLongVowel.count("あひる")) << "ー is compared as it is, not as the vowel before it";
    EXPECT_FALSE(belowTheLongVowel.count("ーる"));
    // The link would run upward: らっぱ ends in ぱ, and ぱとかー begins with it.
    EXPECT_FALSE(belowTheLongVowel.count("らっぱ")) << "it would lead into ぱとかー";
    EXPECT_TRUE(belowTheSmallKana.count("やま")) << "ゃ is compared as it is, not as や";
    // きしゃ ends in ゃ, and ゃく begins with exactly that character, so this pair is a real link and
    // must stay out.
    EXPECT_FALSE(belowTheSmallKana.count("ゃく"));
}

TEST(ShiritoriMaze1, AMazeThatCannotBeFilledEndsWithADataErrorNamingItsPattern) {
    // Every word begins and ends with "あ": no other cell may stand beside any word, so only a road
    // through every cell can be filled. The task's one grid decides: a road through every cell is built,
    // any other ends the setup, with no second grid drawn in its place.
    const Catalogue catalogue({"あいあ", "あうあ"});
    // One picture repeated 24 times is enough for a road through each cell of the larger 6 x 4
    // grid, so the length of the chain is never the reason for a refusal in the loop.
    const Pictures chain(24, catalogue.pictures[0]);
    const Pictures others{catalogue.pictures[1]};
    // Checks that the message names both the pattern and the reason. The id is passed in because
    // the last case uses another pattern.
    auto expectNamed = [](const Platform::InvalidDataException& e, int patternId, const std::string& why) {
        const std::string message = e.what();
        EXPECT_NE(message.find("word-chain pattern " + std::to_string(patternId)), std::string::npos) << message;
        EXPECT_NE(message.find(why), std::string::npos) << message;
    };
    // Two generators are seeded together, so that the trial grid and the one DrawMaze lays start
    // from the same random state whichever of them is used.
    auto seed = [](uint64_t s) {
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(s);
        Sorvel::RandomUtils::InitState(static_cast<int>(s));
    };
    for (const auto& [column, row] : {std::pair{3, 2}, std::pair{6, 4}}) {
        SCOPED_TRACE(std::to_string(column) + " x " + std::to_string(row));
        // The names may stay empty, because DrawMaze is given its chain separately. Only the id
        // and the size matter here.
        const WorkShiritoriMaze1PatternMaster pattern = Pattern(7, column, row, {});
        int built = 0, refused = 0;
        for (uint64_t s = 1; s <= 40; ++s) {
            seed(s);
            // Draws the grid for this seed in advance to learn whether its road fills it, which
            // decides what DrawMaze must do: build if it does, refuse if not.
            const bool fullRoad = [&] {
                const NumberMaze1::GridMazeData first = NumberMaze1::GridMazeData::Create(pattern);
                return first.MaxNumber() == first.CellCount();
            }();
            // The trial draw used up random numbers. Without seeding again, DrawMaze would lay a
            // different grid and the prediction would mean nothing.
            seed(s);
            try {
                const Controller::Maze maze = Controller::DrawMaze(pattern, chain, others);
                ++built;
                // If DrawMaze tried a second grid after a failed first one, a maze could appear
                // where the first grid left cells off its road, and this would catch it.
                EXPECT_TRUE(fullRoad) << "seed " << s << ": the first grid left cells off its road, yet a maze was built";
                EXPECT_EQ(maze.grid.MaxNumber(), maze.grid.CellCount());
            } catch (const Platform::InvalidDataException& e) {
                ++refused;
                // The opposite error: a grid whose road fills it has no other cells to find words
                // for, so it must not be refused.
                EXPECT_FALSE(fullRoad) << "seed " << s;
                expectNamed(e, 7, "no word for a cell off the road");
            }
        }
        // Both sizes must be refused at least once, or the error message would go unchecked.
        EXPECT_GT(refused, 0);
        // Only the small grid must also succeed. A road through all 24 cells is not demanded of
        // the larger one within 40 seeds.
        if (column == 3) {
            EXPECT_GT(built, 0) << "a 3 x 2 road runs through every cell now and then";
        }
    }

    // A chain shorter than a road can be is refused before any grid is drawn.
    try {
        // A 6 x 4 grid can have a road of up to 24 cells, and six words cannot cover that. The
        // refusal depends on the size alone, so no seed is set.
        Controller::DrawMaze(Pattern(8, 6, 4, {}), Pictures(chain.begin(), chain.begin() + 6), others);
        ADD_FAILURE() << "a six-word chain was laid on a 6 x 4 grid";
    } catch (const Platform::InvalidDataException& e) {
        expectNamed(e, 8, "6 words for a road through up to 24 cells");
    }
}

TEST(ShiritoriMaze1, RowsThatCannotMakeAMazeAreRefusedNamingTheRow) {
    const Catalogue catalogue = FixtureCatalogue();
    const std::vector<WorkTaskPatternMaster> oneTask{WorkTaskPatternMaster(1, {1})};
    // The base case must pass first. Each case below changes one part of it, and its refusal would
    // prove nothing if the base were refused too.
    ASSERT_NO_THROW(Controller::Validate(Controller::TaskTable(oneTask), "chains", Controller::PatternTable({Pattern(1, 3, 2, kChain)}),
                                         catalogue.pictures));
    // Two other pictures that chain with each other: four neighbours can shut both out.
    const Catalogue few({"りす", "すいか", "かめ", "めだか", "かさ", "さる", "いぬ", "ぬい"});
    // いぬ beside ぬい is shut out both ways, yet once: the worst four neighbours shut two of these four.
    const Catalogue justEnough({"りす", "すいか", "かめ", "めだか", "かさ", "さる", "いぬ", "ぬい", "たこ", "やま"});
    EXPECT_NO_THROW(Controller::Validate(Controller::TaskTable(oneTask), "chains", Controller::PatternTable({Pattern(1, 3, 2, kChain)}),
                                         justEnough.pictures));

    // Points to its catalogue instead of holding one, since a copied catalogue would point into
    // another's rows. The catalogues are locals that outlive the cases.
    struct Case {
        std::vector<WorkTaskPatternMaster> tasks;
        Pattern pattern;
        const Catalogue* pictures;
        // Says whom the message must blame: the task when its list of patterns is unusable,
        // otherwise the pattern.
        const char* where;
        const char* why;
    };
    // Each case is valid except for one thing. るびい follows さる correctly, so only its missing
    // picture can be refused. In the reordered chain the first break is at かめ, which ends in め
    // while さる begins with さ. A 3 by 3 grid has nine cells for six words.
    const std::vector<Case> cases{
        {{WorkTaskPatternMaster(4, {})}, Pattern(1, 3, 2, kChain), &catalogue, "chains task 4:", "no pattern to draw"},
        {{WorkTaskPatternMaster(5, {1, 2})}, Pattern(1, 3, 2, kChain), &catalogue, "chains task 5:", "no pattern 2"},
        {oneTask, Pattern(1, 1, 2, kChain), &catalogue, "chains word-chain pattern 1:", "under 2 by 1"},
        {oneTask, Pattern(1, 3, 3, kChain), &catalogue, "chains word-chain pattern 1:", "6 words for 9 cells"},
        {oneTask, Pattern(1, 3, 2, {"りす", "すいか", "かめ", "めだか", "かさ", "さる", "るびい"}), &catalogue, "chains word-chain pattern 1:",
         "no picture named るびい"},
        {oneTask, Pattern(1, 3, 2, {"りす", "すいか", "かめ", "さる", "かさ", "めだか"}), &catalogue, "chains word-chain pattern 1:",
         "かめ does not chain to さる"},
        {oneTask, Pattern(1, 3, 2, kChain), &few, "chains word-chain pattern 1:", "2 other pictures"},
    };
    for (const Case& c : cases) {
        try {
            // The label "chains" opens each message, followed by the task or the pattern that the
            // case names.
            Controller::Validate(Controller::TaskTable(c.tasks), "chains", Controller::PatternTable({c.pattern}), c.pictures->pictures);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidDataException& e) {
            const std::string message = e.what();
            // Place and reason are both required, so a row refused for some other reason does not
            // pass as the expected one.
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

class ShiritoriMaze1Screen : public WordMazeTest::Board<Controller> {
protected:
    ShiritoriMaze1Screen() : Board("shiritori_maze_1_1", "shiritori_maze_1") {}
};

TEST_F(ShiritoriMaze1Screen, OnlyAThreeByTwoGridTakesTheOverrideScale) {
    // Task ids run through the missions in fives: mission 1 begins at task 1, and mission 7 at 6 x
    // 5 + 1 = 31, which is opened further down.
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    EXPECT_EQ(b.host.title.text, row.Title({}).text);
    EXPECT_EQ(AdditionCoreTest::Shown<ShiritoriMaze1::MazeCell>(b.root).size(), 6u) << "mission 1 is 3 x 2";
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, work->m_overrideScale);
    // The first task's tree is destroyed and the engine steps once before the next is opened, so
    // the six old cells are not counted with the twelve new ones.
    Platform::DestroyImmediate(b.root);
    b.engine.Step();
    Open(7, 31);
    EXPECT_EQ(AdditionCoreTest::Shown<ShiritoriMaze1::MazeCell>(b.root).size(), 12u) << "mission 7 is 4 x 3";
    // A grid with three rows gets no override, so the scale set by the maze core must remain.
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, 0.5f) << "the core's scale for three rows";
}

TEST_F(ShiritoriMaze1Screen, TheCursorEnteringACellAfterThePlayInTurnsItsNameRed) {
    Open(1, 1);
    // Has to come before the entry, because the cell's reaction is tested for the time after the
    // play-in.
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    const auto cells = AdditionCoreTest::Shown<ShiritoriMaze1::MazeCell>(b.root);
    // Stops an empty board here, before front() is called on it.
    ASSERT_FALSE(cells.empty());
    EXPECT_NE(cells.front()->m_nameText->text(), "");
    WordMazeTest::ExpectEntryTurnsWordRed(*cells.front());
}

TEST(ShiritoriMaze1Content, EveryShippedTaskBuildsRoadsOfItsChainAndFillsEveryOtherCell) {
    AdditionCoreTest::Board b;
    const auto tasks = WorkTaskPatternMaster::LoadTableObject("Master/work_shiritori_maze_1");
    const auto patterns = WorkShiritoriMaze1PatternMaster::LoadTableObject("Master/work_shiritori_maze_1_pattern");
    const Pictures& pictures = CommonSpriteMasterTable::DistinctAll();
    // An assertion, not an expectation: the lookups and draws below count on patterns that exist
    // and on chains with a picture for each name.
    ASSERT_NO_THROW(Controller::Validate(*tasks, "work_shiritori_maze_1", *patterns, pictures));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("shiritori_maze_1", tasks->All());
    for (const WorkTaskPatternMaster& task : *tasks) {
        for (int id : task.PatternIds()) {
            const Pattern* pattern = nullptr;
            // The pointer leads into the loaded table, which lives until the test ends.
            for (const Pattern& p : *patterns)
                if (p.PatternId() == id) pattern = &p;
            ASSERT_NE(pattern, nullptr);
            const Pictures chain = Controller::FindAllByName(pictures, pattern->Names());
            // Worked out once for each pattern, as the chain and the words left over depend on the
            // pattern and not on the grid drawn.
            const Pictures candidates = Controller::OtherCandidates(pictures, chain);
            // No seed is set in this loop, so the draws go on from one random state and may lay
            // different roads. A draw that cannot be filled throws, which fails the test.
            for (int draw = 0; draw < 3; ++draw) {
                SCOPED_TRACE("task " + std::to_string(task.TaskId()) + " pattern " + std::to_string(id));
                const Controller::Maze maze = Controller::DrawMaze(*pattern, chain, candidates);
                ExpectMazeFollowsTheRules(maze.grid, maze.cells, pattern->Names());
            }
        }
    }
}

}  // namespace
}  // namespace MyProject
