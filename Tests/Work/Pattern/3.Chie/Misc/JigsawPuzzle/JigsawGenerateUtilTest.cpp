// Cutting a picture into a grid of pieces: outlines that fit each other, random tab sides drawn once an
// edge, meshes around their cells' centres, colliders along the mesh outline and outline lines.
#include <algorithm>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawGenerateUtil.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/MeshFilterToPolygonCollider2D.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/PolygonCollider2DToLineRenderer.h"

namespace MyProject::JigsawPuzzle {
namespace {

using Platform::BezierPathSegment;
using Outline = std::vector<BezierPathSegment>;

// The work's own cut.
const Platform::TessellationOptions kOption{.stepDistance = 100, .maxCordDeviation = 0.05f, .maxTanAngleDeviation = 0.05f, .samplingStepSize = 0.1f};

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
}

// How many of the shape's triangles hold the point.
int Covering(const Platform::TessellatedShape& s, glm::vec2 p) {
    int n = 0;
    for (size_t t = 0; t < s.indices.size(); t += 3)
        n += InTriangle(p, s.vertices[s.indices[t]], s.vertices[s.indices[t + 1]], s.vertices[s.indices[t + 2]]);
    return n;
}

// The draws the engine's generator would give next, without using them up for the test's caller.
std::vector<int> NextDraws(int seed, int count) {
    Sorvel::EngineRandom::InitState(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Sorvel::EngineRandom::Range(0, 1000000));
    return draws;
}

}  // namespace

TEST(JigsawGenerateUtil, PiecesOfEveryGridFillThePictureOnceAndDrawOneSideAnInnerEdge) {
    struct Case {
        int column, row;
    };
    // 4 x 2 and 2 x 1: cells twice as long as wide, the longest whose opposite tabs stay apart.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{2, 3}, Case{4, 3}, Case{4, 2}, Case{2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.column << " x " << c.row);
        const glm::ivec2 grid(c.column, c.row);
        const int innerEdges = (c.column - 1) * c.row + c.column * (c.row - 1);
        // After the cut the generator stands where a fresh one stands after one draw an inner edge.
        const std::vector<int> reference = NextDraws(7, innerEdges + 1);
        Sorvel::EngineRandom::InitState(7);
        std::vector<Border> borders;
        const auto shapes = JigsawGenerateUtil::GeneratePieceShapes(grid, borders);
        EXPECT_EQ(Sorvel::EngineRandom::Range(0, 1000000), reference.back()) << "one draw an inner edge";
        ASSERT_EQ(shapes.size(), static_cast<size_t>(c.column * c.row));
        EXPECT_EQ(borders.size(), static_cast<size_t>(innerEdges));
        for (int x = 0; x < c.column; ++x)
            for (int y = 0; y < c.row; ++y) {
                const int inner = (x > 0) + (x < c.column - 1) + (y > 0) + (y < c.row - 1);
                EXPECT_EQ(shapes[x * c.row + y].size(), static_cast<size_t>(4 + 4 * inner)) << "cell " << x << "," << y;
            }

        // Probes over the picture (the unit square): each lies in exactly one piece, so tabs and
        // blanks fit with no gap and no overlap.
        std::vector<Platform::TessellatedShape> filled;
        float area = 0;
        for (const Outline& s : shapes) {
            filled.push_back(Platform::TessellateContour(s, kOption));
            for (size_t t = 0; t < filled.back().indices.size(); t += 3) {
                const auto& v = filled.back().vertices;
                const auto& i = filled.back().indices;
                area += 0.5f * Cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]);
            }
        }
        EXPECT_NEAR(area, 1.0f, 1e-4f);
        for (int py = 0; py < 80; ++py)
            for (int px = 0; px < 80; ++px) {
                const glm::vec2 p((px + 0.431f) / 80.0f, (py + 0.613f) / 80.0f);
                int covering = 0;
                for (const auto& f : filled) covering += Covering(f, p);
                ASSERT_EQ(covering, 1) << "at (" << p.x << ", " << p.y << ")";
            }
    }
}

TEST(JigsawGenerateUtil, GridsWithoutCellsGiveNothingAndDrawNothing) {
    for (const glm::ivec2 grid : {glm::ivec2(0, 3), glm::ivec2(2, 0), glm::ivec2(-1, 2)}) {
        const std::vector<int> reference = NextDraws(3, 1);
        Sorvel::EngineRandom::InitState(3);
        std::vector<Border> borders;
        EXPECT_TRUE(JigsawGenerateUtil::GeneratePieceShapes(grid, borders).empty());
        EXPECT_TRUE(borders.empty());
        EXPECT_EQ(Sorvel::EngineRandom::Range(0, 1000000), reference[0]);
    }
    // A single cell: four straight edges, both controls of each on the frame.
    std::vector<Border> borders;
    const auto one = JigsawGenerateUtil::GeneratePieceShapes({1, 1}, borders);
    ASSERT_EQ(one.size(), 1u);
    const std::vector<glm::vec2> corners = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ASSERT_EQ(one[0].size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(one[0][k].P0, corners[k]);
        EXPECT_EQ(one[0][k].P1, corners[(k + 1) % 4]);
        EXPECT_EQ(one[0][k].P2, corners[k]);
    }
}

TEST(JigsawGenerateUtil, NeighboursShareTheirEdgesCurveAndTabsReachAQuarterOfTheEdge) {
    std::vector<Border> borders;
    const glm::ivec2 grid(2, 2);
    const auto shapes = JigsawGenerateUtil::GeneratePieceShapes(grid, borders);
    ASSERT_EQ(borders.size(), 4u);
    auto contains = [](const Outline& outline, const std::vector<BezierPathSegment>& run) {
        for (size_t i = 0; i + run.size() <= outline.size(); ++i)
            if (std::equal(run.begin(), run.end(), outline.begin() + static_cast<long>(i), [](const auto& a, const auto& b) {
                    return a.P0 == b.P0 && a.P1 == b.P1 && a.P2 == b.P2;
                }))
                return true;
        return false;
    };
    for (const Border& b : borders) {
        SCOPED_TRACE(testing::Message() << "edge " << b.Begin.x << "," << b.Begin.y << " - " << b.End.x << "," << b.End.y);
        ASSERT_EQ(b.Segments.size(), 5u);
        // The two cells beside the edge: left and right of a vertical edge, below and above a horizontal one.
        const bool vertical = b.Begin.x == b.End.x;
        const glm::ivec2 low = glm::min(b.Begin, b.End);
        const glm::ivec2 first = vertical ? glm::ivec2(low.x - 1, low.y) : glm::ivec2(low.x, low.y - 1);
        EXPECT_TRUE(contains(shapes[first.x * grid.y + first.y], b.Segments));
        EXPECT_TRUE(contains(shapes[low.x * grid.y + low.y], b.Segments));
        // Every point stays on its span of the edge and reaches a quarter of the edge across it, on one side.
        const glm::vec2 from = glm::vec2(b.Begin) / glm::vec2(grid), to = glm::vec2(b.End) / glm::vec2(grid);
        const float length = glm::length(to - from);
        float most = 0, least = 0;
        for (const BezierPathSegment& s : b.Segments)
            for (glm::vec2 p : {s.P0, s.P1, s.P2}) {
                const float across = vertical ? p.x - from.x : p.y - from.y;
                const float along = vertical ? (p.y - from.y) / (to.y - from.y) : (p.x - from.x) / (to.x - from.x);
                EXPECT_GE(along, -1e-6f);
                EXPECT_LE(along, 1 + 1e-6f);
                most = std::max(most, across), least = std::min(least, across);
            }
        EXPECT_TRUE((std::abs(most - 0.25f * length) < 1e-6f && least == 0) || (std::abs(least + 0.25f * length) < 1e-6f && most == 0))
            << "across " << least << " .. " << most;
    }
    // Both sides come up.
    int up = 0, down = 0;
    for (int i = 0; i < 200; ++i) {
        const auto segments = JigsawGenerateUtil::GetBorder({0.5f, 0}, {0.5f, 1}, 0.25f);
        (segments[2].P1.x > 0.5f ? up : down)++;
    }
    EXPECT_GT(up, 50);
    EXPECT_GT(down, 50);
}

TEST(JigsawGenerateUtil, MeshesSitAroundTheirCellsCentreInPixelsAndKeepTheirPlaceInThePicture) {
    const glm::ivec2 grid(3, 2);
    const glm::vec2 texture(300, 200);
    const std::vector<glm::vec2> layout = {{-100, -50}, {-100, 50}, {0, -50}, {0, 50}, {100, -50}, {100, 50}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(JigsawGenerateUtil::GetLayoutPosition(grid, texture, i), layout[i]) << i;

    std::vector<Border> borders;
    const auto shapes = JigsawGenerateUtil::GeneratePieceShapes(grid, borders);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        const auto mesh = JigsawGenerateUtil::GenerateMesh(shapes[i], kOption, grid, texture, i);
        ASSERT_FALSE(mesh->triangles().empty());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->tangents().size(), mesh->vertices().size());
        EXPECT_TRUE(mesh->normals().empty()) << "a lit piece would be shaded";
        // Placed at its layout position, each vertex lands where its texture coordinate is in the picture.
        for (size_t v = 0; v < mesh->vertices().size(); ++v) {
            const glm::vec2 placed = glm::vec2(mesh->vertices()[v]) + layout[i];
            const glm::vec2 fromUv = mesh->uv()[v] * texture - texture * 0.5f;
            ASSERT_LT(glm::distance(placed, fromUv), 1e-3f);
        }
        // The cell's own square, 100 x 100 around the origin, plus tabs a quarter of an edge deep at most.
        const Platform::Bounds b = mesh->bounds();
        EXPECT_GE(b.min().x, -50 - 0.25f * 300 / 2 - 1e-3f);
        EXPECT_LE(b.max().x, 50 + 0.25f * 300 / 2 + 1e-3f);
        EXPECT_GE(b.min().y, -50 - 0.25f * 200 / 3 - 1e-3f);
        EXPECT_LE(b.max().y, 50 + 0.25f * 200 / 3 + 1e-3f);
    }
}

TEST(MeshFilterToPolygonCollider2D, ColliderFollowsTheMeshOutlineInWalkingOrder) {
    // A pentagon in a fan around an inner point: the outline is 1-2-3-4-5, the spokes are inner edges.
    using EdgeHelpers::Edge;
    const std::vector<uint32_t> fan = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1};
    const auto sorted = EdgeHelpers::SortEdges(EdgeHelpers::FindBoundary(EdgeHelpers::GetEdges(fan)));
    const std::vector<Edge> expected = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}};
    EXPECT_EQ(sorted, expected);

    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Piece");
    auto* filter = node->AddComponent<Platform::MeshFilter>();
    auto* collider = node->AddComponent<Platform::PolygonCollider2D>();
    collider->SetPathCount(2);
    collider->SetPath(1, {{0, 0}, {9, 0}, {9, 9}});
    MeshFilterToPolygonCollider2D::Update(filter, collider);
    EXPECT_EQ(collider->pathCount(), 2) << "no mesh: the collider is left alone";

    std::vector<Border> borders;
    const auto shapes = JigsawGenerateUtil::GeneratePieceShapes({2, 2}, borders);
    const auto mesh = JigsawGenerateUtil::GenerateMesh(shapes[0], kOption, {2, 2}, {200, 200}, 0);
    filter->SetSharedMesh(mesh);
    MeshFilterToPolygonCollider2D::Update(filter, collider);
    ASSERT_EQ(collider->pathCount(), 1);
    // Every vertex of the piece is on its outline: one point each, neighbours in the path neighbours on it.
    const auto& path = collider->GetPath(0);
    ASSERT_EQ(path.size(), mesh->vertices().size());
    const auto& v = mesh->vertices();
    for (size_t i = 0; i < v.size(); ++i) {
        const auto at = std::find(path.begin(), path.end(), glm::vec2(v[i]));
        ASSERT_NE(at, path.end());
        const glm::vec2 next = path[(static_cast<size_t>(at - path.begin()) + 1) % path.size()];
        EXPECT_EQ(next, glm::vec2(v[(i + 1) % v.size()])) << "the tessellated outline walks its vertices in order";
    }
    EXPECT_TRUE(collider->OverlapPoint({0, 0}));
    EXPECT_FALSE(collider->OverlapPoint({80, 80}));
}

TEST(PolygonCollider2DToLineRenderer, LongStretchesAreCutIntoEvenPieces) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> points;
        std::vector<glm::vec3> expected;
    };
    const std::vector<Case> cases = {
        {"3.5 apart", {{0, 0}, {3.5f, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3.5f, 0, 0}}},
        {"exactly one apart", {{0, 0}, {0, 1}}, {{0, 0, 0}, {0, 1, 0}}},
        {"closer", {{0, 0}, {0.5f, 0.5f}}, {{0, 0, 0}, {0.5f, 0.5f, 0}}},
        {"one point", {{2, 3}}, {{2, 3, 0}}},
        {"a bend, not closed", {{0, 0}, {0, 2.5f}, {2, 2.5f}}, {{0, 0, 0}, {0, 1, 0}, {0, 2.5f, 0}, {1, 2.5f, 0}, {2, 2.5f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = PolygonCollider2DToLineRenderer::InterpolateVectors(c.points, 1.0f);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_LT(glm::distance(got[i], c.expected[i]), 1e-6f) << i;
    }
}

}  // namespace MyProject::JigsawPuzzle
