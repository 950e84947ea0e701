#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeMix.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject::NumberDecompose {

namespace {
// A shuffle of two kinds gives the plain order with a chance of at most one in two per try.
constexpr int kMaxShuffles = 16;
}  // namespace

std::vector<int> MixedKinds(int firstCount, int secondCount) {
    std::vector<int> plain(static_cast<size_t>(std::max(firstCount, 0)), 0);
    plain.resize(plain.size() + static_cast<size_t>(std::max(secondCount, 0)), 1);
    if (firstCount <= 0 || secondCount <= 0) return plain;
    for (int tries = 0; tries < kMaxShuffles; ++tries) {
        std::vector<int> mixed = Sorvel::EnumerableExtensionMethods::ShuffleSafe(plain);
        if (mixed != plain) return mixed;
    }
    std::vector<int> mixed = plain;
    std::swap(mixed[static_cast<size_t>(firstCount - 1)], mixed.back());
    return mixed;
}

}  // namespace MyProject::NumberDecompose
