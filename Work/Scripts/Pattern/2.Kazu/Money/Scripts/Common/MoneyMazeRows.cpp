/*
 * Checks money maze tables row by row and stops at the first fault, which Reject turns into an
 * exception. The single-value and heap checks both lean on MoneyCoinSelectRows::ValuesFault for
 * the values themselves, then test what sets the road apart from the other cells. The grid check
 * looks only at cell counts, so it complements the heap check: one makes sure the heaps are right,
 * the other that there are enough of them for the cells.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyMazeRows.h"
#include <algorithm>
#include <numeric>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Common/Rows/Money/MoneyCoinSelectRows.h"

namespace MyProject::MoneyMazeRows {

namespace {
// The row number is the 0-based position in the span, while the id is the row's own, so the two
// can differ for the same row.
[[noreturn]] void Reject(const std::string& table, size_t i, const std::string& which, int id, const std::string& fault) {
    throw MasterDataException(table + ": row " + std::to_string(i) + " (" + which + " " + std::to_string(id) + ") " + fault);
}
}  // namespace

void Check(const std::string& table, std::span<const WorkMoneyCoinMaze1Master> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WorkMoneyCoinMaze1Master& row = rows[i];
        // Wrapped in an array so that the one road value goes through the same check as a list; an
        // empty string back means no fault.
        const int road[] = {row.Value()};
        if (std::string fault = MoneyCoinSelectRows::ValuesFault(road); !fault.empty()) Reject(table, i, "task id", row.TaskId(), "road " + fault);
        if (std::string fault = MoneyCoinSelectRows::ValuesFault(row.IncorrectValues()); !fault.empty())
            Reject(table, i, "task id", row.TaskId(), "other cells " + fault);
        if (std::count(row.IncorrectValues().begin(), row.IncorrectValues().end(), row.Value()))
            Reject(table, i, "task id", row.TaskId(), "shows its road's " + std::to_string(row.Value()) + " yen off the road");
    }
}

void Check(const std::string& table, std::span<const WorkMoneyCoinMatchMaze1PatternMaster> rows, int maxPieces) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WorkMoneyCoinMatchMaze1PatternMaster& row = rows[i];
        // The order carries meaning: the first four are the right heaps and the last four the
        // wrong ones. Index 6, for example, is reported as "wrong heap 3".
        const std::vector<int>* heaps[] = {&row.Values1(), &row.Values2(), &row.Values3(), &row.Values4(),
                                           &row.IncorrectValues1(), &row.IncorrectValues2(), &row.IncorrectValues3(), &row.IncorrectValues4()};
        for (int h = 0; h < 8; ++h) {
            const bool isRight = h < 4;
            const std::string which = (isRight ? "right heap " : "wrong heap ") + std::to_string(h % 4 + 1) + " ";
            // Comes before the sum, so that only heaps of real money are added up.
            if (std::string fault = MoneyCoinSelectRows::ValuesFault(*heaps[h]); !fault.empty()) Reject(table, i, "pattern id", row.PatternId(), which + fault);
            if (static_cast<int>(heaps[h]->size()) > maxPieces)
                Reject(table, i, "pattern id", row.PatternId(), which + "has " + std::to_string(heaps[h]->size()) + " pieces, more than a cell holds");
            const int sum = std::accumulate(heaps[h]->begin(), heaps[h]->end(), 0);
            // One comparison covers both kinds. For an amount of 150, a right heap of 100 + 50
            // passes and a wrong heap of 100 + 10 passes with 110, but a wrong heap of 50 + 50 +
            // 50 is rejected because it also makes 150.
            if ((sum == row.Value()) != isRight)
                Reject(table, i, "pattern id", row.PatternId(), which + "adds up to " + std::to_string(sum) + " yen for " + std::to_string(row.Value()));
        }
    }
}

void Check(const std::string& table, std::span<const WorkGridMaze1PatternMaster> grids) {
    constexpr int kHeaps = 4;
    for (size_t i = 0; i < grids.size(); ++i) {
        const WorkGridMaze1PatternMaster& grid = grids[i];
        // The highest number is taken as the count of road cells and the rest of the grid as the
        // others. With 9 cells and a MaxNumber of 4, there are 5 others and the row is rejected; 8
        // cells would pass. Only upper bounds are tested, so a grid may use fewer heaps than there
        // are.
        const int road = grid.MaxNumber(), others = static_cast<int>(grid.Grid().size()) - road;
        if (road > kHeaps)
            Reject(table, i, "grid", grid.PatternId(), "has " + std::to_string(road) + " road cells, more than the 4 right heaps");
        if (others > kHeaps)
            Reject(table, i, "grid", grid.PatternId(), "has " + std::to_string(others) + " cells off the road, more than the 4 wrong heaps");
    }
}

}  // namespace MyProject::MoneyMazeRows
