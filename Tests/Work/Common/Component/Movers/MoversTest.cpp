/*
 * Drives a rocket and a tray object with simulated pointer input on a stepped engine, and checks
 * where they end up and what they report. Each board builds its object from a small JSON template,
 * hooks callbacks into a counter or a log, and runs one frame before the test begins. The tests
 * give pointer positions in world units through DragBoard::Screen, step the engine, and read the
 * position back with DragBoard::At. Expected positions follow from box sizes and area edges, so a
 * change to a template or an area moves the numbers in the checks too.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/MoveObjectCore/MoveObjectCore.h"
#include "Work/Scripts/Common/Common/Component/Rocket/RocketCore.h"
#include "Work/Scripts/Common/Common/Utils/Tray.h"

namespace MyProject {
namespace {

using DragTest::DragBoard;
using Platform::UITestInput::MoveTo;
using Platform::UITestInput::Press;
using Platform::UITestInput::Release;

// Both stop overloads add to one counter, so a test need not know which one the rocket calls. The
// title reports that no voice is playing, and a stop is expected all the same.
class CountingTitle final : public IWorkHeaderTitleText {
public:
    int stops = 0;
    bool IsPlayingHeaderVoice() const override { return false; }
    void SetTitleText(const std::string&, const std::string&) override {}
    void SetTitleText(const std::string&, const std::vector<std::string>&) override {}
    void SpeechTitleText() override {}
    void StopSpeechTitleText() override { ++stops; }
    void StopSpeechTitleText(bool) override { ++stops; }
};

// A host with an 8 x 4 work area about the origin and no header input.
class AreaHost final : public IWorkMixScene {
public:
    // The rectangle is a centre and a size, so x runs from -4 to 4 and y from -2 to 2.
    explicit AreaHost(Platform::Camera* camera) : m_area(camera, [] { return Platform::Rect{0, 0, 8, 4}; }) {}
    MyProject::WorkArea& WorkArea() override { return m_area; }
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    IWorkHeaderTitleText& WorkHeaderTitleText() override { return title; }
    void Miss() override {}
    // Ends without calling the function it was given.
    Platform::Task<> Answer(bool, std::function<Platform::Task<>()>) override { co_return; }
    Platform::Task<> OpenChildCloseDialog(const std::string&) override { co_return; }
    Platform::Task<> PlayTweenLightBulbAsync() override { co_return; }
    void Stop() override {}

    CountingTitle title;

private:
    MyProject::WorkArea m_area;
};

// The trail starts disabled so that a test can see the rocket switch it on.
constexpr const char* kRocket = R"({"name": "Rocket", "components": [
    {"type": "BoxCollider2D", "m_size": [0.8, 0.8]},
    {"type": "TrailRenderer", "enabled": false},
    {"type": "RocketCore", "m_trailRenderer": {"node": "", "component": "TrailRenderer"}}]})";

struct RocketBoard : DragBoard {
    // The DragBoard base is constructed first, so its camera exists when the host is built from
    // it. The rocket gets the host's address, which stays valid as long as the board does.
    RocketBoard() : host(camera) {
        node = Platform::Instantiate(*Platform::Template::Parse(kRocket, "Rocket"));
        rocket = node->GetComponent<RocketCore>();
        rocket->Setup(&host);
        rocket->OnDragAction = [this] { ++drags; };
        engine.Step();
    }
    // The scene goes in this body because `host` and `drags` are destroyed right after it, before
    // the base's own destructor runs. The rocket holds a pointer to the one and a callback that
    // writes the other.
    ~RocketBoard() { DestroyScene(); }
    AreaHost host;
    Platform::Node* node = nullptr;
    RocketCore* rocket = nullptr;
    int drags = 0;
};

TEST(RocketCore, FollowsTheFingerNoFasterThanItsTopSpeedAndStaysInsideTheWorkArea) {
    RocketBoard b;
    // Pressed on the rocket, the finger jumps far past the right edge of the area.
    Press(DragBoard::Screen({0, 0}), 0, 0);
    MoveTo(DragBoard::Screen({0.5f, 0}), 0, 1);
    MoveTo(DragBoard::Screen({9.0f, 1.9f}), 0, 2);
    float fastest = 0;
    glm::vec2 last = DragBoard::At(b.node);
    for (int i = 0; i < 90; ++i) {
        b.engine.Step();
        const glm::vec2 now = DragBoard::At(b.node);
        // Distance covered in one frame times 60 frames a second gives units per second. The small
        // factor in the check below leaves room for float rounding.
        fastest = std::max(fastest, glm::length(now - last) * 60.0f);
        last = now;
    }
    EXPECT_LE(fastest, RocketCore::MAX_SPEED * 1.001f);
    EXPECT_GT(fastest, 10.0f) << "it does move briskly";
    // The target is clamped on each axis by itself: x 9 becomes 4 - 0.75 = 3.25, and y 1.9 becomes
    // 2 - 0.75 = 1.25.
    EXPECT_NEAR(last.x, 4.0f - RocketCore::MARGIN, 1e-3) << "0.75 inside the right edge";
    EXPECT_NEAR(last.y, 2.0f - RocketCore::MARGIN, 1e-3);
    // From the origin to (3.25, 1.25) is about 21 degrees, and 57.29578 turns radians into
    // degrees. The 2 degrees of slack allow for the first short move along x, which shifts the
    // starting point a little.
    EXPECT_NEAR(b.node->LocalEulerAngles().z, std::atan2(1.25f, 3.25f) * 57.29578f, 2.0f) << "its nose points the way it went";
    EXPECT_GE(b.drags, 2);
    EXPECT_GE(b.host.title.stops, 1) << "the title voice stops when the child steers";
    Release(DragBoard::Screen({9.0f, 1.9f}), 0, 0);
    b.engine.Step();
}

TEST(RocketCore, ClearedItFinishesItsGlideButIgnoresDragsEndedItStopsAtOnce) {
    RocketBoard b;
    Press(DragBoard::Screen({0, 0}), 0, 0);
    MoveTo(DragBoard::Screen({2, 0}), 0, 1);
    b.engine.Step(2);
    // Set while the rocket already has (2, 0) as its target and before the finger moves on, so the
    // two drags fall on either side of the flag.
    b.rocket->IsCleared = true;
    MoveTo(DragBoard::Screen({-3, -1}), 0, 0);
    b.engine.Step(60);
    EXPECT_NEAR(DragBoard::At(b.node).x, 2.0f, 1e-3) << "it reaches the last target it was given";
    EXPECT_NEAR(DragBoard::At(b.node).y, 0.0f, 1e-3);

    b.rocket->IsCleared = false;
    MoveTo(DragBoard::Screen({-3, -1}), 0, 0);
    b.engine.Step(3);
    // Three frames into the way to (-3, -1) the rocket is still under way, so a stop here differs
    // from having arrived.
    b.rocket->IsEnded = true;
    const glm::vec2 frozen = DragBoard::At(b.node);
    b.engine.Step(30);
    // Compared exactly, since not even a small drift is allowed. The next check proves that the
    // rocket had left (2, 0), so the freeze was tested on a moving rocket.
    EXPECT_EQ(DragBoard::At(b.node), frozen);
    EXPECT_NE(frozen, glm::vec2(2, 0));
}

TEST(RocketCore, IgnoresDragsWhileTapsAreBlockedAndLightsItsTrailAfterThePlayIn) {
    RocketBoard b;
    auto* trail = b.node->GetComponent<Platform::TrailRenderer>();
    EXPECT_FALSE(trail->Enabled());
    auto playIn = Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{});
    EXPECT_TRUE(playIn.IsCompleted()) << "the rocket does not hold up the host";
    // No frame has run since the signal, so the trail has to be switched on while the signal is
    // being handled.
    EXPECT_TRUE(trail->Enabled());

    auto block = TapBlocker::Block("test");
    Platform::UITestInput::DragScreen(DragBoard::Screen({0, 0}), DragBoard::Screen({3, 1}), 5);
    b.engine.Step(30);
    EXPECT_EQ(DragBoard::At(b.node), glm::vec2(0, 0));
    EXPECT_EQ(b.drags, 0);
    // With no target recorded, the drag was refused at the input and not merely held back in the
    // movement.
    EXPECT_FALSE(b.rocket->LastTarget().has_value());
}

// A kinematic unit box, its trigger reports reaching its BoundsContainsCollision.
// Drawn in front, so a press on it over a tray takes the object.
constexpr const char* kObject = R"({"name": "Object", "components": [
    {"type": "SpriteRenderer", "m_sortingOrder": 10},
    {"type": "Rigidbody2D", "m_bodyType": "Kinematic"},
    {"type": "BoxCollider2D", "m_size": [1, 1], "m_isTrigger": true},
    {"type": "BoundsContainsCollision", "m_collider2D": {"node": "", "component": "BoxCollider2D"}},
    {"type": "MoveObjectCore", "m_rigidbody2D": {"node": "", "component": "Rigidbody2D"},
     "m_collision": {"node": "", "component": "BoundsContainsCollision"}}]})";

struct TrayBoard : DragBoard {
    TrayBoard() {
        node = Platform::Instantiate(*Platform::Template::Parse(kObject, "Object"));
        node->SetLocalPosition({-2, 0, 0});
        mover = node->GetComponent<MoveObjectCore::MoveObjectCore>();
        // The tray covers x 0.5 to 3.5 and y -1.5 to 1.5. The unit box reaches 0.5 to each side,
        // so it lies wholly inside while its centre is within x 1 to 3 and y -1 to 1.
        Box("Tray", {2, 0}, {3, 3})->AddComponent<Tray>();
        Box("Shelf", {-2, 3}, {2, 2});  // no tray: lying inside it is not reported
        // Builds a callback that logs its label and the name of the box, such as "enter:Tray". The
        // label is kept as a bare pointer, so pass string literals only.
        auto note = [this](const char* what) {
            return [this, what](Platform::Collider2D* c) { log.push_back(std::string(what) + ":" + c->GetNode()->Name()); };
        };
        mover->Setup([this] { log.push_back("begin"); }, [this] { log.push_back("end"); }, note("enter"), note("exit"));
        engine.Step();
    }
    // Destroys the mover while `log` still exists, because its callbacks write there.
    ~TrayBoard() { DestroyScene(); }
    Platform::Node* node = nullptr;
    MoveObjectCore::MoveObjectCore* mover = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(MoveObjectCore, KeepsItsGrabOffsetAndReportsATrayOnceOnEnteringAndOnceOnLeaving) {
    TrayBoard b;
    // Grabbed 0.3 right of its centre; held wholly inside the tray, then let go.
    Press(DragBoard::Screen({-1.7f, 0}), 0, 0);
    MoveTo(DragBoard::Screen({0, 0}), 0, 1);
    // Finger 2.3 less the grab offset of 0.3 puts the centre at 2.0, well within the tray.
    MoveTo(DragBoard::Screen({2.3f, 0}), 0, 2);
    Release(DragBoard::Screen({2.3f, 0}), 0, 6);
    b.engine.Step(8);
    EXPECT_NEAR(DragBoard::At(b.node).x, 2.0f, 1e-3);
    // The order matters: the tray is reported while the object is still held, before "end".
    EXPECT_EQ(b.log, (Log{"begin", "enter:Tray", "end"}));

    // Dragged half out over the tray's right edge (x 3.5).
    b.log.clear();
    Press(DragBoard::Screen({2, 0}), 0, 0);
    MoveTo(DragBoard::Screen({2.5f, 0}), 0, 1);
    // With its centre at 3.5 the box covers 3.0 to 4.0. It still overlaps the tray, but it is no
    // longer wholly inside, and that already counts as leaving.
    MoveTo(DragBoard::Screen({3.5f, 0}), 0, 2);
    Release(DragBoard::Screen({3.5f, 0}), 0, 6);
    b.engine.Step(8);
    EXPECT_EQ(b.log, (Log{"begin", "exit:Tray", "end"}));

    b.log.clear();
    Press(DragBoard::Screen({3.5f, 0}), 0, 0);
    // On the way the box covers 0.5 to 1.5 on both axes, flush with the tray's left and top edges.
    // The expected log has no entry for this pass.
    MoveTo(DragBoard::Screen({1, 1}), 0, 1);
    MoveTo(DragBoard::Screen({-2, 3}), 0, 2);
    Release(DragBoard::Screen({-2, 3}), 0, 3);
    b.engine.Step(8);
    EXPECT_NEAR(DragBoard::At(b.node).y, 3.0f, 1e-3);
    EXPECT_EQ(b.log, (Log{"begin", "end"})) << "wholly inside something that is not a tray";
}

// A box carried onto the tray counts only once it lies wholly inside: dropped over the tray's left
// edge (x 0.5) it is not reported, pushed on from there it is.
TEST(MoveObjectCore, ReportsATrayOnlyWhenTheObjectLiesWhollyInsideIt) {
    TrayBoard b;
    Press(DragBoard::Screen({-2, 0}), 0, 0);
    MoveTo(DragBoard::Screen({-1, 0}), 0, 1);
    // Centre 0.6 makes the box cover 0.1 to 1.1, across the edge at 0.5.
    MoveTo(DragBoard::Screen({0.6f, 0}), 0, 2);
    Release(DragBoard::Screen({0.6f, 0}), 0, 6);
    b.engine.Step(8);
    EXPECT_NEAR(DragBoard::At(b.node).x, 0.6f, 1e-3);
    EXPECT_EQ(b.log, (Log{"begin", "end"})) << "half over the edge is not on the tray";

    b.log.clear();
    Press(DragBoard::Screen({0.6f, 0}), 0, 0);
    MoveTo(DragBoard::Screen({0.8f, 0}), 0, 1);
    // Centre 1.1 makes it cover 0.6 to 1.6, just past the edge. The object was grabbed at its
    // centre, so finger and centre agree.
    MoveTo(DragBoard::Screen({1.1f, 0}), 0, 2);
    Release(DragBoard::Screen({1.1f, 0}), 0, 6);
    b.engine.Step(8);
    EXPECT_EQ(b.log, (Log{"begin", "enter:Tray", "end"}));
}

TEST(MoveObjectCore, HeldItStaysInsideTheWorkAreaAndBlockedTouchesDoNothing) {
    TrayBoard b;
    // The limit holds only once an area is set: without one, another test carries the object up to
    // y 3.
    b.mover->SetWorkArea(WorkArea(b.camera, [] { return Platform::Rect{0, 0, 8, 4}; }));
    Press(DragBoard::Screen({-2, 0}), 0, 0);
    MoveTo(DragBoard::Screen({-1, 0}), 0, 1);
    MoveTo(DragBoard::Screen({-9, -4.9f}), 0, 2);
    b.engine.Step(5);
    // The object's edge stops at the area's edge, so the centre stays half a box inside: -4 + 0.5
    // = -3.5 and -2 + 0.5 = -1.5.
    EXPECT_NEAR(DragBoard::At(b.node).x, -3.5f, 1e-3);
    EXPECT_NEAR(DragBoard::At(b.node).y, -1.5f, 1e-3);
    Release(DragBoard::Screen({-9, -4.9f}), 0, 0);
    b.engine.Step();

    b.log.clear();
    const glm::vec2 before = DragBoard::At(b.node);
    auto block = TapBlocker::Block("test");
    // Starts on the object itself, so that only the block can keep it from being grabbed.
    Platform::UITestInput::DragScreen(DragBoard::Screen(before), DragBoard::Screen({2, 0}), 5);
    b.engine.Step(10);
    EXPECT_TRUE(b.log.empty()) << "no begin and no end";
    EXPECT_EQ(DragBoard::At(b.node), before);
}

}  // namespace
}  // namespace MyProject
