/*
 * Exercises the functions that read and change sprite renderers, colliders, lines, mesh renderers,
 * sorting groups and cameras, using real nodes and components in a live engine. A test builds its
 * nodes, calls the functions and reads the result back from the component itself. Two rules recur:
 * a list paired with too few values throws at the first missing entry and keeps the changes
 * already made, and a null target throws except in the IfNotNull forms. Tests that depend on time
 * advance it by stepping the engine by hand.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/BoxCollider2DExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CameraExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Collider2DExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/MeshRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PolygonCollider2DExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SortingGroupExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/CircleCollider2D.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Texture2D.h"

using Platform::Color;
using Platform::Node;
using Platform::SpriteRenderer;
namespace SR = Sorvel::SpriteRendererExtensionMethods;

namespace {

// GoogleTest constructs a new fixture for each test, so a test starts with its own engine and
// shares no nodes through the fixture with the one before it.
class SpriteRendererColliderExtensionMethodsTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    // A sprite of w x h world units at 100 pixels per unit.
    static std::shared_ptr<Platform::Sprite> MakeSprite(int w, int h) {
        // Scaling the texture by the same 100 that is passed as pixels per unit makes w and h come
        // out in world units: 4 x 2 gives 400 x 200 pixels. The pivot (0.5, 0.5) is the sprite's
        // centre, so edges lie half a size away from the node's position.
        return Platform::Sprite::Create(Platform::Texture2D::Create(w * 100, h * 100), {0.5f, 0.5f}, 100.0f);
    }
    // The position is set once the node has its parent and is a world position: {10, 3, 0} under a
    // parent at (5, 1) gives a local position of (5, 2).
    SpriteRenderer* MakeRenderer(const std::string& name, glm::vec3 position, Node* parent = nullptr, int w = 4, int h = 2) {
        Node* node = Node::Create(name, parent);
        node->SetPosition(position);
        auto* r = node->AddComponent<SpriteRenderer>();
        r->SetSprite(MakeSprite(w, h));
        return r;
    }
    // Reduces colliders to their node names in the order given, so comparing the result with a
    // list of names also checks the order of the hits.
    static std::vector<std::string> Names(const std::vector<Platform::Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (auto* c : colliders) names.push_back(c->transform()->Name());
        return names;
    }
};

}  // namespace

TEST_F(SpriteRendererColliderExtensionMethodsTest, EdgesUseThePivotPositionAndTheWorldBoundsSize) {
    Node* parent = Node::Create("parent");
    parent->SetPosition({5, 1, 0});
    SpriteRenderer* r = MakeRenderer("r", {10, 3, 0}, parent);

    EXPECT_FLOAT_EQ(SR::GetWidth(r), 4.0f);
    EXPECT_FLOAT_EQ(SR::GetHeight(r), 2.0f);
    EXPECT_FLOAT_EQ(SR::GetWidthHalf(r), 2.0f);
    EXPECT_EQ(SR::GetSize(r), glm::vec2(4, 2));
    // The edge rectangle's x and y hold the pivot position, not a corner, so left is x minus half
    // the width, 10 - 2 = 8, and top is y plus half the height, 3 + 1 = 4.
    const Platform::Rect world = SR::GetWorldEdge(r);
    EXPECT_FLOAT_EQ(world.x, 10.0f);
    EXPECT_FLOAT_EQ(world.y, 3.0f);
    EXPECT_FLOAT_EQ(world.width, 4.0f);
    EXPECT_FLOAT_EQ(SR::GetWorldLeft(r), 8.0f);
    EXPECT_FLOAT_EQ(SR::GetWorldRight(r), 12.0f);
    EXPECT_FLOAT_EQ(SR::GetWorldBottom(r), 2.0f);
    EXPECT_FLOAT_EQ(SR::GetWorldTop(r), 4.0f);

    // Local edges: position within the parent, world size.
    parent->SetLocalScale({2, 2, 1});
    // The parent's scale of 2 doubles the world size from 4 x 2 to 8 x 4 but leaves the local
    // position at (5, 2). The local edges mix the two: left is 5 - 8 / 2 = 1 and top is 2 + 4 / 2
    // = 4.
    EXPECT_FLOAT_EQ(SR::GetLocalEdge(r).x, 5.0f);
    EXPECT_FLOAT_EQ(SR::GetLocalEdge(r).width, 8.0f);
    EXPECT_FLOAT_EQ(SR::GetLocalLeft(r), 1.0f);
    EXPECT_FLOAT_EQ(SR::GetLocalTop(r), 2.0f + 2.0f);
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, ListWidthAndCenterAreTheSpreadOfThePositions) {
    std::vector<SpriteRenderer*> three{MakeRenderer("a", {2, 0, 0}), MakeRenderer("b", {6, 0, 0}), MakeRenderer("c", {4, 0, 0})};
    EXPECT_EQ(SR::GetWorldEdgeX(three), (std::vector<float>{2, 6, 4}));
    EXPECT_FLOAT_EQ(SR::GetWidth(three), 4.0f);
    EXPECT_FLOAT_EQ(SR::GetCenterX(three), 2.0f);  // half the spread, not the midpoint 4
    // A single renderer has no spread, so the result is 0 although its sprite is 4 units wide; an
    // empty list also gives 0 instead of throwing.
    EXPECT_FLOAT_EQ(SR::GetWidth(std::vector<SpriteRenderer*>{three[0]}), 0.0f);
    EXPECT_FLOAT_EQ(SR::GetWidth(std::vector<SpriteRenderer*>{}), 0.0f);
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, ColourAndAlphaFormsKeepTheOtherChannels) {
    SpriteRenderer* r = MakeRenderer("r", {0, 0, 0});
    r->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
    // The colour passed has alpha 1, but the renderer keeps its own 0.5.
    SR::SetColorWithoutAlphaIfNotNull(r, Color(1, 0, 0, 1));
    EXPECT_EQ(r->color(), Color(1, 0, 0, 0.5f));

    SR::SetAlpha(r, 0.25f);
    EXPECT_EQ(r->color(), Color(1, 0, 0, 0.25f));

    SR::SetColorIfNotNull(r, Color(0, 1, 0, 1));
    EXPECT_EQ(r->color(), Color(0, 1, 0, 1));

    // The handle has to be taken while the renderer is still alive. After the destroy, r is a
    // stale pointer, so the check goes through ref.Get().
    Platform::Ref<SpriteRenderer> ref(r);
    Platform::DestroyImmediate(r->transform());
    EXPECT_NO_THROW(SR::SetColorIfNotNull(ref.Get(), Color::White()));
    EXPECT_NO_THROW(SR::SetColorWithoutAlphaIfNotNull(nullptr, Color::White()));
    // The cast gives the null a renderer type, which picks the single form, as SetAlpha also takes
    // a list.
    EXPECT_THROW(SR::SetAlpha(static_cast<SpriteRenderer*>(nullptr), 1.0f), Platform::NullReferenceException);
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, PerIndexListsFailAtTheFirstMissingEntryAfterChangingEarlierOnes) {
    std::vector<SpriteRenderer*> list{MakeRenderer("a", {0, 0, 0}), MakeRenderer("b", {0, 0, 0}), MakeRenderer("c", {0, 0, 0})};
    const std::vector<Color> two{Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    // Lengths are not compared up front: indices 0 and 1 are applied, index 2 finds no colour and
    // throws, and nothing is rolled back. The third renderer therefore still has its initial
    // white.
    EXPECT_THROW(SR::SetColor(list, two), Platform::IndexOutOfRangeException);
    EXPECT_EQ(list[0]->color(), two[0]);
    EXPECT_EQ(list[1]->color(), two[1]);
    EXPECT_EQ(list[2]->color(), Color::White());

    auto s1 = MakeSprite(1, 1);
    auto s2 = MakeSprite(2, 2);
    auto s3 = MakeSprite(3, 3);
    auto s4 = MakeSprite(4, 4);
    SR::SetSprite(list, std::vector<std::shared_ptr<Platform::Sprite>>{s1, s2, s3, s4});  // extras ignored
    EXPECT_EQ(list[0]->sprite(), s1);
    EXPECT_EQ(list[2]->sprite(), s3);
    SR::SetSprite(list, s4);
    EXPECT_EQ(list[1]->sprite(), s4);

    SR::SetColor(list, Color(0, 0, 1, 1));
    SR::SetAlpha(list, 0.5f);
    for (auto* r : list) EXPECT_EQ(r->color(), Color(0, 0, 1, 0.5f));

    SR::SetMaskInteraction(list, Platform::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(list[2]->maskInteraction(), Platform::SpriteMaskInteraction::VisibleInsideMask);
    // A null entry in a list is not skipped; it throws like a null renderer passed alone.
    list.push_back(nullptr);
    EXPECT_THROW(SR::SetAlpha(list, 1.0f), Platform::NullReferenceException);
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, DrawSizeFormsReplaceOneAxis) {
    SpriteRenderer* r = MakeRenderer("r", {0, 0, 0});
    r->SetDrawMode(Platform::SpriteDrawMode::Sliced);
    SR::SetSize(r, 3.0f, 5.0f);
    // The axis forms keep the other part of the current size: (3, 5) becomes (7, 5), then (7, 1).
    SR::SetSizeX(r, 7.0f);
    EXPECT_EQ(r->size(), glm::vec2(7, 5));
    SR::SetSizeY(r, 1.0f);
    EXPECT_EQ(r->size(), glm::vec2(7, 1));
    std::vector<SpriteRenderer*> list{r};
    SR::SetSize(list, glm::vec2(2, 2));
    SR::SetSizeY(list, 9.0f);
    EXPECT_EQ(r->size(), glm::vec2(2, 9));
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, PhysicsShapesAsPointArrays) {
    auto sprite = MakeSprite(1, 1);
    const std::vector<glm::vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const std::vector<glm::vec2> triangle{{0, 0}, {1, 0}, {0, 1}};
    // A sprite without outlines throws here instead of returning an empty array, so callers have
    // to know that a shape exists.
    EXPECT_THROW(Sorvel::SpriteExtensionMethods::GetFirstPhysicsShape(sprite.get()), Platform::IndexOutOfRangeException);
    sprite->OverridePhysicsShape({square, triangle});

    EXPECT_EQ(Sorvel::SpriteExtensionMethods::GetFirstPhysicsShape(sprite.get()), square);
    // The loop is closed by repeating the first point at the end, so the square's 4 points become
    // 5.
    const auto looped = Sorvel::SpriteExtensionMethods::GetFirstPhysicsShapeLooped(sprite.get());
    ASSERT_EQ(looped.size(), 5u);
    EXPECT_EQ(looped.back(), looped.front());
    EXPECT_EQ(Sorvel::SpriteExtensionMethods::GetAllPhysicsShape(sprite.get()), (std::vector<std::vector<glm::vec2>>{square, triangle}));

    // One outline that holds no points: there is no first point to repeat, so the looped form
    // throws.
    sprite->OverridePhysicsShape({{}});
    EXPECT_THROW(Sorvel::SpriteExtensionMethods::GetFirstPhysicsShapeLooped(sprite.get()), Platform::IndexOutOfRangeException);

    // Colliders from the outlines: one path per shape, fewer paths after a sprite with fewer shapes.
    auto* polygon = Node::Create("poly")->AddComponent<Platform::PolygonCollider2D>();
    sprite->OverridePhysicsShape({square, triangle});
    SpriteRenderer* r = MakeRenderer("r", {0, 0, 0});
    r->SetSprite(sprite);
    Sorvel::PolygonCollider2DExtensionMethods::UpdateFromSprite(polygon, r);
    ASSERT_EQ(polygon->pathCount(), 2);
    EXPECT_EQ(polygon->GetPath(1), triangle);
    auto single = MakeSprite(1, 1);
    single->OverridePhysicsShape({triangle});
    // This overload takes the sprite itself. The path count has to drop from 2 to 1, or an old
    // second outline would stay part of the collider.
    Sorvel::PolygonCollider2DExtensionMethods::UpdateFromSprite(polygon, single.get());
    ASSERT_EQ(polygon->pathCount(), 1);
    EXPECT_EQ(polygon->GetPath(0), triangle);
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, BoxSizesFromSpritesAndAxes) {
    auto* box = Node::Create("box")->AddComponent<Platform::BoxCollider2D>();
    // A non-zero offset shows that sizing the box from a sprite leaves the offset alone.
    box->SetOffset({0.5f, 0.5f});
    Sorvel::BoxCollider2DExtensionMethods::SetSizeFromSprite(box, MakeSprite(3, 2).get());
    EXPECT_EQ(box->size(), glm::vec2(3, 2));
    EXPECT_EQ(box->offset(), glm::vec2(0.5f, 0.5f));
    Sorvel::BoxCollider2DExtensionMethods::SetSizeX(box, 6);
    Sorvel::BoxCollider2DExtensionMethods::SetSizeY(box, 1);
    EXPECT_EQ(box->size(), glm::vec2(6, 1));

    auto* other = Node::Create("other")->AddComponent<Platform::BoxCollider2D>();
    std::vector<Platform::BoxCollider2D*> boxes{box, other};
    // One sprite for two boxes: the first box takes 1 x 4 before the second finds no entry, so the
    // second keeps its initial 1 x 1.
    EXPECT_THROW(Sorvel::BoxCollider2DExtensionMethods::SetSizeFromSprite(boxes, {MakeSprite(1, 4)}), Platform::IndexOutOfRangeException);
    EXPECT_EQ(box->size(), glm::vec2(1, 4));
    EXPECT_EQ(other->size(), glm::vec2(1, 1));
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, OverlapsLeaveTriggersOutUnlessTheFilterTakesThem) {
    auto* card = Node::Create("card")->AddComponent<Platform::BoxCollider2D>();
    // At the origin the card covers x from -1 to 1. The left box, 1 wide at -1.2, reaches to -0.7,
    // and the sensor, radius 0.5 at 1.3, starts at 0.8, so both really overlap it and the filter
    // alone decides what is listed.
    card->SetSize({2, 1});
    Node* leftNode = Node::Create("left");
    leftNode->SetPosition({-1.2f, 0, 0});
    leftNode->AddComponent<Platform::BoxCollider2D>();
    Node* sensorNode = Node::Create("sensor");
    sensorNode->SetPosition({1.3f, 0, 0});
    auto* sensor = sensorNode->AddComponent<Platform::CircleCollider2D>();
    sensor->SetRadius(0.5f);
    sensor->SetIsTrigger(true);

    EXPECT_EQ(Names(Sorvel::Collider2DExtensionMethods::OverlapCollider(card)), std::vector<std::string>{"left"});
    EXPECT_EQ(Names(Sorvel::Collider2DExtensionMethods::OverlapCollider(card, Platform::ContactFilter2D::NoFilter())),
              (std::vector<std::string>{"left", "sensor"}));

    Sorvel::Collider2DExtensionMethods::IgnoreCollision(card, sensor);
    EXPECT_TRUE(Platform::Physics2D::GetIgnoreCollision(*card, *sensor));
    Sorvel::Collider2DExtensionMethods::IgnoreCollision(card, sensor, false);
    EXPECT_FALSE(Platform::Physics2D::GetIgnoreCollision(*card, *sensor));
    EXPECT_THROW(Sorvel::Collider2DExtensionMethods::OverlapCollider(nullptr), Platform::NullReferenceException);
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, LineColourWidthPointsAndFade) {
    auto* line = Node::Create("line")->AddComponent<Platform::LineRenderer>();
    line->SetPositionCount(2);
    // SetPositions does not raise the position count, so of the three points given the third is
    // dropped.
    Sorvel::LineRendererExtensionMethods::SetPositions(line, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_EQ(Sorvel::LineRendererExtensionMethods::GetPositions(line), (std::vector<glm::vec3>{{1, 2, 3}, {4, 5, 6}}));

    Sorvel::LineRendererExtensionMethods::SetWidth(line, 0.3f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.3f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.3f);
    Sorvel::LineRendererExtensionMethods::SetColor(line, Color(1, 0, 0, 1));
    // Different colours and alphas at the two ends show that the fade changes alpha alone and
    // takes both ends to the same target.
    line->SetEndColor(Color(0, 0, 1, 0.8f));

    auto tween = Sorvel::LineRendererExtensionMethods::DOFade(line, 0.0f, 0.5f);
    bool done = false;
    tween.OnComplete([&] { done = true; });
    engine.Step();
    engine.Step();
    EXPECT_GT(line->startColor().a, 0.0f);
    EXPECT_LT(line->startColor().a, 1.0f);
    ASSERT_TRUE(engine.RunUntil([&] { return done; }));
    EXPECT_EQ(line->startColor(), Color(1, 0, 0, 0));
    EXPECT_EQ(line->endColor(), Color(0, 0, 1, 0));

    // A fade outliving its line stops quietly.
    auto* short_lived = Node::Create("gone")->AddComponent<Platform::LineRenderer>();
    // The fade lasts 1 second and gets one step, so it is still running when its line is
    // destroyed.
    auto orphan = Sorvel::LineRendererExtensionMethods::DOFade(short_lived, 0.0f, 1.0f);
    engine.Step();
    Platform::DestroyImmediate(short_lived->transform());
    EXPECT_NO_THROW(engine.Step());
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, SameValueOnEveryMeshRendererAndSortingGroup) {
    auto* a = Node::Create("a")->AddComponent<Platform::MeshRenderer>();
    auto* b = Node::Create("b")->AddComponent<Platform::MeshRenderer>();
    auto m1 = std::make_shared<Platform::Material>();
    auto m2 = std::make_shared<Platform::Material>();
    Sorvel::MeshRendererExtensionMethods::SetMaterial({a, b}, m1);
    // Compares pointers: the renderer holds the very material instance that was passed, not a
    // copy.
    EXPECT_EQ(b->sharedMaterial(), m1);
    Sorvel::MeshRendererExtensionMethods::SetMaterial({a, b}, std::vector<std::shared_ptr<Platform::Material>>{m2, m1});
    EXPECT_EQ(a->sharedMaterial(), m2);
    EXPECT_EQ(b->sharedMaterial(), m1);

    auto* g1 = Node::Create("g1")->AddComponent<Platform::SortingGroup>();
    auto* g2 = Node::Create("g2")->AddComponent<Platform::SortingGroup>();
    Sorvel::SortingGroupExtensionMethods::SetSortingOrder({g1, g2}, 12);
    EXPECT_EQ(g1->sortingOrder(), 12);
    EXPECT_EQ(g2->sortingOrder(), 12);
}

TEST_F(SpriteRendererColliderExtensionMethodsTest, ScreenPointsBecomeWorldXY) {
    Node* node = Node::Create("camera");
    node->SetLocalPosition({2, 1, -10});
    auto* camera = node->AddComponent<Platform::Camera>();
    // The reference screen's centre looks at the camera's x and y; 100 pixels per unit.
    EXPECT_EQ(Sorvel::CameraExtensionMethods::ScreenToWorldPoint2D(camera, {960, 540, 10}), glm::vec2(2, 1));
    // Offsets from the screen centre are divided by 100: (1060 - 960) / 100 = 1 and (340 - 540) /
    // 100 = -2, which added to the camera's (2, 1) give (3, -1).
    const glm::vec2 corner = Sorvel::CameraExtensionMethods::ScreenToWorldPoint2D(camera, {1060, 340, 10});
    EXPECT_NEAR(corner.x, 3.0f, 1e-4f);
    EXPECT_NEAR(corner.y, -1.0f, 1e-4f);
    EXPECT_THROW(Sorvel::CameraExtensionMethods::ScreenToWorldPoint2D(nullptr, {0, 0, 0}), Platform::NullReferenceException);
}
