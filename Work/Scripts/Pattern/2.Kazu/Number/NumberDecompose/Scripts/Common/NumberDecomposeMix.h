#pragma once
#include <cstddef>
#include <vector>

// How the screens that mix two colours or two kinds of pictures scatter them over a grid.
namespace MyProject::NumberDecompose {

// The kind (0 or 1) of each of firstCount + secondCount places in grid order: firstCount zeros
// scattered among the ones, never the plain order (all zeros first) when both counts are above 0.
// Shuffling stops after a bounded number of tries; the rare run that still gives the plain order
// swaps its last zero with the last place. With a count of 0 the plain order is the only one.
std::vector<int> MixedKinds(int firstCount, int secondCount);

// The places reordered so that those of kind 0 come first, then those of kind 1, each in grid
// order: the first firstCount pictures laid on them show the first kind.
template <class Place>
std::vector<Place> PlacesByKind(const std::vector<Place>& places, const std::vector<int>& kinds) {
    std::vector<Place> out;
    out.reserve(places.size());
    for (int kind : {0, 1})
        for (std::size_t i = 0; i < places.size() && i < kinds.size(); ++i)
            if (kinds[i] == kind) out.push_back(places[i]);
    return out;
}

}  // namespace MyProject::NumberDecompose
