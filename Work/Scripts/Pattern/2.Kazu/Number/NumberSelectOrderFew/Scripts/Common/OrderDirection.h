#pragma once

// Which end the order of the order-by-count works starts at: the task's place in its run of five
// decides, so each mission mixes both.
namespace MyProject::NumberSelectOrderFew {

// The most pictures first on the 2nd and 4th task of every five, the fewest first on the others.
inline bool IsMostFirst(int taskId) { return ((taskId - 1) % 5 + 1) % 2 == 0; }

}  // namespace MyProject::NumberSelectOrderFew
