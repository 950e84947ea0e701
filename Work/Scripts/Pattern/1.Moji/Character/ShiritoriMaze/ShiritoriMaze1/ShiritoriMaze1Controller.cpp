/*
 * Fills a grid maze with word pictures so that the road forms a word chain and the cells off it do
 * not chain with their neighbours. SetupAsync draws a pattern, turns its names into pictures, lets
 * DrawMaze create the grid and choose a picture per cell, then clones the cells, loads the sprites
 * and hands the cells to the core controller. Cells, pictures and sprites share the grid's index.
 * Validate is the check on the tables: it shows by counting that a cell off the road will find a
 * word, which is why CellPictures makes a single attempt.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/ShiritoriMaze/ShiritoriMaze1/ShiritoriMaze1Controller.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Character/WordMazeCommon/WordMazeTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ShiritoriMaze1::MazeCell, ShiritoriMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(ShiritoriMaze1Controller, ShiritoriMaze1Controller);

namespace ShiritoriMaze1 {

void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const CommonSpriteMaster* commonSpriteMaster,
                     std::shared_ptr<Platform::Sprite> sprite) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_commonSpriteMaster = commonSpriteMaster;
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_nameText->SetText(commonSpriteMaster ? commonSpriteMaster->Name() : std::string());
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    SetColorComponentExtensionMethods::MarkAsRed2(m_nameText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    // A cell hit before Setup, or set up without a picture, still gets the colour and the sprite
    // effect but has no word to speak.
    if (m_workVoicePlayer && m_commonSpriteMaster)
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_nameText.Get(), m_workVoicePlayer.get(), *m_commonSpriteMaster, std::nullopt, true);
}

}  // namespace ShiritoriMaze1

namespace {

using Pictures = ShiritoriMaze1Controller::Pictures;
// Cells touch at their sides, not their corners, in step with the four positions that CellPictures
// looks at.
constexpr int kMaxNeighbours = 4;

// A name's first and last kana, split once: a maze compares them for every pair of pictures.
struct Ends {
    std::string first, last;
};
Ends EndsOf(const CommonSpriteMaster& picture) {
    const std::vector<std::string> kana = Sorvel::StringExtensionMethods::SplitByOneCharacter(picture.Name());
    // A name of one kana has the same kana at both ends, since front and back are then the same
    // element.
    return kana.empty() ? Ends{} : Ends{kana.front(), kana.back()};
}
std::vector<Ends> EndsOf(const Pictures& pictures) {
    std::vector<Ends> ends;
    ends.reserve(pictures.size());
    for (const CommonSpriteMaster* p : pictures) ends.push_back(EndsOf(*p));
    return ends;
}

// Whether `candidate` may stand beside `neighbour`: neither word would follow the other.
bool Unchained(const Ends& candidate, const Ends& neighbour) { return candidate.last != neighbour.first && candidate.first != neighbour.last; }

// How many of the candidates a neighbour shuts out, counted by kana instead of candidate by candidate.
class ShutCounts {
public:
    explicit ShutCounts(const std::vector<Ends>& candidates) {
        for (const Ends& c : candidates) {
            ++m_byFirst[c.first];
            ++m_byLast[c.last];
            // The pair is counted as well because a candidate that chains with a neighbour on both
            // sides sits in both single counts, and Of has to take it off once.
            ++m_byBoth[{c.first, c.last}];
        }
    }
    // Those ending with the neighbour's first kana, those beginning with its last, less those that do both.
    size_t Of(const Ends& neighbour) const {
        // For the neighbour "neko" and the candidates "koma", "kone" and "fune": two end with
        // "ne", two begin with "ko", and "kone" does both, so 2 + 2 - 1 = 3 are shut out.
        return Count(m_byLast, neighbour.first) + Count(m_byFirst, neighbour.last) - Count(m_byBoth, std::pair{neighbour.last, neighbour.first});
    }

private:
    template <class Map, class Key>
    static size_t Count(const Map& map, const Key& key) {
        // find leaves the map unchanged, and a kana that no candidate has counts as 0.
        const auto at = map.find(key);
        return at == map.end() ? 0 : at->second;
    }
    std::map<std::string, size_t> m_byFirst, m_byLast;
    std::map<std::pair<std::string, std::string>, size_t> m_byBoth;
};

std::string PatternName(const WorkShiritoriMaze1PatternMaster& pattern) { return "word-chain pattern " + std::to_string(pattern.PatternId()); }

}  // namespace

// Gives one entry per name, in order, with null for a name not found, so positions still match the
// road's numbers. If two pictures share a name, the first is taken.
Pictures ShiritoriMaze1Controller::FindAllByName(const Pictures& pictures, const std::vector<std::string>& names) {
    Pictures out;
    out.reserve(names.size());
    for (const std::string& name : names) {
        const auto at = std::find_if(pictures.begin(), pictures.end(), [&](const CommonSpriteMaster* p) { return p->Name() == name; });
        out.push_back(at == pictures.end() ? nullptr : *at);
    }
    return out;
}

Pictures ShiritoriMaze1Controller::OtherCandidates(const Pictures& pictures, const Pictures& chain) {
    Pictures out;
    for (const CommonSpriteMaster* p : pictures) {
        // The limit itself is shut out: a name of exactly kMaxOtherNameLength characters is
        // already too long.
        if (static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(p->Name()).size()) >= kMaxOtherNameLength) continue;
        // Compared by address, so the chain must have been looked up in the same set of picture
        // records.
        if (std::find(chain.begin(), chain.end(), p) != chain.end()) continue;
        out.push_back(p);
    }
    return out;
}

// Works in two passes, the road first and then the other cells in index order. A cell off the road
// is thus checked against all its road neighbours and against the off-road ones already filled.
// Returns nullopt when no candidate fits a cell, and throws when the chain lacks a picture the
// road needs.
std::optional<Pictures> ShiritoriMaze1Controller::CellPictures(const NumberMaze1::GridMazeData& grid, const Pictures& chain, const Pictures& candidates) {
    const std::vector<Ends> candidateEnds = EndsOf(candidates);
    Pictures cells(static_cast<size_t>(grid.CellCount()), nullptr);
    for (int i = 0; i < grid.CellCount(); ++i) {
        const int k = grid.Grid()[static_cast<size_t>(i)];
        // 0 marks a cell off the road. Road cells count from 1, so the cell numbered 3 takes
        // chain[2].
        if (k == 0) continue;
        if (k > static_cast<int>(chain.size()) || !chain[static_cast<size_t>(k - 1)])
            throw Platform::InvalidDataException("word chain: no picture for road cell " + std::to_string(k));
        cells[static_cast<size_t>(i)] = chain[static_cast<size_t>(k - 1)];
    }
    for (int i = 0; i < grid.CellCount(); ++i) {
        if (grid.Grid()[static_cast<size_t>(i)] != 0) continue;
        const NumberMaze1::GridMazeData::Point at = grid.GetPoint(i);
        std::vector<Ends> neighbours;
        for (auto [x, y] : {std::pair{at.x - 1, at.y}, std::pair{at.x + 1, at.y}, std::pair{at.x, at.y - 1}, std::pair{at.x, at.y + 1}}) {
            // Cells at the edge have fewer neighbours: in a grid of 3 columns and 2 rows, (0, 0)
            // keeps just (1, 0) and (0, 1).
            if (x < 0 || y < 0 || x >= grid.Column() || y >= grid.Row()) continue;
            // Later cells are checked against this one when their turn comes.
            if (const CommonSpriteMaster* n = cells[static_cast<size_t>(grid.GetIndex({x, y}))]) neighbours.push_back(EndsOf(*n));
        }
        Pictures kept;
        // A candidate must suit all the neighbours at once. With no filled neighbour all_of is
        // true, and the whole list is kept.
        for (size_t c = 0; c < candidates.size(); ++c)
            if (std::all_of(neighbours.begin(), neighbours.end(), [&](const Ends& n) { return Unchained(candidateEnds[c], n); }))
                kept.push_back(candidates[c]);
        if (kept.empty()) return std::nullopt;
        // The pick stays among the candidates, so the same picture may turn up in several cells
        // off the road.
        cells[static_cast<size_t>(i)] = Sorvel::EnumerableExtensionMethods::ElementAtRandom(kept);
    }
    return cells;
}

ShiritoriMaze1Controller::Maze ShiritoriMaze1Controller::DrawMaze(const WorkShiritoriMaze1PatternMaster& pattern, const Pictures& chain,
                                                                  const Pictures& candidates) {
    // Checked before the grid exists, when the road's length is still unknown, so the chain must
    // cover the longest case of one word per cell: 3 by 2 asks for 6 words even if the road turns
    // out shorter.
    if (static_cast<int>(chain.size()) < pattern.Column() * pattern.Row())
        throw Platform::InvalidDataException(PatternName(pattern) + ": " + std::to_string(chain.size()) + " words for a road through up to " +
                                             std::to_string(pattern.Column() * pattern.Row()) + " cells");
    // One grid per task: a cell off the road that no word fits is a fault of the rows (the load check
    // keeps the shipped ones out), never a reason to draw another road.
    NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(pattern);
    std::optional<Pictures> cells = CellPictures(grid, chain, candidates);
    if (!cells) throw Platform::InvalidDataException(PatternName(pattern) + ": no word for a cell off the road");
    return Maze{std::move(grid), std::move(*cells)};
}

// Checks the tasks first, then each pattern in the table, whether a task lists it or not, and
// throws at the first fault. Within a pattern the order matters: the chain test needs pictures
// that were found, and the count at the end needs a complete chain to leave out.
void ShiritoriMaze1Controller::Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const Pictures& pictures) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidDataException(where + "no pattern to draw");
        for (int id : task.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id))
                throw Platform::InvalidDataException(where + "no pattern " + std::to_string(id));
    }
    for (const WorkShiritoriMaze1PatternMaster& pattern : patterns) {
        const std::string where = tableName + " " + PatternName(pattern) + ": ";
        if (pattern.Column() < 2 || pattern.Row() < 1) throw Platform::InvalidDataException(where + "a grid under 2 by 1");
        const std::vector<std::string>& names = pattern.Names();
        if (static_cast<int>(names.size()) < pattern.Column() * pattern.Row())
            throw Platform::InvalidDataException(where + std::to_string(names.size()) + " words for " + std::to_string(pattern.Column() * pattern.Row()) + " cells");
        const Pictures chain = FindAllByName(pictures, names);
        for (size_t i = 0; i < names.size(); ++i) {
            if (!chain[i]) throw Platform::InvalidDataException(where + "no picture named " + names[i]);
            // chain[i - 1] cannot be null here, because the previous turn of the loop has checked
            // it.
            if (i > 0 && EndsOf(*chain[i - 1]).last != EndsOf(*chain[i]).first)
                throw Platform::InvalidDataException(where + names[i - 1] + " does not chain to " + names[i]);
        }
        // Each neighbour shuts out the candidates that would chain with it; with more candidates than the
        // four neighbours that shut out most can take, every other cell of every grid finds one.
        const Pictures candidates = OtherCandidates(pictures, chain);
        const std::vector<Ends> candidateEnds = EndsOf(candidates);
        const ShutCounts counts(candidateEnds);
        std::vector<size_t> shut;
        for (const Ends& n : EndsOf(chain)) shut.push_back(counts.Of(n));
        // Candidates count as possible neighbours too, since two cells off the road can lie side
        // by side.
        for (const Ends& n : candidateEnds) shut.push_back(counts.Of(n));
        std::sort(shut.begin(), shut.end(), std::greater<>());
        size_t worst = 0;
        // With counts sorted as 9, 7, 5, 5, 2 the worst case is 9 + 7 + 5 + 5 = 26. A word shut
        // out by two neighbours is counted twice, so the sum may be too high but never too low.
        for (size_t i = 0; i < shut.size() && i < static_cast<size_t>(kMaxNeighbours); ++i) worst += shut[i];
        // Equality fails as well: with 26 candidates and 26 shut out none might be left, while 27
        // leave at least one.
        if (candidates.size() <= worst)
            throw Platform::InvalidDataException(where + std::to_string(candidates.size()) + " other pictures, of which four neighbours may shut out " +
                                                 std::to_string(worst));
    }
}

void ShiritoriMaze1Controller::SetTables(std::shared_ptr<const TaskTable> tasks, std::shared_ptr<const PatternTable> patterns) {
    // Runs before the members change, so a throw leaves the earlier tables in place. Both pointers
    // are dereferenced here and must not be null.
    Validate(*tasks, "the given task table", *patterns, CommonSpriteMasterTable::DistinctAll());
    m_tasks = std::move(tasks);
    m_patterns = std::move(patterns);
}

Platform::Task<> ShiritoriMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const auto [tasks, patterns] = WordMazeTask::Tables(m_tasks, m_patterns, setupData, [&](const TaskTable& taskRows, const PatternTable& patternRows) {
        Validate(taskRows, WordMazeTask::TableName(setupData, "tasks"), patternRows, CommonSpriteMasterTable::DistinctAll());
    });
    // The pattern is held by address and read again after the sprites have loaded, so its row must
    // stay alive across that await.
    const WorkShiritoriMaze1PatternMaster* pattern = &WordMazeTask::DrawPattern(*tasks, *patterns, setupData);

    const Pictures& pictures = CommonSpriteMasterTable::DistinctAll();
    const Pictures chain = FindAllByName(pictures, pattern->Names());
    // A local of the coroutine, so the grid and the chosen pictures remain valid across the awaits
    // below.
    const Maze maze = DrawMaze(*pattern, chain, OtherCandidates(pictures, chain));

    std::vector<ShiritoriMaze1::MazeCell*> cells =
        GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), maze.grid, *m_coreController.Get());
    // Built in cell order, repeated pictures included, because the loop below pairs sprites[i]
    // with cells[i].
    std::vector<const ILoadableSprite*> loadables(maze.cells.begin(), maze.cells.end());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadables), this);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(workVoicePlayer, maze.cells[i], sprites[i]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
    setupData.SetRowTitle({});

    // The override is for 3 columns by 2 rows alone; every other size, 2 by 3 among them, passes
    // nullopt.
    const std::optional<float> scale = pattern->Column() == 3 && pattern->Row() == 2 ? std::optional<float>(m_overrideScale) : std::nullopt;
    std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*> coreCells(cells.begin(), cells.end());
    // Comes last, so the core controller receives cells that already have their picture, label and
    // voice player, in the same order as the grid.
    co_await m_coreController->SetupAsync(setupData, maze.grid, std::move(coreCells), scale);
}

}  // namespace MyProject
