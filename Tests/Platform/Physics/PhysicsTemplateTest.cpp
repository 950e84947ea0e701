/*
 * Builds a kinematic cart from a JSON template and probes the physics world at chosen points to
 * see that body, colliders, layer and offset came through. The cart is then instantiated a second
 * time from the live node, moved away, and both places are probed again. No step is run, so each
 * answer comes from the poses as set.
 */
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "PhysicsTestSupport.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

const char* kCart = R"({
  "name": "Cart", "position": [4, 0, 0],
  "components": [ { "type": "Rigidbody2D", "m_bodyType": "Kinematic", "m_gravityScale": 0.5 } ],
  "children": [
    { "name": "Bed", "layer": 8,
      "components": [ { "type": "BoxCollider2D", "m_size": [2, 1], "m_offset": [0, 0.5], "m_isTrigger": true } ] },
    { "name": "Flag", "position": [0, 2, 0],
      "components": [ { "type": "PolygonCollider2D", "m_paths": [ [[0, 0], [1, 0], [0, 1]] ] } ] }
  ] })";

class PhysicsTemplates : public PhysicsTestBase {};

}  // namespace

TEST_F(PhysicsTemplates, BodiesAndCollidersBuildFromTemplatesAndCopies) {
    const TypeInfo* info = TypeRegistry::Find("CircleCollider2D");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->interfaces, std::vector<std::string>{"Collider2D"});

    Node* cart = Instantiate(*Template::Parse(kCart, "Cart.template.json"));
    auto* rb = cart->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->gravityScale(), 0.5f);
    auto* bed = cart->Find("Bed")->GetComponent<BoxCollider2D>();
    // The bed is 2 x 1 around (4, 0.5), so it covers x 3 to 5 and y 0 to 1; the point lies just
    // inside its upper right corner.
    EXPECT_EQ(Physics2D::OverlapPoint({4.9f, 0.9f}, Physics2D::AllLayers), bed);
    EXPECT_EQ(Physics2D::OverlapPoint({4.9f, 0.9f}, ~(1u << 8)), nullptr);
    EXPECT_EQ(bed->attachedRigidbody(), rb);
    auto* flag = cart->Find("Flag")->GetComponent<PolygonCollider2D>();
    // The flag's node sits at (4, 2), so the points are (0.2, 0.2) and (0.8, 0.8) in the triangle.
    // Only the first has x + y below 1; the second is still inside the bounding box.
    EXPECT_TRUE(flag->OverlapPoint({4.2f, 2.2f}));
    EXPECT_FALSE(flag->OverlapPoint({4.8f, 2.8f}));

    // A copy is a second, independent body.
    Node* copy = Instantiate(cart);
    copy->SetPosition({-4, 0, 0});
    EXPECT_NE(Physics2D::OverlapPoint({-3.1f, 0.9f}, Physics2D::AllLayers), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4.9f, 0.9f}, Physics2D::AllLayers), bed);
    // Colliders on child nodes join the cart's body, so two carts make two bodies.
    EXPECT_EQ(World().BodyCount(), 2);
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
}
