/*
 * Checks that a spline container answers in world space through its node, manages a list of
 * splines, and survives templates and copying. The splines are stored in local space, so a node's
 * position and scale change lengths and therefore also which point a given t means. The expected
 * numbers follow from straight pieces under simple scales and can be worked out by hand.
 */
#include <cmath>
#include <string>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Spline/SplineContainer.h"

using namespace Platform;

namespace {

::testing::AssertionResult Near(const glm::vec3& got, const glm::vec3& expected, float tolerance = 2e-3f) {
    // The tolerance is a distance between points, not a limit per axis. A NaN component makes the
    // comparison false and so fails the check.
    if (glm::distance(got, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") is not (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

}  // namespace

TEST(SplineContainer, AnswersInWorldSpaceThroughItsNode) {
    Engine engine;
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    Node* node = Node::Create("track", parent);
    // The uneven scale is what makes world and local fractions differ: the two unit legs become 2
    // and 3 long.
    node->SetLocalScale({2, 3, 1});
    auto* container = node->AddComponent<SplineContainer>();
    container->spline().Add(BezierKnot({0, 0, 0}));
    container->spline().Add(BezierKnot({1, 0, 0}));
    container->spline().Add(BezierKnot({1, 1, 0}));

    EXPECT_NEAR(container->spline().GetLength(), 2.0f, 1e-3f) << "local length";
    EXPECT_NEAR(container->CalculateLength(), 5.0f, 2e-3f) << "2 along x plus 3 along y in the world";
    EXPECT_TRUE(Near(container->EvaluatePosition(0.0f), {10, 0, 0}));
    // 0.4 of the world length 5 is 2, exactly the end of the first leg at x = 10 + 2. By local
    // length the same t would fall short of the corner.
    EXPECT_TRUE(Near(container->EvaluatePosition(0.4f), {12, 0, 0})) << "t is a fraction of the world length";
    EXPECT_TRUE(Near(container->EvaluatePosition(1.0f), {12, 3, 0}));
    // 0.8 of 5 is 4, which lies on the second leg, so the direction is along y.
    EXPECT_TRUE(Near(glm::normalize(container->EvaluateTangent(0.8f)), {0, 1, 0}));
    EXPECT_TRUE(Near(container->LocalToWorld({1, 1, 0}), {12, 3, 0}));
    EXPECT_TRUE(Near(container->WorldToLocal({12, 3, 0}), {1, 1, 0}));

    // Moving the node or editing the spline is seen at once, though world copies are cached.
    parent->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Near(container->EvaluatePosition(1.0f), {2, 3, 0}));
    container->spline().SetKnot(2, BezierKnot({1, 2, 0}));
    // The knot's local y of 2 is scaled by 3 to 6, so the length becomes 2 + 6 = 8. A stale world
    // copy would still answer 3 and 5.
    EXPECT_TRUE(Near(container->EvaluatePosition(1.0f), {2, 6, 0}));
    EXPECT_NEAR(container->CalculateLength(), 8.0f, 2e-3f);
}

TEST(SplineContainer, HoldsSeveralSplinesAndAlwaysOne) {
    Engine engine;
    auto* container = Node::Create("c")->AddComponent<SplineContainer>();
    // A new container starts with one empty spline, which is why spline() can be used without
    // adding one first.
    ASSERT_EQ(container->Splines().size(), 1u);
    container->spline().Add(BezierKnot({0, 0, 0}));
    container->spline().Add(BezierKnot({1, 0, 0}));
    Spline& second = container->AddSpline(Spline({BezierKnot({0, 5, 0}), BezierKnot({0, 8, 0})}));
    EXPECT_EQ(second.Count(), 2);
    EXPECT_NEAR(container->CalculateLength(1), 3.0f, 1e-3f);
    // Without an index the lengths of the splines are summed, here 1 + 3.
    EXPECT_NEAR(container->CalculateLength(), 4.0f, 1e-3f);
    EXPECT_TRUE(Near(container->EvaluatePosition(1, 0.5f), {0, 6.5f, 0}));

    int which = -1;
    // The second spline is 1 away from the query and the first is 6 away, so index 1 wins. The
    // returned t belongs to that spline alone: 1 along a length of 3.
    const SplineNearest n = container->GetNearestPoint({1, 6, 0}, &which);
    EXPECT_EQ(which, 1);
    EXPECT_TRUE(Near(n.position, {0, 6, 0}));
    EXPECT_NEAR(n.t, 1.0f / 3.0f, 1e-3f);

    EXPECT_THROW(container->GetSpline(2), ArgumentOutOfRangeException);
    EXPECT_THROW(container->EvaluatePosition(-1, 0.0f), ArgumentOutOfRangeException);
    container->RemoveSplineAt(0);
    // Index 0 again, because the second spline moved down. Removing the last one leaves an empty
    // spline in its place, so spline() stays valid.
    container->RemoveSplineAt(0);
    ASSERT_EQ(container->Splines().size(), 1u) << "an empty spline is left";
    EXPECT_EQ(container->spline().Count(), 0);
    // An empty spline has no nearest point to give, so the query throws instead of inventing one.
    EXPECT_THROW(container->GetNearestPoint({0, 0, 0}), ArgumentOutOfRangeException);
}

TEST(SplineContainer, TemplatesHoldItsSplines) {
    Engine engine;
    ASSERT_NE(TypeRegistry::Find("SplineContainer"), nullptr);
    const char* json = R"({
      "name": "Stroke",
      "components": [ { "type": "SplineContainer", "m_Splines": [ {
          "m_EditModeType": "AutoSmooth", "m_Closed": false,
          "m_Knots": [ { "Position": [0, 0, 0], "TangentOut": [0, 1, 0] },
                       { "Position": [2, 0, 0], "TangentIn": [0, 1, 0], "Rotation": [0, 0, 90] } ] } ] } ]
    })";
    Node* root = Instantiate(*Template::Parse(json, "Stroke.template.json"));
    auto* container = root->GetComponent<SplineContainer>();
    ASSERT_NE(container, nullptr);
    const Spline& s = container->spline();
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.EditMode(), SplineEditMode::AutoSmooth);
    // The stored handle comes through unchanged even though the edit mode is AutoSmooth.
    EXPECT_TRUE(Near(s.GetKnot(0).TangentOut, {0, 1, 0}));
    // A turn of 90 degrees about z carries the x axis onto y.
    EXPECT_TRUE(Near(s.GetKnot(1).Rotation * glm::vec3(1, 0, 0), {0, 1, 0})) << "rotation in Euler degrees";
    EXPECT_GT(s.EvaluatePosition(0.5f).y, 0.1f);

    // A copy carries the same curve.
    Node* copy = Instantiate(root);
    EXPECT_EQ(copy->GetComponent<SplineContainer>()->spline(), s);
    // World positions can be compared directly because the copy's node has the same transform as
    // the root it was made from.
    EXPECT_TRUE(Near(copy->GetComponent<SplineContainer>()->EvaluatePosition(0.5f), container->EvaluatePosition(0.5f)));
    const std::string written = ToTemplateJson(root);
    EXPECT_NE(written.find("m_Knots"), std::string::npos);
}
