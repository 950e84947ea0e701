#pragma once
#include <vector>

namespace MyProject::TrayOrder {

// The pieces of a tray: the odd numbers first, then the even ones, each group in shuffled order, so
// neighbouring pieces of a picture rarely lie side by side.
std::vector<int> OddFirst(std::vector<int> numbers);

}  // namespace MyProject::TrayOrder
