/*
 * Drives an elephant and fruits on a small board with simulated pointer input and stepped frames,
 * then reads back positions, facing, sprites and counters. Each test builds an ElephantBoard,
 * which parses the JSON templates, sets the elephant up and counts its drag callbacks. Fruits are
 * added per test and share one hit counter. They are touched by moving nodes straight onto them,
 * so contacts show up only after the engine has stepped. The expected numbers assume 60 steps to a
 * second.
 */
#include <cmath>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/AreaHost.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/Rocket/Elephant.h"
#include "Work/Scripts/Common/Common/Component/Rocket/ElephantCore.h"
#include "Work/Scripts/Common/Common/Component/Rocket/Fruit.h"

namespace MyProject::MoveRocket {
namespace {

using DragTest::DragBoard;
using Platform::UITestInput::MoveTo;
using Platform::UITestInput::Press;
using Platform::UITestInput::Release;

// A frame lasts 0.5 s here, and the 1 x 1 trigger box decides which fruits the elephant touches.
// The body matters as well, since the fruit template has a collider but no body of its own.
constexpr const char* kElephant = R"({"name": "Elephant", "components": [
    {"type": "BoxCollider2D", "m_size": [1, 1], "m_isTrigger": true}, {"type": "Rigidbody2D", "m_bodyType": "Kinematic"},
    {"type": "SpriteRenderer"},
    {"type": "ElephantCore", "m_spriteRenderer": {"node": "", "component": "SpriteRenderer"}},
    {"type": "Elephant", "m_spriteRenderer": {"node": "", "component": "SpriteRenderer"}, "m_elephantCore": {"node": "", "component": "ElephantCore"},
     "m_duration": 0.5}]})";
// The picture is a child, so the spin and the jump are read from it while the collider stays with
// the root. One turn takes 1 s.
constexpr const char* kFruit = R"({"name": "Fruit", "components": [
    {"type": "CircleCollider2D", "m_radius": 0.4, "m_isTrigger": true},
    {"type": "Fruit", "m_spriteRenderer": {"node": "Picture", "component": "SpriteRenderer"}, "m_collider2D": {"node": "", "component": "CircleCollider2D"},
     "m_rotateDuration": 1}],
  "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer"}]}]})";

// Each call makes a separate sprite object, so a test can tell one frame from another although the
// pictures look alike.
std::shared_ptr<Platform::Sprite> Picture() { return Platform::Sprite::Create(Platform::Texture2D::whiteTexture(), {0.5f, 0.5f}, 100.0f); }

// An 8 x 4 work area about the origin, the elephant at its centre.
struct ElephantBoard : DragBoard {
    ElephantBoard() : host({0, 0, 8, 4}, camera) {
        node = Platform::Instantiate(*Platform::Template::Parse(kElephant, "Elephant"));
        elephant = node->GetComponent<Elephant>();
        core = node->GetComponent<ElephantCore>();
        frames = {Picture(), Picture(), Picture()};
        // The two points are the place it starts from and its next place. The second lies to the
        // left, which fixes the facing expected at the start.
        elephant->Setup(&host, frames, {0, 0}, {-2, 0});
        core->OnDragAction = [this] { ++drags; };
        engine.Step();
    }
    // The time scale is static and would carry over into later tests. The scene goes in the
    // destructor body because host and drags, which the elephant and the drag callback were given
    // access to, are destroyed only after it.
    ~ElephantBoard() {
        Platform::Time::SetTimeScale(1.0f);
        DestroyScene();
    }
    // The counter is passed by pointer, so several fruits can add to the same one.
    Fruit* MakeFruit(glm::vec2 at, int index, int count, int* hits) {
        Platform::Node* fruitNode = Platform::Instantiate(*Platform::Template::Parse(kFruit, "Fruit"));
        fruitNode->SetLocalPosition({at, 0});
        auto* fruit = fruitNode->GetComponent<Fruit>();
        fruit->Setup(index, count, Picture(), [hits] { ++*hits; });
        return fruit;
    }
    WidgetTest::AreaHost host;
    Platform::Node* node = nullptr;
    Elephant* elephant = nullptr;
    ElephantCore* core = nullptr;
    std::vector<std::shared_ptr<Platform::Sprite>> frames;
    int drags = 0;
};

TEST(Elephant, WalksItsFramesOnUnscaledTimeAndFacesTheWayItGoes) {
    ElephantBoard b;
    EXPECT_TRUE(b.core->IsFacingLeft()) << "its next place lies to the left";
    EXPECT_EQ(b.node->GetComponent<Platform::SpriteRenderer>()->sprite(), b.frames[0]);
    Platform::Time::SetTimeScale(0.0f);
    // 31 steps are just over 0.5 s, one frame change, although scaled time stands still.
    b.engine.Step(31);
    EXPECT_EQ(b.elephant->Frame(), 1) << "a paused game still animates";
    // 91 steps in all are just over 1.5 s: three changes, and 3 mod 3 is frame 0 again.
    b.engine.Step(60);
    EXPECT_EQ(b.elephant->Frame(), 0) << "the frames go round";
    Platform::Time::SetTimeScale(1.0f);

    Press(DragBoard::Screen({0, 0}), 0, 0);
    MoveTo(DragBoard::Screen({0.5f, 0}), 0, 1);
    // The pointer goes to x = 9, well beyond the right edge of the area at x = 4, so the clamp has
    // to act.
    MoveTo(DragBoard::Screen({9, 0}), 0, 2);
    b.engine.Step(60);
    EXPECT_FALSE(b.core->IsFacingLeft()) << "walking right";
    EXPECT_NEAR(DragBoard::At(b.node).x, 4.0f - 0.75f, 1e-3) << "kept inside the work area";
    EXPECT_GE(b.drags, 2);
    b.elephant->SetIsEnded(true);
    // The pointer is still down here, so only the ended state can keep the elephant at 3.25.
    MoveTo(DragBoard::Screen({-3, 0}), 0, 0);
    b.engine.Step(30);
    EXPECT_NEAR(DragBoard::At(b.node).x, 3.25f, 1e-3) << "an ended elephant stays";
    Release(DragBoard::Screen({-3, 0}), 0, 0);
    b.engine.Step();
}

TEST(Elephant, IgnoresDragsWhileTapsAreBlocked) {
    ElephantBoard b;
    // Kept in a local so that it stays in scope over the drag and the 30 steps after it.
    auto block = TapBlocker::Block("test");
    Platform::UITestInput::DragScreen(DragBoard::Screen({0, 0}), DragBoard::Screen({3, 1}), 5);
    b.engine.Step(30);
    EXPECT_EQ(b.drags, 0);
    // No target at all means that the drag never got as far as the core, not that it was taken and
    // then undone.
    EXPECT_FALSE(b.core->LastTarget().has_value());
    EXPECT_EQ(DragBoard::At(b.node), glm::vec2(0, 0));
}

TEST(Fruit, SpinsUntilTheElephantTouchesItThenJumpsFadesAndGoes) {
    ElephantBoard b;
    int hits = 0;
    Fruit* first = b.MakeFruit({2, 1}, 0, 3, &hits);
    Fruit* second = b.MakeFruit({2, 1.2f}, 1, 3, &hits);
    Platform::Node* picture = first->GetNode()->Find("Picture");
    // Fits count - 1 - index: 3 - 1 - 0 = 2 here and 3 - 1 - 1 = 1 for the second.
    EXPECT_EQ(picture->GetComponent<Platform::SpriteRenderer>()->sortingOrder(), 2) << "earlier fruits drawn above";
    EXPECT_EQ(second->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sortingOrder(), 1);
    b.engine.Step(15);
    // Adding 720 before the remainder makes -90 and 270 both read as 270. The 15 degrees of
    // tolerance are two and a half steps at 6 degrees a step.
    EXPECT_NEAR(std::fmod(picture->LocalEulerAngles().z + 720.0f, 360.0f), 270.0f, 15.0f) << "a quarter turn clockwise in a quarter second";

    // Something else passes first: nothing happens.
    Platform::Node* stone = b.Box("Stone", {0, -1}, {0.5f, 0.5f});
    // The stone gets a body like the elephant's, so a missing hit can't be put down to a missing
    // body.
    stone->AddComponent<Platform::Rigidbody2D>()->SetBodyType(Platform::RigidbodyType2D::Kinematic);
    stone->SetLocalPosition({2, 1, 0});
    b.engine.Step(3);
    EXPECT_EQ(hits, 0);

    // The box now covers y 0.6 to 1.6 and so both fruit centres, at 1 and 1.2.
    b.node->SetLocalPosition({2, 1.1f, 0});
    b.engine.Step(3);
    EXPECT_EQ(hits, 2) << "two fruits touched at once both count";
    EXPECT_TRUE(first->IsHit());
    b.engine.Step(10);
    EXPECT_GT(picture->LocalPosition().y, 0.2f) << "it jumps";
    // Leaving and coming back makes a second contact while the fruits are still in their jump.
    b.node->SetLocalPosition({0, 0, 0});
    b.engine.Step(2);
    b.node->SetLocalPosition({2, 1.1f, 0});
    b.engine.Step(40);
    EXPECT_EQ(hits, 2) << "each counts once";
    EXPECT_FALSE(first->GetNode()->ActiveSelf()) << "gone after its jump";
}

}  // namespace
}  // namespace MyProject::MoveRocket
