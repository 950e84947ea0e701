/*
 * Spreads loose pieces around a picture by cutting the free area into equal-sized places,
 * shuffling them and giving one to each piece. Places describes up to four strips around the
 * picture and Cut divides them; Scatter then draws a centre inside each place. When places run
 * out, the remaining pieces go anywhere in the area and are counted.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawScatter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"

namespace MyProject::JigsawPuzzle {

namespace {

// The region cut into as many places of at least that size as it holds, spread over all of it.
void Cut(const ScatterBox& region, glm::vec2 place, std::vector<ScatterBox>& out) {
    const glm::vec2 size = region.Size();
    // A strip squeezed to nothing, or turned inside out by a picture larger than the area, is
    // smaller than any valid place and adds none.
    if (place.x <= 0.0f || place.y <= 0.0f || size.x < place.x || size.y < place.y) return;
    const int columns = static_cast<int>(std::floor(size.x / place.x));
    const int rows = static_cast<int>(std::floor(size.y / place.y));
    // The remainder is shared out: a 250 x 100 region with places of 100 x 80 gives two of 125 x
    // 100.
    const glm::vec2 step(size.x / static_cast<float>(columns), size.y / static_cast<float>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const glm::vec2 at = region.min + step * glm::vec2(c, r);
            out.push_back({at, at + step});
        }
}

// A centre that keeps the box within [from, to] on both axes.
glm::vec2 DrawCentre(glm::vec2 from, glm::vec2 to, const ScatterBox& bounds) {
    // The bounds need not be centred on zero. Between 0 and 100, a box from -30 to 40 may have its
    // centre from 30 to 60. If it does not fit, the range shrinks to the low end.
    const glm::vec2 low = from - bounds.min, high = to - bounds.max;
    return {Sorvel::EngineRandom::Range(low.x, std::max(low.x, high.x)), Sorvel::EngineRandom::Range(low.y, std::max(low.y, high.y))};
}

}  // namespace

std::vector<ScatterBox> JigsawScatter::Places(glm::vec2 area, glm::vec2 picture, float gap, glm::vec2 place) {
    const glm::vec2 a = area * 0.5f, b = picture * 0.5f + glm::vec2(gap);
    std::vector<ScatterBox> out;
    if (a.x <= 0.0f || a.y <= 0.0f) return out;
    // Left and right of the picture over the area's whole height, then above and below it.
    Cut({{-a.x, -a.y}, {-b.x, a.y}}, place, out);
    Cut({{b.x, -a.y}, {a.x, a.y}}, place, out);
    Cut({{-b.x, b.y}, {b.x, a.y}}, place, out);
    Cut({{-b.x, -a.y}, {b.x, -b.y}}, place, out);
    return out;
}

ScatterResult JigsawScatter::Scatter(glm::vec2 area, glm::vec2 picture, float gap, const std::vector<ScatterBox>& pieceBounds) {
    glm::vec2 largest(0.0f);
    for (const ScatterBox& bounds : pieceBounds) largest = glm::max(largest, bounds.Size());
    // Each place is one gap larger than the largest piece. Half a gap is taken off every side when
    // drawing the centre, so pieces in adjoining places stay a full gap apart.
    std::vector<ScatterBox> places = Places(area, picture, gap, largest + glm::vec2(gap));
    Sorvel::EnumerableExtensionMethods::Shuffle(places);
    ScatterResult result;
    result.Centres.reserve(pieceBounds.size());
    const glm::vec2 half = area * 0.5f;
    for (size_t i = 0; i < pieceBounds.size(); ++i) {
        if (i < places.size()) {
            result.Centres.push_back(DrawCentre(places[i].min + glm::vec2(gap * 0.5f), places[i].max - glm::vec2(gap * 0.5f), pieceBounds[i]));
        } else {
            ++result.Crowded;
            result.Centres.push_back(DrawCentre(-half, half, pieceBounds[i]));
        }
    }
    return result;
}

}  // namespace MyProject::JigsawPuzzle
