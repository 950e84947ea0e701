/*
 * Splits the numbers by parity, shuffles each group on its own and joins them.
 */
#include "Work/Scripts/Common/Common/Utils/TrayOrder.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject::TrayOrder {

std::vector<int> OddFirst(std::vector<int> numbers) {
    std::vector<int> odd, even;
    // Comparing with 0 also catches negative odd numbers, whose remainder is -1.
    for (int n : numbers) (n % 2 != 0 ? odd : even).push_back(n);
    Sorvel::EnumerableExtensionMethods::Shuffle(odd);
    Sorvel::EnumerableExtensionMethods::Shuffle(even);
    odd.insert(odd.end(), even.begin(), even.end());
    return odd;
}

}  // namespace MyProject::TrayOrder
