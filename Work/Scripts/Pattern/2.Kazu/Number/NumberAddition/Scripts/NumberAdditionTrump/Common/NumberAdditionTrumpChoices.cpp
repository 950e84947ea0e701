/*
 * Draws the numbers for the offered cards, either around one right answer or as two addends with
 * one wrong neighbour. Both ways read their limits from the task row and need the task id only to
 * name the task when the numbers do not suffice.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionTrump/Common/NumberAdditionTrumpChoices.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"

namespace MyProject::NumberAdditionTrumpChoices {

std::vector<int> AroundRight(const WorkRow& row, int rightNumber, int taskId) {
    // Used twice below: as the number of choices to create and as the number that RequireChoices
    // demands.
    const int count = row.Int("choice_count");
    return NumberTrumpProblem::RequireChoices(
        ChoiceNumbersCreator::Create(rightNumber, row.Int("choice_range"), row.Int("choice_max"), count, row.Int("choice_min")), count, rightNumber, taskId);
}

std::vector<int> WithNeighbour(const WorkRow& row, int a, int b, int taskId) {
    const int low = row.Int("neighbour_min");
    const int high = row.Int("neighbour_max");
    // Each candidate enters once, so all have the same chance. For 3 and 5 the candidates are 2,
    // 4, 4 and 6, and 4 is kept once. For 1 and 2 with limits 1 to 10 they are 0, 2, 0 and 3, and
    // only 3 remains.
    std::vector<int> neighbours;
    for (int n : {a - 1, a + 1, b - 1, b + 1})
        if (n >= low && n <= high && n != a && n != b && std::find(neighbours.begin(), neighbours.end(), n) == neighbours.end()) neighbours.push_back(n);
    if (neighbours.empty())
        throw Platform::InvalidOperationException("card addition: task " + std::to_string(taskId) + " asks " + std::to_string(a) + " + " + std::to_string(b) +
                                                  ", which has no neighbour number from " + std::to_string(low) + " to " + std::to_string(high));
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(neighbours, 1);
    choices.push_back(a);
    choices.push_back(b);
    // The wrong number was put in first; without the shuffle its place would give it away.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

}  // namespace MyProject::NumberAdditionTrumpChoices
