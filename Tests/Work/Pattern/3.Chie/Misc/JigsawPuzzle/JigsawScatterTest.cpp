// Where the loose pieces of the generated jigsaw lie: inside the area, off the picture, apart from each
// other by the gap, every piece on a place of its own while places last, and the rest counted.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawScatter.h"

namespace MyProject {
namespace {

using JigsawPuzzle::JigsawScatter;
using JigsawPuzzle::ScatterBox;

ScatterBox Around(glm::vec2 at, const ScatterBox& bounds) { return {at + bounds.min, at + bounds.max}; }

TEST(JigsawScatter, PiecesLieInsideTheAreaOffThePictureAndApartOrAreCountedWhenNoPlaceIsLeft) {
    struct Case {
        const char* what;
        glm::vec2 area, picture;
        std::vector<ScatterBox> pieces;
        int crowded;
    };
    const ScatterBox square{{-50, -50}, {50, 50}}, tabbed{{-50, -75}, {80, 50}}, wide{{-120, -40}, {120, 40}};
    const std::vector<Case> cases{
        // Left and right of the picture only: 2 columns of 3 a side.
        {"one size, both sides", {1000, 400}, {400, 400}, std::vector<ScatterBox>(12, square), 0},
        {"tabs out on some sides", {1000, 400}, {400, 400}, {square, tabbed, square, tabbed, tabbed, square}, 0},
        // Above and below the picture too.
        {"room above and below", {600, 800}, {300, 300}, std::vector<ScatterBox>(10, square), 0},
        {"a wide piece", {900, 400}, {300, 300}, {wide, square, wide, square}, 0},
        // 1 a side: the third and fourth find none.
        {"more pieces than places", {700, 120}, {300, 100}, std::vector<ScatterBox>(4, square), 2},
        {"an area no larger than the picture", {300, 300}, {300, 300}, {square}, 1},
    };
    constexpr float gap = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int seed : {1, 2, 3}) {
            Sorvel::EngineRandom::InitState(seed);
            const auto result = JigsawScatter::Scatter(c.area, c.picture, gap, c.pieces);
            ASSERT_EQ(result.Centres.size(), c.pieces.size());
            EXPECT_EQ(result.Crowded, c.crowded);
            // The gap, short of rounding.
            const glm::vec2 apart(gap - 0.01f);
            const ScatterBox picture{-c.picture * 0.5f - apart, c.picture * 0.5f + apart};
            std::vector<ScatterBox> placed;
            for (size_t i = 0; i < c.pieces.size(); ++i) {
                const ScatterBox box = Around(result.Centres[i], c.pieces[i]);
                EXPECT_TRUE(box.min.x >= -c.area.x / 2 && box.min.y >= -c.area.y / 2 && box.max.x <= c.area.x / 2 && box.max.y <= c.area.y / 2)
                    << "piece " << i << " leaves the area";
                if (static_cast<int>(i) >= static_cast<int>(c.pieces.size()) - c.crowded) continue;
                EXPECT_FALSE(box.Overlaps(picture)) << "piece " << i << " on the picture";
                for (size_t k = 0; k < placed.size(); ++k)
                    EXPECT_FALSE(box.Overlaps({placed[k].min - apart, placed[k].max + apart})) << "piece " << i << " by " << k;
                placed.push_back(box);
            }
        }
    }
}

// The places spread over the free parts, so pieces do not crowd one corner: with room for 2 x 3 a side,
// the places' middles span both sides and the whole height.
TEST(JigsawScatter, ThePlacesCoverBothSidesOverTheWholeHeight) {
    const std::vector<ScatterBox> places = JigsawScatter::Places({1000, 400}, {400, 400}, 10, {110, 110});
    ASSERT_EQ(places.size(), 12u);
    glm::vec2 low(1e9f), high(-1e9f);
    for (const ScatterBox& place : places) {
        low = glm::min(low, place.min);
        high = glm::max(high, place.max);
        EXPECT_GE(place.Size().x, 110.0f);
        EXPECT_GE(place.Size().y, 110.0f);
    }
    EXPECT_FLOAT_EQ(low.x, -500.0f);
    EXPECT_FLOAT_EQ(high.x, 500.0f);
    EXPECT_FLOAT_EQ(low.y, -200.0f);
    EXPECT_FLOAT_EQ(high.y, 200.0f);
}

}  // namespace
}  // namespace MyProject
