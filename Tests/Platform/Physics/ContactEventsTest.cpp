/*
 * Steps small 2D physics scenes and checks which trigger and collision reports arrive, on which
 * frame and in which order. ContactLog components write lines such as "sensor: TriggerEnter
 * mover@14" into a Journal, where the number after @ is the frame; tests filter the lines with
 * With() or compare them whole. Many expected frames and positions follow from a fixed step of
 * 1/60 s and gravity of 9.81, so a change to either shifts them. The later tests remove colliders,
 * destroy nodes from inside a report, and switch pairs or layers off.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Physics2D.h"
#include "PhysicsTestSupport.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

// Moves its kinematic body to start + step * frame on every fixed step.
class Mover final : public Component {
public:
    Mover(glm::vec2 start, glm::vec2 step) : m_start(start), m_step(step) {}
    void FixedUpdate() override {
        // The target comes from the frame number and is not added up, so rounding does not pile
        // up: frame 14 gives 0.3 * 14 = 4.2. A second fixed step within one frame would repeat the
        // same target. The node must carry a Rigidbody2D, as the result is used unchecked.
        GetNode()->GetComponent<Rigidbody2D>()->MovePosition(m_start + m_step * static_cast<float>(Time::frameCount()));
    }

private:
    glm::vec2 m_start, m_step;
};

class ContactEvents : public PhysicsTestBase {};

// The sensor spans x 4.5..5.5; the unit box moves 0.3 per frame from x 0, so it first overlaps at
// frame 14 (x 4.2) and is clear again at frame 21 (x 6.3).
struct SensorScene {
    BoxCollider2D* sensor;
    BoxCollider2D* mover;
    Rigidbody2D* body;
};
// Builds the scene without stepping it, so the caller can still set hooks before frame 1. The
// sensor gets no body; the mover's kinematic one is what lets the pair report.
SensorScene MakeSensorScene(Journal& journal) {
    SensorScene s;
    s.sensor = MakeBox("sensor", {5, 0}, {1, 1}, true);
    s.sensor->GetNode()->AddComponent<ContactLog>(journal, "sensor");
    s.mover = MakeBox("mover", {0, 0}, {1, 1}, false);
    s.body = s.mover->GetNode()->AddComponent<Rigidbody2D>();
    // Gravity does not act on a kinematic body, so Mover alone decides where it is.
    s.body->SetBodyType(RigidbodyType2D::Kinematic);
    s.mover->GetNode()->AddComponent<Mover>(glm::vec2(0, 0), glm::vec2(0.3f, 0));
    s.mover->GetNode()->AddComponent<ContactLog>(journal, "mover");
    return s;
}

}  // namespace

TEST_F(ContactEvents, KinematicBodyMovedThroughSensorEntersAndExitsOnTheStepsItOverlaps) {
    Journal journal;
    SensorScene s = MakeSensorScene(journal);
    engine.Step(25);

    EXPECT_EQ(journal.With("sensor: TriggerEnter"), std::vector<std::string>{"sensor: TriggerEnter mover@14"});
    EXPECT_EQ(journal.With("sensor: TriggerExit"), std::vector<std::string>{"sensor: TriggerExit mover@21"});
    EXPECT_EQ(journal.With("mover: TriggerEnter"), std::vector<std::string>{"mover: TriggerEnter sensor@14"});
    EXPECT_EQ(journal.With("mover: TriggerExit"), std::vector<std::string>{"mover: TriggerExit sensor@21"});
    auto stays = journal.With("sensor: TriggerStay");
    // The frames of the enter and the exit have no stay of their own, which leaves 21 - 14 - 1 =
    // 6, frames 15 to 20.
    ASSERT_EQ(stays.size(), 6u);
    EXPECT_EQ(stays.front(), "sensor: TriggerStay mover@15");
    // At frame 20 the mover's left edge is at 6.0 - 0.5 = 5.5, right on the sensor's edge, and the
    // pair still counts as overlapping.
    EXPECT_EQ(stays.back(), "sensor: TriggerStay mover@20");
    EXPECT_TRUE(journal.With("Collision").empty());
    // MovePosition lands exactly and leaves no velocity behind.
    EXPECT_NEAR(s.mover->GetNode()->Position().x, 7.5f, 1e-4f);
    EXPECT_EQ(s.body->velocity(), glm::vec2(0.0f));
}

TEST_F(ContactEvents, BodyFallingUnderGravityCrossesSensorOnTheStepsItOverlaps) {
    Journal journal;
    auto* sensor = MakeBox("sensor", {0, 0}, {2, 0.5f}, true);
    sensor->GetNode()->AddComponent<ContactLog>(journal, "sensor");
    auto* ball = MakeCircle("ball", {0, 5}, 0.5f);
    AddBody(ball, RigidbodyType2D::Dynamic);

    // Semi-implicit Euler: after k steps the centre is at 5 - g h^2 k (k + 1) / 2.
    auto heightAfter = [](int k) { return 5.0f - 9.81f * (1.0f / 3600.0f) * k * (k + 1) / 2.0f; };
    // Finds the first step with the ball's lowest point under the sensor's top at 0.25, and the
    // first with its highest point under the sensor's bottom at -0.25. For these, k (k + 1) must
    // pass about 3119 and 4220, which gives steps 56 and 65.
    int enter = 1, exit = 1;
    while (heightAfter(enter) - 0.5f >= 0.25f) ++enter;
    while (heightAfter(exit) + 0.5f >= -0.25f) ++exit;
    // The extra steps give a late or repeated report the chance to show up.
    engine.Step(exit + 5);

    EXPECT_EQ(journal.With("TriggerEnter"), std::vector<std::string>{"sensor: TriggerEnter ball@" + std::to_string(enter)});
    EXPECT_EQ(journal.With("TriggerExit"), std::vector<std::string>{"sensor: TriggerExit ball@" + std::to_string(exit)});
    // With steps 56 and 65 this is 8 stays, one for each step strictly between enter and exit.
    EXPECT_EQ(journal.With("TriggerStay").size(), static_cast<size_t>(exit - enter - 1));
}

TEST_F(ContactEvents, FallingBoxHitsGroundOnceAndComesToRestOnIt) {
    Journal journal;
    auto* ground = MakeBox("ground", {0, 0}, {10, 1});
    auto* groundLog = ground->GetNode()->AddComponent<ContactLog>(journal, "ground");
    auto* box = MakeBox("box", {0, 3}, {1, 1});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic);
    auto* boxLog = box->GetNode()->AddComponent<ContactLog>(journal, "box");
    std::optional<Collision2D> impact;
    // Copies the collision at the moment of impact. After 180 steps the box lies still, so the
    // speed of the first touch could no longer be read then.
    boxLog->SetHook([&](ContactLog& log, const std::string& kind, Collider2D*) {
        if (kind == "CollisionEnter") impact = log.lastCollision;
    });

    engine.Step(180);

    EXPECT_EQ(journal.With("box: CollisionEnter ground").size(), 1u);
    EXPECT_EQ(journal.With("ground: CollisionEnter box").size(), 1u);
    EXPECT_TRUE(journal.With("Exit").empty());
    EXPECT_FALSE(journal.With("box: CollisionStay ground").empty());
    ASSERT_TRUE(impact.has_value());
    // In a report, collider and rigidbody belong to the other side, otherCollider and
    // otherRigidbody to the one that receives it. The ground has no Rigidbody2D, so rigidbody is
    // null here.
    EXPECT_EQ(impact->collider, ground);
    EXPECT_EQ(impact->otherCollider, box);
    EXPECT_EQ(impact->otherRigidbody, rb);
    EXPECT_EQ(impact->rigidbody, nullptr);
    // A flat face on a flat face touches at two points, so 0 and 1 are valid indices and 2 must
    // throw further down.
    ASSERT_EQ(impact->contactCount(), 2);
    // Seen from the box, the ground pushes up; the ground comes at the box from below.
    EXPECT_NEAR(impact->GetContact(0).normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(impact->GetContact(0).normal.y, 1.0f, 1e-4f);
    // The box drops 2 units, from centre height 3 to 1, and arrives at about sqrt(2 * 9.81 * 2) =
    // 6.3. The sign is positive because, seen from the falling box, the ground moves up.
    EXPECT_GT(impact->relativeVelocity.y, 5.0f);
    ASSERT_TRUE(groundLog->lastCollision.has_value());
    // The ground's log holds the mirror image: the box as the other side, with its body, and a
    // normal that points down.
    EXPECT_EQ(groundLog->lastCollision->collider, box);
    EXPECT_EQ(groundLog->lastCollision->rigidbody, rb);
    EXPECT_NEAR(groundLog->lastCollision->GetContact(0).normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(impact->GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_THROW(impact->GetContact(2), IndexOutOfRangeException);

    // Rests on top of the ground (half heights 0.5 + 0.5, within the contact skin).
    glm::vec3 p = box->GetNode()->Position();
    EXPECT_NEAR(p.y, 1.0f, 0.03f);
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 0.0f, 0.1f);
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(ContactEvents, TriggersNeedABodyThatCanMoveOnOneSide) {
    Journal journal;
    auto* sensor = MakeBox("sensor", {0, 0}, {2, 2}, true);
    sensor->GetNode()->AddComponent<ContactLog>(journal, "sensor");
    // All three boxes overlap the sensor from the start, and the sensor itself has no body. A
    // missing or static body on the other side is not enough, so only the kinematic box is
    // reported, on the first step and without having moved.
    MakeBox("static", {0.5f, 0}, {1, 1});
    AddBody(MakeBox("static body", {-0.5f, 0}, {1, 1}), RigidbodyType2D::Static);
    AddBody(MakeBox("kinematic", {0, 0.5f}, {1, 1}), RigidbodyType2D::Kinematic);
    engine.Step();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"sensor: TriggerEnter kinematic@1"});
}

TEST(ContactEventsOnRemoval, ExitIsReportedWhenATouchingColliderGoesAway) {
    struct Case {
        const char* name;
        bool trigger;
        int reportFrame;  // at once, or at the end of the next frame for a deferred destroy
        std::function<void(Collider2D*)> remove;
    };
    const std::vector<Case> cases = {
        {"disable collider", false, 90, [](Collider2D* c) { c->SetEnabled(false); }},
        {"deactivate node", false, 90, [](Collider2D* c) { c->GetNode()->SetActive(false); }},
        {"destroy node at end of frame", false, 91, [](Collider2D* c) { Destroy(c->GetNode()); }},
        {"destroy node now", false, 90, [](Collider2D* c) { DestroyImmediate(c->GetNode()); }},
        {"destroy collider", false, 90, [](Collider2D* c) { DestroyImmediate(c); }},
        {"disable trigger", true, 90, [](Collider2D* c) { c->SetEnabled(false); }},
        {"destroy trigger node", true, 91, [](Collider2D* c) { Destroy(c->GetNode()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case restarts the frame count, which the expected frame numbers
        // rely on.
        Engine engine;
        Journal journal;
        auto* ground = MakeBox("ground", {0, 0}, {10, 1}, c.trigger);
        // The box's bottom is at 0.9 - 0.5 = 0.4, below the ground's top at 0.5, so the two touch
        // from the first step in the trigger cases as well.
        auto* box = MakeBox("box", {0, 0.9f}, {1, 1}, false);
        auto* rb = box->GetNode()->AddComponent<Rigidbody2D>();
        // A trigger holds nothing up; a dynamic box would fall through it and end the contact
        // before the removal.
        if (c.trigger) rb->SetBodyType(RigidbodyType2D::Kinematic);
        box->GetNode()->AddComponent<ContactLog>(journal, "box");
        engine.Step(90);
        // The box must be asleep, so that the removal is also shown to reach a body that no longer
        // moves.
        ASSERT_TRUE(rb->IsSleeping());
        const std::string kind = c.trigger ? "Trigger" : "Collision";
        ASSERT_EQ(journal.With("box: " + kind + "Enter ground").size(), 1u);
        // Empties the journal, so that every line read afterwards stems from the removal.
        journal.Take();

        // Runs between frames 90 and 91: an immediate removal is stamped 90, while Destroy waits
        // for the end of frame 91.
        c.remove(ground);
        engine.Step();
        // Reported once, with the collider that went away still readable.
        EXPECT_EQ(journal.With("Exit"), std::vector<std::string>{"box: " + kind + "Exit ground@" + std::to_string(c.reportFrame)});
        journal.Take();
        engine.Step(30);
        // No second exit follows, nor any stay for the vanished collider.
        EXPECT_TRUE(journal.lines.empty());
        // The resting box woke up and falls once its support is gone.
        if (!c.trigger) {
            // At least 30 free steps take it down by 9.81 / 3600 * 30 * 31 / 2, about 1.27, from a
            // resting height near 1.0.
            EXPECT_LT(box->GetNode()->Position().y, 0.5f);
        }
    }
}

TEST(ContactEventsOnRemoval, DestroyingInsideAReportIsSafe) {
    struct Case {
        const char* name;
        // Which log acts ("sensor" or "mover"), and on whom.
        std::string actor;
        // True if the actor destroys the other node of the pair, false if it destroys its own.
        bool destroyOther;
        bool immediate;
        // The whole journal in exact order. A side whose enter was cut off still gets its exit:
        // when the sensor destroys the mover at once, "mover: TriggerEnter" is missing, yet both
        // exits come at frame 14. With a deferred destroy both enters arrive first, and the exits
        // still carry frame 14.
        std::vector<std::string> expected;
        int bodiesLeft;
    };
    const std::vector<Case> cases = {
        {"sensor destroys the mover now", "sensor", true, true,
         {"sensor: TriggerEnter mover@14", "sensor: TriggerExit mover@14", "mover: TriggerExit sensor@14"}, 1},
        {"mover destroys itself now", "mover", false, true,
         {"sensor: TriggerEnter mover@14", "mover: TriggerEnter sensor@14", "sensor: TriggerExit mover@14", "mover: TriggerExit sensor@14"}, 1},
        {"sensor destroys itself now", "sensor", false, true,
         {"sensor: TriggerEnter mover@14", "sensor: TriggerExit mover@14", "mover: TriggerExit sensor@14"}, 1},
        {"mover destroys the sensor at end of frame", "mover", true, false,
         {"sensor: TriggerEnter mover@14", "mover: TriggerEnter sensor@14", "sensor: TriggerExit mover@14", "mover: TriggerExit sensor@14"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Journal journal;
        SensorScene s = MakeSensorScene(journal);
        Node* sensorNode = s.sensor->GetNode();
        Node* moverNode = s.mover->GetNode();
        Node* actorNode = c.actor == "sensor" ? sensorNode : moverNode;
        Node* victim = c.destroyOther ? (actorNode == sensorNode ? moverNode : sensorNode) : actorNode;
        // Turns false once the node is destroyed, so the hook and the checks after the run never
        // touch a dead pointer.
        Ref<Node> victimRef(victim);
        actorNode->GetComponent<ContactLog>()->SetHook([&](ContactLog&, const std::string& kind, Collider2D*) {
            // The exits caused by the destruction may reach this hook too; reacting only to
            // enters, and only while the victim lives, prevents a second destroy.
            if (kind != "TriggerEnter" || !victimRef) return;
            if (c.immediate) DestroyImmediate(victimRef.Get());
            else Destroy(victimRef.Get());
        });
        engine.Step(30);
        EXPECT_EQ(journal.lines, c.expected);
        EXPECT_FALSE(victimRef);
        // One of the two nodes is left in each case. The bare sensor counts as a body although it
        // has no Rigidbody2D, so the number is 1 even when the mover is the one that goes.
        EXPECT_EQ(engine.GetSystem<PhysicsWorld>().BodyCount(), c.bodiesLeft);
        EXPECT_EQ(engine.GetSystem<PhysicsWorld>().ShapeCount(), c.bodiesLeft);
    }
}

TEST_F(ContactEvents, PairEndedByAnEarlierReportOfTheSameStepIsNotReported) {
    Journal journal;
    auto* sensor = MakeBox("sensor", {0, 0}, {2, 2}, true);
    // The balls are 1.0 apart with radius 0.25, so they never touch each other and fall in step.
    auto* a = MakeCircle("a", {-0.5f, 3}, 0.25f);
    auto* b = MakeCircle("b", {0.5f, 3}, 0.25f);
    AddBody(a, RigidbodyType2D::Dynamic);
    AddBody(b, RigidbodyType2D::Dynamic);
    Ref<Node> bNode(b->GetNode());
    // Both balls fall side by side and reach the sensor on the same step; the first report removes b.
    sensor->GetNode()->AddComponent<ContactLog>(journal, "sensor", [&](ContactLog&, const std::string& kind, Collider2D* other) {
        if (kind == "TriggerEnter" && other && other->GetNode()->Name() == "a" && bNode) DestroyImmediate(bNode.Get());
    });
    // Their lowest points start at 2.75 and pass the sensor's top at 1 on step 36, so the contact
    // lies well inside the run.
    engine.Step(60);
    // Relies on a being reported before b. In the other order both would enter, since the hook
    // acts only on a.
    EXPECT_EQ(journal.With("TriggerEnter").size(), 1u);
    // b was never reported as entering, so it is not reported as leaving either.
    EXPECT_TRUE(journal.With(" b@").empty());
    EXPECT_FALSE(journal.With("TriggerEnter a").empty());
}

TEST_F(ContactEvents, IgnoredPairsNeitherCollideNorTrigger) {
    Journal journal;
    auto* ground = MakeBox("ground", {0, 0}, {10, 1});
    auto* box = MakeBox("box", {0, 3}, {1, 1});
    AddBody(box, RigidbodyType2D::Dynamic);
    box->GetNode()->AddComponent<ContactLog>(journal, "box");
    auto* sensor = MakeBox("sensor", {0, -3}, {4, 1}, true);

    Physics2D::IgnoreCollision(*box, *ground);
    Physics2D::IgnoreCollision(*box, *sensor);
    // Asked with the two colliders swapped: the ignore belongs to the pair, not to an order.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*ground, *box));
    engine.Step(90);
    // Free fall over 90 steps covers about 11 units, from 3 to about -8, so the box went through
    // both the ground and the sensor at -3.
    EXPECT_LT(box->GetNode()->Position().y, -4.0f);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(ContactEvents, IgnoringATouchingPairEndsItAndClearingTheIgnoreRestoresIt) {
    Journal journal;
    auto* ground = MakeBox("ground", {0, 0}, {10, 1});
    auto* box = MakeBox("box", {0, 1}, {1, 1});
    AddBody(box, RigidbodyType2D::Dynamic);
    box->GetNode()->AddComponent<ContactLog>(journal, "box");
    engine.Step(60);
    ASSERT_EQ(journal.With("CollisionEnter ground").size(), 1u);

    Physics2D::IgnoreCollision(*box, *ground, true);
    engine.Step();
    // The exit belongs to the step after the call, frame 61, and not to frame 60 at which the pair
    // was ignored.
    EXPECT_EQ(journal.With("CollisionExit"), std::vector<std::string>{"box: CollisionExit ground@61"});
    engine.Step(6);
    float sunk = box->GetNode()->Position().y;
    // Six or seven free steps lower the box by roughly 0.06 to 0.08 from about 1.0, enough to pass
    // 0.95 while it still overlaps the ground.
    EXPECT_LT(sunk, 0.95f);

    // Still overlapping the ground: counting the pair again makes it touch and pushes the box back out.
    Physics2D::IgnoreCollision(*box, *ground, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*box, *ground));
    engine.Step(2);
    // The journal was not emptied, so the first landing counts too.
    EXPECT_EQ(journal.With("CollisionEnter ground").size(), 2u);
    engine.Step(60);
    EXPECT_NEAR(box->GetNode()->Position().y, 1.0f, 0.03f);
}

TEST_F(ContactEvents, LayerMatrixDecidesWhichLayersMeet) {
    Journal journal;
    auto* ground = MakeBox("ground", {0, 0}, {20, 1});
    ground->GetNode()->SetLayer(9);
    auto* ghost = MakeBox("ghost", {-3, 2}, {1, 1});
    ghost->GetNode()->SetLayer(8);
    AddBody(ghost, RigidbodyType2D::Dynamic);
    auto* solid = MakeBox("solid", {3, 2}, {1, 1});
    solid->GetNode()->SetLayer(10);
    AddBody(solid, RigidbodyType2D::Dynamic);
    auto* sensor = MakeBox("sensor", {-3, -3}, {4, 1}, true);
    sensor->GetNode()->SetLayer(9);
    sensor->GetNode()->AddComponent<ContactLog>(journal, "sensor");

    // Splits layers 8 and 9 only. The ghost on 8 falls through the ground and the sensor, both on
    // 9, while the solid box on 10 still lands.
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    // The same setting read as a bit mask: bit 9 of layer 8's mask is off.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1u << 9), 0u);
    engine.Step(90);
    EXPECT_LT(ghost->GetNode()->Position().y, -4.0f);
    EXPECT_NEAR(solid->GetNode()->Position().y, 1.0f, 0.03f);
    EXPECT_TRUE(journal.lines.empty());

    // A layer changed at run time is picked up at the next step.
    solid->GetNode()->SetLayer(8);
    // The solid box has been lying on the ground, so the new layer has to end an existing contact
    // and not just prevent a new one.
    engine.Step(60);
    EXPECT_LT(solid->GetNode()->Position().y, -1.0f);
    // Layers run from 0 to 31, one for each bit of the mask, so 32 is the first one refused.
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), ArgumentOutOfRangeException);
}
