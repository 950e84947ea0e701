/*
 * Finds the place nearest an x and, from that, the order of the cards while one is dragged.
 */
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include "Platform/Core/Exceptions.h"

namespace MyProject::SortPuzzleUtils {

int NearestIndex(std::span<const glm::vec3> positions, float target) {
    if (positions.empty()) throw Platform::InvalidOperationException("NearestIndex needs at least one position");
    float nearest = std::numeric_limits<float>::max();
    for (const glm::vec3& p : positions) nearest = std::min(nearest, std::abs(p.x - target));
    // The second pass returns the first position within 0.001 of the best distance, so for target
    // 0.5 between x 0 and 1 the answer is index 0.
    for (size_t i = 0; i < positions.size(); ++i)
        if (std::abs(std::abs(positions[i].x - target) - nearest) < 0.001f) return static_cast<int>(i);
    return 0;
}

std::vector<int> PlacesWhileDragging(std::span<const float> cardXs, int dragged, std::span<const glm::vec3> places) {
    std::vector<int> byX(cardXs.size());
    std::iota(byX.begin(), byX.end(), 0);
    std::stable_sort(byX.begin(), byX.end(), [&](int a, int b) { return cardXs[static_cast<size_t>(a)] < cardXs[static_cast<size_t>(b)]; });
    // dragged must be a valid card index, otherwise find returns end, which erase may not take.
    byX.erase(std::find(byX.begin(), byX.end(), dragged));
    const int target = NearestIndex(places, cardXs[static_cast<size_t>(dragged)]);
    byX.insert(byX.begin() + std::min<int>(target, static_cast<int>(byX.size())), dragged);
    std::vector<int> placeOf(cardXs.size());
    // Turns the order into a place per card: order {1, 2, 0} gives places {2, 0, 1}.
    for (size_t place = 0; place < byX.size(); ++place) placeOf[static_cast<size_t>(byX[place])] = static_cast<int>(place);
    return placeOf;
}

}  // namespace MyProject::SortPuzzleUtils
