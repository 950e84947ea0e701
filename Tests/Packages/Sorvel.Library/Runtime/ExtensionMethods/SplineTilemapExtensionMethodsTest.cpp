/*
 * Checks helpers that fill and edit splines, store a live spline as text and restore it, sample
 * one into a line, and work on tilemaps. Knots go in through the Add helpers, and the tests then
 * read them back from the spline, a container or a restored copy. Values that come from curve
 * evaluation or a stored rotation are compared with a tolerance, directly assigned ones exactly.
 * Tests that need nodes create an engine before the first node.
 */
#include <memory>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/JsonSpline.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SplineContainerExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SplineExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TilemapExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TilemapRendererExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Tilemap/Tile.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Platform/Tilemap/TilemapRenderer.h"

using Platform::BezierKnot;
using Platform::Node;
using Platform::Spline;
namespace SE = Sorvel::SplineExtensionMethods;
namespace LE = Sorvel::LineRendererExtensionMethods;

namespace {

// Compares by distance, not per component. The default of 0.002 leaves room for rounding in curve
// evaluation and in the trip through text.
bool Same(const glm::vec3& a, const glm::vec3& b, float tolerance = 2e-3f) { return glm::distance(a, b) <= tolerance; }

}  // namespace

TEST(SplineExtensionMethods, AddAppendsKnotsWithoutHandles) {
    Spline s;
    // A knot with handles is already present, so the loop below starts at 1 and checks that the
    // new knots do not replace it.
    s.Add(BezierKnot({9, 9, 9}, {1, 0, 0}, {0, 1, 0}));
    SE::Add(s, std::vector<glm::vec2>{{1, 2}, {3, 4}, {5, 6}});
    ASSERT_EQ(s.Count(), 4) << "appended after what was there";
    for (int i = 1; i < 4; ++i) {
        const BezierKnot& k = s.GetKnot(i);
        // Knot i holds input pair i - 1: i = 1 gives (1, 2, 0) and i = 3 gives (5, 6, 0). The 2D
        // form sets z to 0.
        EXPECT_EQ(k.Position, glm::vec3(2 * i - 1, 2 * i, 0)) << i;
        EXPECT_EQ(k.TangentIn, glm::vec3(0.0f));
        EXPECT_EQ(k.TangentOut, glm::vec3(0.0f));
        EXPECT_EQ(k.Rotation, glm::quat(1, 0, 0, 0));
    }
    Spline three;
    SE::Add(three, std::vector<glm::vec3>{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(three.GetKnot(1).Position, glm::vec3(4, 5, 6)) << "the 3D form keeps z";
    Spline knots;
    // Whole knots must arrive with their handles unchanged, unlike bare positions, which get zero
    // handles.
    const std::vector<BezierKnot> given{BezierKnot({0, 0, 0}, {0, -1, 0}, {0, 1, 0}), BezierKnot({1, 0, 0})};
    SE::Add(knots, given);
    EXPECT_EQ(knots.Knots(), given);
    // An empty list adds nothing and does not clear the spline.
    SE::Add(knots, std::vector<glm::vec2>{});
    EXPECT_EQ(knots.Count(), 2);
}

TEST(SplineExtensionMethods, SetKnotPositionKeepsHandlesAndRotation) {
    Platform::Engine engine;
    const glm::quat turn = glm::angleAxis(0.5f, glm::vec3(0, 0, 1));
    // The first knot has both handles and a rotation, so losing any of them while moving it would
    // show in the comparison below.
    Spline s({BezierKnot({0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, turn), BezierKnot({4, 0, 0})});
    SE::SetKnotPosition(s, 0, {2, 3, 0});
    EXPECT_EQ(s.GetKnot(0), BezierKnot({2, 3, 0}, {-1, 0, 0}, {1, 0, 0}, turn));
    // There are two knots, so index 2 is the first one out of range.
    EXPECT_THROW(SE::SetKnotPosition(s, 2, {0, 0, 0}), Platform::IndexOutOfRangeException);

    auto* container = Node::Create("c")->AddComponent<Platform::SplineContainer>();
    container->SetSpline(s);
    Sorvel::SplineContainerExtensionMethods::SetKnotPosition(container, 1, {4, 4, 0});
    EXPECT_EQ(container->spline().GetKnot(1).Position, glm::vec3(4, 4, 0));
    // Moving knot 1 through the container must leave its neighbour's handles alone.
    EXPECT_EQ(container->spline().GetKnot(0).TangentOut, glm::vec3(1, 0, 0));
    EXPECT_THROW(Sorvel::SplineContainerExtensionMethods::SetKnotPosition(nullptr, 0, {0, 0, 0}), Platform::NullReferenceException);
}

TEST(JsonSplineTest, CopiesALiveSplineAndPoursBackOverOne) {
    Spline closed;
    SE::Add(closed, std::vector<glm::vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    closed.SetClosed(true);
    closed.SetEditMode(Platform::SplineEditMode::AutoSmooth);
    // Written after the mode is set, with explicit handles. The copy below must still hold 0.5, so
    // what is stored is the knot as it stands.
    closed.SetKnot(1, BezierKnot({2, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, glm::angleAxis(0.25f, glm::vec3(0, 0, 1))));

    const Sorvel::JsonSpline copy(closed);
    EXPECT_EQ(copy.m_EditModeType, static_cast<int>(Platform::SplineEditMode::AutoSmooth));
    EXPECT_TRUE(copy.m_Closed);
    // The length is stored along with the knots, and must match what the live spline reports.
    EXPECT_NEAR(copy.m_Length, closed.GetLength(), 1e-6);
    ASSERT_EQ(copy.m_Knots.size(), 4u);
    EXPECT_EQ(copy.m_Knots[1].TangentOut, glm::vec3(0.5f, 0, 0));

    const auto j = nlohmann::ordered_json::parse(copy.ToJson());
    EXPECT_EQ(j["m_Closed"], true);
    ASSERT_EQ(j["m_Knots"].size(), 4u);
    std::vector<std::string> keys;
    for (auto it = j["m_Knots"][0].begin(); it != j["m_Knots"][0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Position", "TangentIn", "TangentOut", "Rotation"}));

    // Restoring through the stored text onto another live spline gives the same curve.
    Spline live;
    // The target starts with a knot of its own. The count of 4 afterwards shows that ApplyTo
    // replaces the contents; appending would give 5.
    SE::Add(live, std::vector<glm::vec2>{{9, 9}});
    Sorvel::JsonSpline::FromJson(copy.ToJson()).ApplyTo(live);
    EXPECT_EQ(live.EditMode(), Platform::SplineEditMode::AutoSmooth);
    EXPECT_TRUE(live.Closed());
    ASSERT_EQ(live.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Same(live.GetKnot(i).Position, closed.GetKnot(i).Position)) << i;
        // For unit quaternions a dot product of 1 means the same rotation with the same sign.
        EXPECT_NEAR(glm::dot(live.GetKnot(i).Rotation, closed.GetKnot(i).Rotation), 1.0f, 1e-5f) << i;
    }
    // Comparing points along the curve also covers handles and closing, which the checks on knot
    // positions would miss.
    for (float t : {0.1f, 0.45f, 0.9f}) EXPECT_TRUE(Same(live.EvaluatePosition(t), closed.EvaluatePosition(t))) << t;
    EXPECT_NEAR(live.GetLength(), copy.m_Length, 1e-4);
}

TEST(LineRendererExtensionMethods, UpdateFromSplineContainerSamplesEvenlyWithZeroZ) {
    Platform::Engine engine;
    Node* holder = Node::Create("holder");
    // The offset in x tells world from local coordinates. The z values, 5 here and 1 in the knots,
    // must not reach the line.
    holder->SetLocalPosition({10, 0, 5});
    auto* container = holder->AddComponent<Platform::SplineContainer>();
    SE::Add(container->spline(), std::vector<glm::vec3>{{0, 0, 1}, {3, 0, 1}, {3, 3, 1}});
    auto* line = Node::Create("line")->AddComponent<Platform::LineRenderer>();

    struct Case { bool world; glm::vec3 offset; };
    // In world space the samples include the holder's x of 10; in local space they do not. In both
    // cases z is written as 0.
    for (const Case& c : {Case{true, {10, 0, 0}}, Case{false, {0, 0, 0}}}) {
        line->SetUseWorldSpace(c.world);
        LE::UpdateFromSplineContainer(line, container, 64);
        ASSERT_EQ(line->positionCount(), 64) << c.world;
        EXPECT_TRUE(Same(line->GetPosition(0), c.offset)) << "starts at the spline's start";
        EXPECT_TRUE(Same(line->GetPosition(63), c.offset + glm::vec3(3, 3, 0))) << "ends at its end";
        for (int i = 0; i < 64; ++i) EXPECT_EQ(line->GetPosition(i).z, 0.0f) << i;
        // The knots have no handles, so the path is two straight pieces of length 3, 6 in total. A
        // third of that is 2, still on the first piece, at (2, 0, 0).
        EXPECT_TRUE(Same(line->GetPosition(21), c.offset + glm::vec3(2, 0, 0), 0.01f)) << "t = 21/63 is a third of the length";
    }

    struct Count { int segments; int points; };
    // The argument is the number of points, not of gaps between them: 64 gives 64 points with t =
    // i / 63. Zero leaves the line without points.
    for (const Count& c : {Count{2, 2}, Count{1, 1}, Count{0, 0}}) {
        LE::UpdateFromSplineContainer(line, container, c.segments);
        EXPECT_EQ(line->positionCount(), c.points) << c.segments;
    }
    // With one point, i / (count - 1) would be 0 / 0, so this case has to yield the start
    // explicitly. The line is still in local space from the loop above, hence no offset of 10.
    LE::UpdateFromSplineContainer(line, container, 1);
    EXPECT_TRUE(Same(line->GetPosition(0), {0, 0, 0})) << "a single sample is the start";
    // Zero is accepted but a negative count throws.
    EXPECT_THROW(LE::UpdateFromSplineContainer(line, container, -1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(LE::UpdateFromSplineContainer(nullptr, container, 8), Platform::NullReferenceException);
    EXPECT_THROW(LE::UpdateFromSplineContainer(line, nullptr, 8), Platform::NullReferenceException);
}

TEST(TilemapExtensionMethods, CountsTilesInTheBoundsAndReplacesOnlyAlpha) {
    Platform::Engine engine;
    Node* node = Node::Create("map");
    auto* map = node->AddComponent<Platform::Tilemap>();
    // A map without tiles counts as 0 and does not throw.
    EXPECT_EQ(Sorvel::TilemapExtensionMethods::GetTilesCount(map), 0);
    auto tile = Platform::Tile::Create(Platform::Sprite::Create(Platform::Texture2D::whiteTexture()));
    // Seven tiles on a slant, from (-3, -6) to (3, 6), leave most cells of their bounding box
    // empty, so counting cells instead of tiles would give a wrong number.
    for (int x = -3; x < 4; ++x) map->SetTile({x, x * 2, 0}, tile);
    // An eighth tile above an occupied cell checks that the count also runs over z.
    map->SetTile({0, 0, 1}, tile);
    EXPECT_EQ(Sorvel::TilemapExtensionMethods::GetTilesCount(map), 8);
    // Setting a null tile removes the one at that cell, taking the count from 8 to 7.
    map->SetTile({3, 6, 0}, nullptr);
    EXPECT_EQ(Sorvel::TilemapExtensionMethods::GetTilesCount(map), 7);

    map->SetColor(Platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    Sorvel::TilemapExtensionMethods::SetAlpha(map, 0.25f);
    // Red, green and blue stay as set; only the fourth value changes.
    EXPECT_EQ(map->color(), Platform::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_THROW(Sorvel::TilemapExtensionMethods::GetTilesCount(nullptr), Platform::NullReferenceException);
    EXPECT_THROW(Sorvel::TilemapExtensionMethods::SetAlpha(nullptr, 0.0f), Platform::NullReferenceException);

    auto* a = node->AddComponent<Platform::TilemapRenderer>();
    auto* b = Node::Create("other")->AddComponent<Platform::TilemapRenderer>();
    Sorvel::TilemapRendererExtensionMethods::SetMaskInteraction({a, b}, Platform::SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(a->maskInteraction(), Platform::SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(b->maskInteraction(), Platform::SpriteMaskInteraction::VisibleOutsideMask);
    // The list is handled in order and a null item throws when it is reached, so the change is not
    // undone for the items before it.
    EXPECT_THROW(Sorvel::TilemapRendererExtensionMethods::SetMaskInteraction({a, nullptr}, Platform::SpriteMaskInteraction::None),
                 Platform::NullReferenceException);
    EXPECT_EQ(a->maskInteraction(), Platform::SpriteMaskInteraction::None) << "items before the failure were changed";
}
