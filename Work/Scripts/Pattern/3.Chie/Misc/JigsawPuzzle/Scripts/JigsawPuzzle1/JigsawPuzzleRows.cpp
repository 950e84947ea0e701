/*
 * Refuses task rows that could not be played. Check goes through them in order and throws at the
 * first bad one, so a table with several faults reports them one load at a time. The picture rows
 * serve only for looking up ids.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/JigsawPuzzleRows.h"

#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Master/Generated/Scripts/Runtime/WorkJigsawPuzzle2Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawGenerateUtil.h"

namespace MyProject::JigsawPuzzleRows {

void Check(const std::string& taskTable, const std::vector<WorkJigsawPuzzle2Master>& tasks, const std::string& patternTable,
           const std::vector<WorkJigsawPuzzle2PatternMaster>& patterns) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        const WorkJigsawPuzzle2Master& t = tasks[i];
        // Holds both the position, counted from 0, and the id, so the row can be found even when
        // ids repeat.
        const std::string name = taskTable + ": row " + std::to_string(i) + " (task id " + std::to_string(t.TaskId()) + ")";
        // A grid without a cell makes no piece, and a task without pieces could never be finished.
        if (t.Column() < 1 || t.Row() < 1)
            throw MasterDataException(name + " cuts the picture into " + std::to_string(t.Column()) + " x " + std::to_string(t.Row()) +
                                      " pieces; Column and Row must be 1 or more");
        // Reached only with both counts at 1 or more, so the tab test gets no empty grid.
        if (!JigsawPuzzle::JigsawGenerateUtil::TabsStayApart(t.Column(), t.Row()))
            throw MasterDataException(name + " cuts the picture into " + std::to_string(t.Column()) + " x " + std::to_string(t.Row()) +
                                      " pieces, so long and thin that the tabs on a piece's opposite edges would meet");
        // Compares ids only. A picture file that is missing shows up later, when the controller
        // loads it.
        if (std::none_of(patterns.begin(), patterns.end(), [&t](const WorkJigsawPuzzle2PatternMaster& p) { return p.PatternId() == t.PatternId(); }))
            throw MasterDataException(name + " names the picture " + std::to_string(t.PatternId()) + ", which " + patternTable + " does not hold");
    }
}

}  // namespace MyProject::JigsawPuzzleRows
