#pragma once
#include <optional>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2Utils.h"

namespace MyProject::DieCutting::DieCutting2 {
class DieCutting2Controller;
class DieCutting2CoreController;
class Square;
}  // namespace MyProject::DieCutting::DieCutting2

namespace MyProject::DieCuttingFinder {

DieCutting::DieCutting2::DieCutting2Controller* Controller(Platform::Node* task);
// The board on screen now (a retry replaces it).
DieCutting::DieCutting2::DieCutting2CoreController* Board(Platform::Node* task);
// The fewest block numbers to tap, in order, that leave exactly the target's filled cells; none within most taps: nullopt.
std::optional<std::vector<int>> Solve(const DieCutting::DieCutting2::DieCutting2Utils::Cells& cells,
                                      const DieCutting::DieCutting2::DieCutting2Utils::Cells& target, int column, int row, int most);
// The block of that number still on the board, or nullptr.
DieCutting::DieCutting2::Square* SquareOf(const DieCutting::DieCutting2::DieCutting2CoreController& board, int number);
// Steps until taps are free again and a block's fall has had time to end.
void Settle(WorkPlayerSupport::WorkPlayer& player);
// Right: the fewest taps to the target, after a retry when the heap can no longer reach it; wrong: a
// block whose removal leaves another shape, which is no miss (the heap waits for the next tap).
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::DieCuttingFinder
