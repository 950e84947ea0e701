/*
 * Derives the rules of a fit work from its row and checks that every task can be built from every
 * picture it may draw. RulesOf yields two switches that all the other checks and counts depend on.
 * HoleCount and DecoyCount are the one place where those switches override the task's own counts,
 * so the check and the board setup cannot disagree on them. Validate stops at the first fault by
 * throwing.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleRows.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/FitPuzzleMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitPieces.h"

namespace MyProject::FitPuzzle {

namespace {

// Null when no picture row has this id, which lets Validate name the task in its message.
const WorkFitPuzzlePatternMaster* FindPattern(const PatternTable& patterns, int patternId) {
    for (const WorkFitPuzzlePatternMaster& p : patterns)
        if (p.PatternId() == patternId) return &p;
    return nullptr;
}

// Why a picture row cannot be cut for this work, or empty.
std::string PatternFault(const WorkFitPuzzlePatternMaster& pattern, const std::vector<glm::ivec2>& traySizes, const Rules& rules) {
    // The checks run from the picture to the cut to the tray, and the first fault found is the one
    // returned. The cut must be known to be at least 1 by 1 before the cell range is worked out
    // from it.
    const std::string which = "picture row " + std::to_string(pattern.PatternId());
    if (rules.FromCatalogue ? !CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(pattern.CommonSpriteId()) : pattern.SpritePath().empty())
        return which + " names no picture" + (rules.FromCatalogue ? " of the catalogue (\"" + pattern.CommonSpriteId() + "\")" : std::string());
    if (pattern.Width() < 1 || pattern.Height() < 1)
        return which + " cuts " + std::to_string(pattern.Width()) + " by " + std::to_string(pattern.Height());
    // Cells count from 0, so a 3 by 2 cut has cells 0 to 5 and keeping cell 6 is a fault.
    const int cells = pattern.Width() * pattern.Height();
    for (int i : pattern.CorrectIndexes())
        if (i < 0 || i >= cells) return which + " keeps cell " + std::to_string(i) + " outside its cut";
    if (rules.EveryCellAHole && !pattern.CorrectIndexes().empty()) return which + " keeps cells, yet every cell is a hole";
    // Width and height must both match: a tray for 3 by 2 does not serve a cut of 2 by 3.
    if (std::find(traySizes.begin(), traySizes.end(), glm::ivec2(pattern.Width(), pattern.Height())) == traySizes.end())
        return which + " has no tray for a cut of " + std::to_string(pattern.Width()) + " by " + std::to_string(pattern.Height());
    return {};
}

}  // namespace

Rules RulesOf(const WorkRow& row) {
    // Any other value of "board" or "picture" leaves its switch false, which means counted holes
    // and a picture of the row's own.
    return {.EveryCellAHole = row.Is("board", "lines"), .FromCatalogue = row.Is("picture", "catalogue")};
}

int HoleCount(const WorkFitPuzzleMaster& task, const WorkFitPuzzlePatternMaster& pattern, const Rules& rules) {
    return rules.EveryCellAHole ? pattern.Width() * pattern.Height() : task.CorrectCount();
}

int DecoyCount(const WorkFitPuzzleMaster& task, const Rules& rules) { return rules.EveryCellAHole ? 0 : task.IncorrectCount(); }

void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const std::vector<glm::ivec2>& traySizes,
              const Rules& rules) {
    for (const WorkFitPuzzleMaster& task : table) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no picture to draw");
        // The count is tested only where it is read; on the line screen HoleCount takes the whole
        // cut instead.
        if (!rules.EveryCellAHole && task.CorrectCount() < 1) throw Platform::InvalidOperationException(where + "no hole to fill");
        if (DecoyCount(task, rules) < 0) throw Platform::InvalidOperationException(where + "a negative count of decoys");
        // Any listed picture may be drawn for the task, so each one has to pass, not just one of
        // them.
        for (int id : task.PatternIds()) {
            const WorkFitPuzzlePatternMaster* pattern = FindPattern(patterns, id);
            if (!pattern) throw Platform::InvalidOperationException(where + "no picture row " + std::to_string(id));
            if (const std::string fault = PatternFault(*pattern, traySizes, rules); !fault.empty())
                throw Platform::InvalidOperationException(where + fault);
            // Comes after PatternFault, so the cut and the kept cells are known to be valid. A 3
            // by 2 cut that keeps 2 cells leaves 4 free: 4 holes pass and 5 are refused.
            const int free = static_cast<int>(FitPieces::FreeCells(pattern->Width(), pattern->Height(), pattern->CorrectIndexes()).size());
            const int holes = HoleCount(task, *pattern, rules);
            if (holes > free)
                throw Platform::InvalidOperationException(where + std::to_string(holes) + " holes in picture row " + std::to_string(id) +
                                                          ", which has " + std::to_string(free) + " free cells");
        }
    }
}

}  // namespace MyProject::FitPuzzle
