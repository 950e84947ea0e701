// Point-drawing stages without a screen: how a drawn line splits into grid pieces, when two lines are
// the same, the stage file read and refused, and the grid's layout.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointLoader.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace MyProject::DrawPoint {
namespace {

using Line = DrawPointStageLineData;

// GetLineDatas cuts a drawn line at each grid point it passes through, so a piece never has a grid
// point between its ends. Pieces come in the order of the drawing, while the ends of each piece
// are put in a fixed order.
TEST(DrawPointUtils, ADrawnLineSplitsIntoThePiecesBetweenNeighbouringGridPoints) {
    struct Case {
        glm::ivec2 start, end;
        std::vector<Line> pieces;
    };
    // From (0, 0) to (2, 1) the halfway point is (1, 0.5), which is no grid point, so the line
    // stays one piece. Twice as long, to (4, 2), it meets (2, 1) and splits there. The line from
    // (0, 3) up to (0, 0) lists its lowest piece first, yet each piece starts at its smaller y. A
    // line that ends where it began gives no piece.
    const Case cases[] = {
        {{0, 0}, {2, 0}, {Line({0, 0}, {1, 0}), Line({1, 0}, {2, 0})}},
        {{0, 0}, {2, 2}, {Line({0, 0}, {1, 1}), Line({1, 1}, {2, 2})}},
        {{0, 0}, {2, 1}, {Line({0, 0}, {2, 1})}},
        {{0, 0}, {4, 2}, {Line({0, 0}, {2, 1}), Line({2, 1}, {4, 2})}},
        {{0, 0}, {3, 1}, {Line({0, 0}, {3, 1})}},
        {{0, 3}, {0, 0}, {Line({0, 2}, {0, 3}), Line({0, 1}, {0, 2}), Line({0, 0}, {0, 1})}},
        {{1, 1}, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Line> pieces = DrawPointUtils::GetLineDatas(c.start, c.end);
        // The sizes must match before the loop below, which indexes the expected pieces by the
        // position of the actual ones.
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.start.x << "," << c.start.y << " -> " << c.end.x << "," << c.end.y;
        for (size_t k = 0; k < pieces.size(); ++k) {
            // The ends are compared one by one because comparing two lines ignores which end comes
            // first and would let a swapped piece pass.
            EXPECT_EQ(pieces[k].Point1(), c.pieces[k].Point1()) << k;
            EXPECT_EQ(pieces[k].Point2(), c.pieces[k].Point2()) << k;
        }
    }
    // Drawn backwards the piece is still stored from its upper end.
    const std::vector<Line> back = DrawPointUtils::GetLineDatas(glm::ivec2{2, 1}, glm::ivec2{0, 0});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Point1(), glm::ivec2(0, 0));
    EXPECT_EQ(back[0].Point2(), glm::ivec2(2, 1));
}

// Takes each ordered pair of points on the grid, so both directions and the zero-length line are
// covered. The number of pairs grows with the fourth power of MAX_SIZE.
TEST(DrawPointUtils, EveryPointOfAnyLineOnTheLargestGridIsFoundAndNoOther) {
    // Against exact integer arithmetic: single-precision steps must neither lose nor invent a point.
    const int n = DrawPointStageData::MAX_SIZE;
    for (int x0 = 0; x0 < n; ++x0)
        for (int y0 = 0; y0 < n; ++y0)
            for (int x1 = 0; x1 < n; ++x1)
                for (int y1 = 0; y1 < n; ++y1) {
                    // Step i lies on a grid point only when dx * i and dy * i both divide by steps
                    // without remainder. For (0, 0) to (4, 2) steps is 4: i = 1 leaves 2 for dy
                    // and is skipped, while i = 2 gives 8 and 4 and so the point (2, 1). Negative
                    // differences work too, since the division is exact whenever it is done.
                    const int dx = x1 - x0, dy = y1 - y0, steps = std::max(std::abs(dx), std::abs(dy));
                    // When both ends are equal, steps is 0 and the loop runs once; the checks on
                    // steps keep it from dividing by zero and leave the start as the only point.
                    // GetLines therefore returns one point where GetLineDatas returns no piece.
                    std::vector<glm::ivec2> exact;
                    for (int i = 0; i <= steps; ++i)
                        if (steps == 0 || (dx * i % steps == 0 && dy * i % steps == 0))
                            exact.emplace_back(x0 + (steps ? dx * i / steps : 0), y0 + (steps ? dy * i / steps : 0));
                    // Comparing whole vectors also fixes the order, from the start to the end with
                    // both included.
                    ASSERT_EQ(DrawPointUtils::GetLines({x0, y0}, {x1, y1}), exact) << x0 << "," << y0 << " -> " << x1 << "," << y1;
                }
}

TEST(DrawPointStageLineData, ALineIsTheSameWhicheverEndComesFirstAndHashesSo) {
    // The constructor orders the ends itself: (1, 0) goes before (2, 1) here, and (0, 0) before
    // (1, 0) below, though both are passed the other way round.
    const Line built({2, 1}, {1, 0});
    EXPECT_EQ(built.Point1(), glm::ivec2(1, 0));
    EXPECT_EQ(Line({1, 0}, {0, 0}).Point1(), glm::ivec2(0, 0));

    // AsStored skips that ordering, so one segment can exist in two orders, and equality and hash
    // must treat both as the same line.
    const Line stored = Line::AsStored({1, 1}, {0, 1});
    EXPECT_EQ(stored.Point1(), glm::ivec2(1, 1)) << "a file's order is kept";
    EXPECT_EQ(stored, Line({0, 1}, {1, 1}));
    // Equal lines need equal hashes, or an unordered_set would look in the wrong bucket and miss a
    // line it holds.
    EXPECT_EQ(stored.Hash(), Line({0, 1}, {1, 1}).Hash());
    const std::unordered_set<Line, DrawPointStageLineDataHash> fromFile{stored};
    EXPECT_TRUE(fromFile.contains(Line({1, 1}, {0, 1})));
    EXPECT_FALSE(fromFile.contains(Line({0, 1}, {2, 1})));
    EXPECT_NE(Line({0, 0}, {1, 0}), Line({0, 0}, {0, 1}));
}

// A height of 0 stands for the width: 4 and 0 give 4 x 4 and 16 dots, while 2 and 3 stay as given
// with 6.
TEST(DrawPointStageData, AnUnsetHeightMakesASquareGrid) {
    EXPECT_EQ(DrawPointStageData(4, 0, false, {}, false).Height(), 4);
    EXPECT_EQ(DrawPointStageData(4, 0, false, {}, false).DotCount(), 16);
    EXPECT_EQ(DrawPointStageData(2, 3, false, {}, false).Height(), 3);
    EXPECT_EQ(DrawPointStageData(2, 3, false, {}, false).DotCount(), 6);
}

TEST(DrawPointStageData, TheGridIsCentredRowsFromTheTopWithTheSameSpacingBothWays) {
    // A scale of 9 over three columns gives a spacing of 3, so the columns stand at -3, 0 and 3.
    // The two rows use the same 3 and stand at 1.5 and -1.5. Positions run row by row: index 3
    // opens the second row and index 4 is its middle.
    const DrawPointStageData stage(3, 2, false, {}, false);
    const std::vector<glm::vec2> positions = stage.GetLayoutPositionsByScale(9.0f);
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_FLOAT_EQ(positions[0].x, -3.0f);
    EXPECT_FLOAT_EQ(positions[2].x, 3.0f);
    EXPECT_FLOAT_EQ(positions[0].y, 1.5f);
    EXPECT_FLOAT_EQ(positions[3].y, -1.5f);
    EXPECT_FLOAT_EQ(positions[4].x, 0.0f);
    EXPECT_EQ(stage.GetLayoutPositionsByLayoutSpacing(3.0f), positions);
}

TEST(DrawPointStageData, AFileIsReadByItsShortKeysInTheOrderItStoresThePoints) {
    // The height d is 0 here, so the grid comes out 3 x 3. The first line is stored with its right
    // end first, which the checks below rely on.
    const DrawPointStageData stage = DrawPointStageData::Parse(
        R"({"a": 3, "b": true, "c": [{"a": {"x": 1, "y": 0}, "b": {"x": 0, "y": 0}}, {"a": {"x": 1, "y": 0}, "b": {"x": 1, "y": 1}}], "d": 0, "e": true})",
        "DrawPoint/001");
    EXPECT_EQ(stage.Width(), 3);
    EXPECT_EQ(stage.Height(), 3);
    EXPECT_TRUE(stage.IsRandomRotate());
    EXPECT_TRUE(stage.IsRandomSwap());
    ASSERT_EQ(stage.LineDatas().size(), 2u);
    EXPECT_EQ(stage.LineDatas()[0].Point1(), glm::ivec2(1, 0));
    EXPECT_EQ(stage.LineDatas()[0], Line({0, 0}, {1, 0}));
}

TEST(DrawPointStageData, AStageThatCannotBePlayedIsRefusedNamingItsFile) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Coordinates run from 0 to one less than the size, so x = 3 leaves a grid three wide and y =
    // 2 leaves one two high. (0, 0) to (2, 2) passes over (1, 1). A 1 x 2 grid has only two dots.
    // A wrong type is reported ahead of the empty line list beside it, and lines are counted from
    // 1 in the message.
    const Case cases[] = {
        {R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 2, "y": 2}}]})", "passes over a dot"},
        {R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 2, "y": 0}}]})", "passes over a dot"},
        {R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 3, "y": 0}}]})", "leaves the 3 x 3 grid"},
        {R"({"a": 3, "d": 2, "c": [{"a": {"x": 0, "y": 2}, "b": {"x": 1, "y": 1}}]})", "leaves the 3 x 2 grid"},
        {R"({"a": 3, "c": [{"a": {"x": -1, "y": 0}, "b": {"x": 0, "y": 0}}]})", "leaves"},
        {R"({"a": 3, "c": [{"a": {"x": 1, "y": 1}, "b": {"x": 1, "y": 1}}]})", "no length"},
        {R"({"a": 3, "c": []})", "no line"},
        {R"({"a": 1, "d": 2, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 0, "y": 1}}]})", "fewer than 3"},
        {R"({"a": 0, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 0, "y": 1}}]})", "a grid of 0 x 0"},
        {R"({"a": 11, "d": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 0, "y": 1}}]})", "a grid of 11 x 3"},
        {R"({"a": 3, "d": -2, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 0, "y": 1}}]})", "a grid of 3 x -2"},
        {R"({"a": "3", "c": []})", "a is not an integer"},
        {R"({"a": 3, "c": [{"a": {"x": 18446744073709551615, "y": 0}, "b": {"x": 0, "y": 0}}]})", "line 1 a.x: number out of"},
        {R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}}]})", "line 1 b is not a point"},
        {R"({"a": 3, "b": 1, "c": []})", "b is not true or false"},
        {R"([1, 2])", "not a JSON object"},
        {"{", "not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            DrawPointStageData::Parse(c.json, "DrawPoint/042");
            // Reached only when Parse did not throw; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("DrawPoint/042"), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

// Carries no behaviour; it is just the component that LoadAsync is handed.
struct Holder final : Platform::Component {};

// Member order matters: m_root is initialised from m_folder, so the folder must be declared first,
// and it is also destroyed after the root scope that points at it.
class DrawPointLoaderTest : public ::testing::Test {
protected:
    // Steps the engine until the load completes, within a limit, then hands on its result. A
    // failed load leaves here as an exception, which the refusal test catches. EXPECT is used
    // because ASSERT cannot return from a function with a value.
    std::optional<DrawPointStageData> Load(int patternId) {
        auto* holder = m_node->AddComponent<Holder>();
        auto task = DrawPointLoader::LoadAsync(holder, patternId);
        EXPECT_TRUE(m_engine.RunUntil([&] { return task.IsCompleted(); }, 1000));
        return task.GetResult();
    }
    void Write(const std::string& file, std::string_view json) { ResourcesTest::WriteBytes(m_folder / file, ResourcesTest::GzipOf(json)); }

    Platform::Engine m_engine;
    ResourcesTest::ScratchDir m_folder;
    ResourcesTest::RootScope m_root{m_folder.Path()};
    Platform::Node* m_node = Platform::Node::Create("Loader");
};

// Padding only fills up to three digits: 5 becomes 005, while 1234 is not cut. The path has no
// extension; the file on disk ends in .bytes.
TEST_F(DrawPointLoaderTest, APatternIdNamesItsFileWithAtLeastThreeDigits) {
    EXPECT_EQ(DrawPointLoader::Path(5), "DrawPoint/005");
    EXPECT_EQ(DrawPointLoader::Path(123), "DrawPoint/123");
    EXPECT_EQ(DrawPointLoader::Path(1234), "DrawPoint/1234");
    Write("DrawPoint/007.bytes", R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 1, "y": 0}}]})");
    const std::optional<DrawPointStageData> stage = Load(7);
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->LineDatas(), std::vector<Line>{Line({0, 0}, {1, 0})});
    // A missing file gives an empty optional, unlike a file that is present but unplayable, which
    // throws.
    EXPECT_FALSE(Load(8).has_value()) << "no file is no stage";
}

TEST_F(DrawPointLoaderTest, AFileThatIsNotAPlayableStageFailsTheLoadNamingIt) {
    // File 9 is properly gzipped but its line passes over (1, 1); file 10 is written as plain text
    // without the gzip step. Both failures must name the path, and the catch takes the base
    // exception type so that it does not matter which stage of loading raised them.
    Write("DrawPoint/009.bytes", R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 2, "y": 2}}]})");
    ResourcesTest::WriteText(m_folder / "DrawPoint/010.bytes", R"({"a": 3})");
    for (const int id : {9, 10}) {
        try {
            Load(id);
            ADD_FAILURE() << "loaded " << id;
        } catch (const Platform::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(DrawPointLoader::Path(id)), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject::DrawPoint
