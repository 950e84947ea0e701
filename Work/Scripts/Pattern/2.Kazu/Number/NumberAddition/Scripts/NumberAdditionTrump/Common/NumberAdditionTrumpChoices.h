#pragma once
#include <vector>

namespace MyProject {
class WorkRow;
}

// The numbers of the offered cards of the card additions. Each rule needs its wrong numbers: too few
// leaves a card without a number, so it throws naming the task instead.
namespace MyProject::NumberAdditionTrumpChoices {

// The right number and choice_count - 1 others of the row's range around it (ChoiceNumbersCreator).
std::vector<int> AroundRight(const WorkRow& row, int rightNumber, int taskId);

// a, b and one neighbour number: a - 1, a + 1, b - 1 or b + 1 within the row's neighbour_min to
// neighbour_max and neither a nor b.
std::vector<int> WithNeighbour(const WorkRow& row, int a, int b, int taskId);

}  // namespace MyProject::NumberAdditionTrumpChoices
