// The tile cells the paint and rub-out works share: the pen's disc and the line between two touch
// samples taken on the layer's cells only, and the share that finishes a layer.
#include <set>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileCells.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Core/TileCells/TileCellsTestSupport.h"

namespace MyProject::TileCells {
namespace {

using TileCellsTest::Box;

std::set<std::tuple<int, int>> AsSet(const std::vector<glm::ivec3>& cells) {
    std::set<std::tuple<int, int>> out;
    for (const auto& c : cells) out.emplace(c.x, c.y);
    return out;
}

TEST(TileCells, TheDiscTakesThePaintableCellsStrictlyInsideThePenInColumnOrder) {
    const CellSet all = Box(20, 20);
    struct Case {
        const char* what;
        glm::ivec3 point;
        int penSize;
        std::vector<glm::ivec3> expected;
    };
    const Case cases[] = {
        {"a pen of 1 is the centre alone", {5, 5, 0}, 1, {{5, 5, 0}}},
        {"a pen of 2: the centre, its four sides and four corners", {5, 5, 0}, 2,
         {{4, 4, 0}, {4, 5, 0}, {4, 6, 0}, {5, 4, 0}, {5, 5, 0}, {5, 6, 0}, {6, 4, 0}, {6, 5, 0}, {6, 6, 0}}},
        {"at the corner of the drawing the cells outside are dropped", {0, 0, 0}, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"outside the paintable cells nothing", {-5, 3, 0}, 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawPoint(c.point, c.penSize, all), c.expected) << c.what;
    // A pen of 3: the 5 x 5 block (the corner two away lies at 8 < 9), not three along an axis (9 is not < 9).
    const auto three = AsSet(DrawPoint({10, 10, 0}, 3, all));
    EXPECT_TRUE(three.contains({12, 12}));
    EXPECT_FALSE(three.contains({13, 10}));
    EXPECT_EQ(three.size(), 25u);
}

TEST(TileCells, AFastStrokePaintsABandEachCellOnce) {
    const CellSet all = Box(30, 10);
    // Eight cells apart with eight steps: every cell between, none twice.
    const auto band = DrawLine({2, 4, 0}, {10, 4, 0}, 8, 1, all);
    std::vector<glm::ivec3> expected;
    for (int x = 2; x <= 10; ++x) expected.push_back({x, 4, 0});
    EXPECT_EQ(band, expected);
    // A wider pen overlaps itself from step to step; the cells still come once.
    const auto wide = DrawLine({2, 4, 0}, {10, 4, 0}, 8, 2, all);
    EXPECT_EQ(AsSet(wide).size(), wide.size());
    EXPECT_EQ(wide.size(), 3u * 11u);
    // The steps' centres truncate toward zero: from (-3, 0) half way is -1.5, so -1.
    const auto back = DrawLine({-3, 0, 0}, {0, 0, 0}, 2, 1, Box(1, 1));
    EXPECT_EQ(back, (std::vector<glm::ivec3>{{0, 0, 0}}));
    const CellSet left{{-1, 0, 0}, {-2, 0, 0}};
    EXPECT_EQ(DrawLine({-3, 0, 0}, {0, 0, 0}, 2, 1, left), (std::vector<glm::ivec3>{{-1, 0, 0}}));
}

TEST(TileCells, TheFinishWaitsForItsShareOfTheDistinctCells) {
    struct Case {
        float rate;
        size_t cells;
        int threshold;
    };
    for (const Case& c : {Case{0.95f, 100, 95}, Case{0.95f, 20, 19}, Case{0.95f, 7, 6}, Case{1.0f, 3, 3}, Case{0.5f, 0, 0}})
        EXPECT_EQ(CorrectThreshold(c.rate, c.cells), c.threshold) << c.rate << " of " << c.cells;
}

}  // namespace
}  // namespace MyProject::TileCells
