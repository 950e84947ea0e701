/*
 * Covers three unrelated helpers: the overlap test for two circles, the JSON form of a spline, and
 * component lookups that start from a raycast result. The first two work on plain values; the
 * raycast test builds a node tree and therefore creates an engine first. The JSON tests fix the
 * key names and their order as well as the values, so renaming or reordering a stored field breaks
 * them.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CircleCollisionUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/JsonSpline.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/RaycastResultExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

using Platform::Node;
namespace RR = Sorvel::RaycastResultExtensionMethods;

namespace {

struct Marker final : Platform::Component {};
// On no node at first, so a search for it must come back empty until the test adds one.
struct Other final : Platform::Component {};

}  // namespace

TEST(CircleCollisionUtilsTest, TouchingCirclesHit) {
    struct Case {
        glm::vec2 a;
        float ra;
        glm::vec2 b;
        float rb;
        bool hit;
    };
    // A hit means the distance between centres is at most the sum of the radii. Touching circles
    // have distance 2 and sum 2; the point at (1.5, 2) is 2.5 from the centre of a circle with
    // radius 3. In the last row 2.5 exceeds 2.
    const Case cases[] = {
        {{0, 0}, 1, {2, 0}, 1, true},        // touching
        {{0, 0}, 1, {2.0001f, 0}, 1, false},  // just apart
        {{1, 1}, 0.5f, {1, 1}, 0.5f, true},  // same centre
        {{0, 0}, 3, {1.5f, 2}, 0, true},     // a point inside
        {{0, 0}, 1, {0, -2.5f}, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorvel::CircleCollisionUtils::IsHit(c.a, c.ra, c.b, c.rb), c.hit) << c.b.x << "," << c.b.y;
        // Swapping the circles must not change the answer.
        EXPECT_EQ(Sorvel::CircleCollisionUtils::IsHit(c.b, c.rb, c.a, c.ra), c.hit);
    }
}

TEST(JsonSplineTest, StoredFormHasTheKeysInFieldOrder) {
    Sorvel::JsonSpline spline;
    spline.m_EditModeType = 2;
    spline.m_Length = 12.5;
    spline.m_Closed = true;
    for (int i = 0; i < 4; ++i) {
        Sorvel::JsonBezierKnot k;
        // The numbers here are exact in binary floating point, so the round trip at the end can
        // compare with plain equality.
        k.Position = {float(i), float(i * 2), 0.5f};
        k.TangentIn = {-1, 0, 0};
        k.TangentOut = {1, 0.25f, 0};
        k.Rotation = glm::quat(0.5f, 0.5f, 0.5f, 0.5f);
        spline.m_Knots.push_back(k);
    }

    // ordered_json keeps keys as they appear in the text. The default nlohmann::json sorts them,
    // which would hide a change of order.
    const auto j = nlohmann::ordered_json::parse(spline.ToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"m_EditModeType", "m_Knots", "m_Length", "m_Closed"}));
    EXPECT_EQ(j["m_Closed"], true);
    ASSERT_EQ(j["m_Knots"].size(), 4u);
    std::vector<std::string> knotKeys;
    for (const auto& [key, value] : j["m_Knots"][1].items()) knotKeys.push_back(key);
    EXPECT_EQ(knotKeys, (std::vector<std::string>{"Position", "TangentIn", "TangentOut", "Rotation"}));
    EXPECT_EQ(j["m_Knots"][1]["Position"]["y"], 2.0);
    std::vector<std::string> rotationKeys;
    // The rotation has its numbers one level deeper, under "value", with w last, while the
    // glm::quat constructor above takes w first.
    for (const auto& [key, value] : j["m_Knots"][0]["Rotation"]["value"].items()) rotationKeys.push_back(key);
    EXPECT_EQ(rotationKeys, (std::vector<std::string>{"x", "y", "z", "w"}));

    EXPECT_EQ(Sorvel::JsonSpline::FromJson(spline.ToJson()), spline);
}

TEST(JsonSplineTest, ReadingKeepsDefaultsForMissingKeysAndRejectsNonObjects) {
    // A knot with just a position and no edit mode: whatever is absent keeps its default, which
    // for the rotation is identity.
    const auto s = Sorvel::JsonSpline::FromJson(R"({"m_Closed":true,"m_Knots":[{"Position":{"x":1,"y":2,"z":3}}]})");
    EXPECT_TRUE(s.m_Closed);
    EXPECT_EQ(s.m_EditModeType, 0);
    ASSERT_EQ(s.m_Knots.size(), 1u);
    EXPECT_EQ(s.m_Knots[0].Position, glm::vec3(1, 2, 3));
    EXPECT_EQ(s.m_Knots[0].Rotation, glm::quat(1, 0, 0, 0));
    // Valid JSON with the wrong top-level kind, broken JSON, and a value of the wrong type all end
    // in the same exception, so callers need to handle just one.
    EXPECT_THROW(Sorvel::JsonSpline::FromJson("[1,2]"), Platform::FormatException);
    EXPECT_THROW(Sorvel::JsonSpline::FromJson("{"), Platform::FormatException);
    EXPECT_THROW(Sorvel::JsonSpline::FromJson(R"({"m_Closed":"yes"})"), Platform::FormatException);
}

TEST(RaycastResultExtensionMethodsTest, LookupsForwardToTheHitNode) {
    Platform::Engine engine;
    Node* root = Node::Create("root");
    Marker* onRoot = root->AddComponent<Marker>();
    Node* hit = Node::Create("hit", root);
    Node* child = Node::Create("child", hit);
    Marker* onChild = child->AddComponent<Marker>();
    Node* hidden = Node::Create("hidden", hit);
    Marker* onHidden = hidden->AddComponent<Marker>();
    // The component pointer stays valid; only searches that include inactive nodes should return
    // it.
    hidden->SetActive(false);

    Platform::RaycastResult result;
    result.node = hit;

    EXPECT_EQ(RR::GetComponent<Marker>(result), nullptr);
    // Starts as a non-null pointer to show that a failed lookup clears the output and does not
    // leave the old value.
    Marker* found = onRoot;
    EXPECT_FALSE(RR::TryGetComponent(result, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(RR::GetComponentInChildren<Marker>(result), onChild);
    // The hit node has no Marker of its own, so the search climbs to root.
    EXPECT_EQ(RR::GetComponentInParent<Marker>(result), onRoot);
    EXPECT_EQ(RR::GetComponentsInChildren<Marker>(result), (std::vector<Marker*>{onChild}));
    EXPECT_EQ(RR::GetComponentsInChildren<Marker>(result, true), (std::vector<Marker*>{onChild, onHidden}));
    std::vector<Marker*> filled;
    // This form fills the caller's vector; the false leaves inactive nodes out.
    RR::GetComponentsInParent<Marker>(result, false, filled);
    EXPECT_EQ(filled, (std::vector<Marker*>{onRoot}));
    EXPECT_TRUE(RR::GetComponents<Other>(result).empty());

    Other* other = hit->AddComponent<Other>();
    Other* got = nullptr;
    EXPECT_TRUE(RR::TryGetComponent(result, got));
    EXPECT_EQ(got, other);

    Platform::DestroyImmediate(hit);
    // A result whose node has been destroyed throws, unlike a live node without the component,
    // which gives null.
    EXPECT_THROW(RR::GetComponent<Other>(result), Platform::NullReferenceException);
}
