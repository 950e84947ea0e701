/*
 * Plays SplineGroupTracer the way a finger would: touches go into UITestInput, engine steps
 * deliver them, and the tests read the state, the position, the points shown and a log of the
 * task's callbacks. The renderer has a guide layer and an ink layer, and the tracer takes over the
 * ink by holding the same template. Positions count points across both strokes, 0 to 60 for the
 * first and 61 to 111 for the second. An accepted touch leads from Idle to Trace, lifting or
 * finishing a stroke leads back, and the end of the last stroke gives Complete.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"

using SplineGroup::SplineGroupTracer;
using TraceState = SplineGroup::SplineGroupTracer::TraceState;
namespace UITestInput = Platform::UITestInput;

namespace {

// A figure of two strokes traced by one finger through the input queue: stroke 1 runs right from
// (-3, 1) to (3, 1) (61 points), stroke 2 down from (0, 2) to (0, -3) (51 points). Segments of 0.1,
// so the default window is 10 points. The default camera shows 100 pixels per unit.
class SplineGroupTracerTest : public ::testing::Test {
protected:
    SplineGroupTracerTest() {
        camera = SplineFigureTest::MakeMainCamera();

        source = SplineFigureTest::MakeGroup({{{-3, 1, 0}, {3, 1, 0}}, {{0, 2, 0}, {0, -3, 0}}}, nullptr, "Source");
        // Serves only as a template, handed to the renderer at the end of the constructor, so it
        // is switched off in the scene.
        source->GetNode()->SetActive(false);

        task = SplineFigureTest::MakeLoggingTask(log);
        Platform::Node* events = task->GetNode();

        guide = SplineFigureTest::LineTemplate("Guide");
        ink = SplineFigureTest::LineTemplate("Ink");
        Platform::Node* node = Platform::Node::Create("Renderer");
        renderer = node->AddComponent<SplineGroup::SplineGroupRenderer>();
        // The lines are to be built by SetSplineGroupTemplate below, once the tracer is in place
        // to claim its layer.
        renderer->isAutoRebuild = false;
        renderer->rendererTemplates.resize(2);
        renderer->rendererTemplates[0].Set("Guide", guide);
        renderer->rendererTemplates[1].Set("Ink", ink);
        // Off while the tracer is added and filled in, so that its activation finds the template,
        // listener, sound and picture already set.
        node->SetActive(false);
        tracer = node->AddComponent<SplineGroupTracer>();
        tracer->rendererTemplate.Set("Ink", ink);
        tracer->eventListenerObjects.emplace_back(events);
        tracer->tracingAudioClip.Set("Tracing", Platform::AudioClip::Create("Tracing", std::vector<float>(4800, 0.1f), 1, 48000));
        // Four pixels at 4 pixels per unit make the picture 1 unit wide and 0.5 high, so the scale
        // that brings its larger side to a given size equals that size.
        tracer->cursorSprite.Set("Cursor", Platform::Sprite::Create(Platform::Texture2D::Create(4, 2), {0, 0, 4, 2}, {0.5f, 0.5f}, 4));
        node->SetActive(true);
        renderer->SetSplineGroupTemplate(source);
        engine.Step();
    }

    // World (-3, 1), the start of stroke 1, is pixel (660, 640); y grows upwards in both.
    static glm::vec2 Screen(glm::vec2 world) { return {960.0f + 100.0f * world.x, 540.0f + 100.0f * world.y}; }

    // The finger goes down at the first point, slides through the others and is lifted at the last
    // (unless told to stay down).
    void Stroke(const std::vector<glm::vec2>& points, bool lift = true) {
        finger = points.front();
        UITestInput::Press(Screen(finger));
        // The press gets a frame of its own before any movement. Slide below takes a frame even
        // for an empty list, so a single point makes a touch that stays in place.
        engine.Step();
        Slide({points.begin() + 1, points.end()});
        if (lift) {
            UITestInput::Release(Screen(finger));
            engine.Step(2);
        }
    }
    // A finger that is down moves through the points a fifth of a unit per frame.
    void Slide(const std::vector<glm::vec2>& points) {
        for (const glm::vec2 to : points) {
            const glm::vec2 from = finger;
            // A fifth of a unit is two points per frame, well inside the 10-point window, so a
            // long slide is not taken for a jump. The lower limit of 1 keeps a move of no length
            // from dividing by zero and still sends it once.
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / 0.2f)));
            for (int s = 1; s <= steps; ++s) {
                finger = from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps));
                UITestInput::MoveTo(Screen(finger));
                engine.Step();
            }
        }
        engine.Step();
    }

    int Shown(int layer, int stroke) const { return renderer->RendererControllersList()[layer][stroke]->GetCurrentPosition(); }
    glm::vec3 CursorAt() const { return tracer->CursorObject()->LocalPosition(); }

    Platform::Engine engine;
    Platform::Camera* camera = nullptr;
    SplineGroup::SplineGroup* source = nullptr;
    MyProject::TraceLine::TraceLineTaskController* task = nullptr;
    std::shared_ptr<Platform::TemplateAsset> guide, ink;
    SplineGroup::SplineGroupRenderer* renderer = nullptr;
    SplineGroupTracer* tracer = nullptr;
    // The finger's last world position. Slide carries on from it and a later release uses it, so
    // Slide needs a Stroke that left the finger down.
    glm::vec2 finger{};
    // The task's callbacks append to this string by reference, each entry ending in a space.
    std::string log;
};

}  // namespace

TEST_F(SplineGroupTracerTest, AttachingClearsOnlyTheClaimedLayerAndWaitsAtTheStart) {
    EXPECT_EQ(tracer->State(), TraceState::Idle);
    EXPECT_EQ(tracer->TouchEnablePoints(), 10);
    ASSERT_EQ(renderer->RendererControllersList().size(), 2u);
    EXPECT_EQ(Shown(0, 0), 61) << "the guide layer nobody claims shows whole strokes";
    EXPECT_EQ(Shown(0, 1), 51);
    EXPECT_EQ(Shown(1, 0), 0) << "the tracer's layer starts empty";
    EXPECT_EQ(Shown(1, 1), 0);
    // The z is compared with itself, so this checks x and y only; the depth has its own check on
    // the next line.
    EXPECT_EQ(CursorAt(), glm::vec3(-3, 1, CursorAt().z));
    EXPECT_EQ(tracer->CursorObject()->Position().z, tracer->GetNode()->Position().z - 5) << "the picture cursor sits in front";
    EXPECT_NEAR(tracer->CursorObject()->LocalScale().x, 0.3f, 1e-5f) << "the larger side of the picture is cursorSize";
    EXPECT_EQ(log, "");
}

// A screen's own node as the cursor (the rocket of a line work): it is taken instead of a new one,
// placed on the start and led along; the picture cursor is never made.
TEST_F(SplineGroupTracerTest, ANodeGivenAsTheCursorIsTakenAndLedAlong) {
    Platform::Node* node = Platform::Node::Create("Renderer2");
    auto* second = node->AddComponent<SplineGroup::SplineGroupRenderer>();
    second->isAutoRebuild = false;
    second->rendererTemplates.resize(1);
    second->rendererTemplates[0].Set("Ink", ink);
    Platform::Node* rocket = Platform::Node::Create("Rocket", node);
    node->SetActive(false);
    auto* own = node->AddComponent<SplineGroupTracer>();
    own->rendererTemplate.Set("Ink", ink);
    // The picture is set as well, to show that a given node takes precedence over it.
    own->cursorSprite = tracer->cursorSprite;
    own->cursorObject = rocket;
    node->SetActive(true);
    second->SetSplineGroupTemplate(source);
    engine.Step();
    EXPECT_EQ(own->CursorObject(), rocket);
    // One rocket, one group and two lines; a picture cursor would make it 5.
    EXPECT_EQ(node->ChildCount(), 4) << "the rocket, the group and a line per stroke: no picture cursor";
    EXPECT_NEAR(rocket->LocalPosition().x, -3, 1e-4f);
    EXPECT_NEAR(rocket->LocalPosition().y, 1, 1e-4f);
}

TEST_F(SplineGroupTracerTest, TracingEveryStrokeForwardCompletesOnce) {
    Stroke({{-3, 1}, {3, 1}});
    EXPECT_EQ(log, "start step1 ");
    EXPECT_EQ(Shown(1, 0), 61);
    EXPECT_EQ(tracer->CurrentPosition(), 61) << "on the first point of stroke 2";
    EXPECT_EQ(tracer->State(), TraceState::Idle) << "the next stroke needs a new touch";
    // Half a second for the glide to the next start, which takes time and is not done in the frame
    // of the lift.
    engine.Step(30);
    EXPECT_NEAR(CursorAt().x, 0, 1e-4f) << "the cursor glided to stroke 2";
    EXPECT_NEAR(CursorAt().y, 2, 1e-4f);
    // A turn down may be reported as -90 or 270; adding 360 before the remainder makes both 270.
    EXPECT_NEAR(std::fmod(tracer->CursorObject()->LocalEulerAngles().z + 360.0f, 360.0f), 270.0f, 1e-2f) << "turned down along stroke 2";

    Stroke({{0, 2}, {0, -3}});
    // The last stroke reports "complete " in place of a "step2 ".
    EXPECT_EQ(log, "start step1 start complete ");
    EXPECT_EQ(tracer->State(), TraceState::Complete);
    EXPECT_EQ(Shown(1, 1), 51);

    Stroke({{0, 2}, {0, -3}});
    Stroke({{-3, 1}, {3, 1}});
    EXPECT_EQ(log, "start step1 start complete ") << "a completed trace ignores touches";
}

TEST_F(SplineGroupTracerTest, AFingerOffThePathOrGoingBackDoesNotAdvance) {
    Stroke({{-3, 1}, {0, 1}}, false);
    const int reached = tracer->CurrentPosition();
    // Three units at 0.1 per point is point 30; the margin of 1 allows for rounding to the nearest
    // point.
    EXPECT_NEAR(reached, 30, 1);
    // Back along the stroke, then 1.5 off it parallel to the rest of the stroke.
    Slide({{-2.5f, 1}, {-2.5f, 2.5f}, {3, 2.5f}});
    EXPECT_EQ(tracer->CurrentPosition(), reached);
    // Positions start at 0, so reaching position n shows n + 1 points.
    EXPECT_EQ(Shown(1, 0), reached + 1);
    EXPECT_EQ(tracer->State(), TraceState::Trace) << "still tracing: the finger is down";
    EXPECT_EQ(log, "start ");
}

TEST_F(SplineGroupTracerTest, ATouchStartAheadOfTheWindowOrOnALaterStrokeDoesNothing) {
    Stroke({{-0.5f, 1}, {-0.4f, 1}});  // 25 points ahead: more than the margin beyond the 10-point window
    // It starts exactly on position 61, but strokes are traced in order and the current position
    // is still 0.
    Stroke({{0, 2}, {0, 1.5f}});      // stroke 2
    EXPECT_EQ(log, "");
    EXPECT_EQ(tracer->CurrentPosition(), 0);
    EXPECT_EQ(tracer->State(), TraceState::Idle);

    // The touch is about 0.54 from the start point, from offsets of 0.2 and 0.5, so a start need
    // not be exactly on the line.
    Stroke({{-3.2f, 1.5f}}, false);  // nearest to the current point: starts without moving
    EXPECT_EQ(log, "start ");
    EXPECT_EQ(tracer->CurrentPosition(), 0);
    EXPECT_EQ(tracer->State(), TraceState::Trace);
}

TEST_F(SplineGroupTracerTest, LiftingEarlyPausesAndTheTraceResumesWhereItStopped) {
    Stroke({{-3, 1}, {0, 1}});
    EXPECT_EQ(log, "start ");
    EXPECT_EQ(tracer->State(), TraceState::Idle);
    const int stopped = tracer->CurrentPosition();

    // The finger slides right over the stopping point, yet nothing catches: a trace begins only
    // where a finger goes down.
    Stroke({{-3, 1}, {3, 1}});
    EXPECT_EQ(tracer->CurrentPosition(), stopped) << "a touch behind the stop does not catch";
    EXPECT_EQ(log, "start ");

    Stroke({{0, 1}, {2.5f, 1}});  // lifted 5 points before the end: inside the window
    // Each accepted touch logs its own "start ", so resuming adds a second one, while the refused
    // touch added none.
    EXPECT_EQ(log, "start start step1 ");
    EXPECT_EQ(Shown(1, 0), 61) << "the stroke is shown to its end";
    EXPECT_EQ(tracer->CurrentPosition(), 61);
}

TEST_F(SplineGroupTracerTest, LiftingNearTheLastStrokesEndCompletes) {
    Stroke({{-3, 1}, {3, 1}});
    // Point 46 of stroke 2, whose last is 50, so the lift falls inside the window and the rest is
    // filled in.
    Stroke({{0, 2}, {0, -2.6f}});
    EXPECT_EQ(log, "start step1 start complete ");
    EXPECT_EQ(Shown(1, 1), 51);
    EXPECT_EQ(tracer->State(), TraceState::Complete);
}

TEST_F(SplineGroupTracerTest, TouchesOutsideTheAreaDoNotCount) {
    // The rectangle is given by centre and size, so y runs from -5 to 5 and the stroke at y = 1 is
    // refused for its x alone.
    tracer->SetData(camera, [] { return Platform::Rect{2, 0, 4, 10}; });  // x from 0 to 4
    Stroke({{-3, 1}, {-2, 1}});
    EXPECT_EQ(log, "");
    EXPECT_EQ(tracer->CurrentPosition(), 0);
}

TEST_F(SplineGroupTracerTest, RebuildingMakesNewLinesAndKeepsOneCursor) {
    std::vector<Platform::LineRenderer*> before;
    for (const auto& layer : renderer->RendererControllersList())
        for (const auto& line : layer) before.push_back(line->LineRenderer());
    ASSERT_EQ(before.size(), 4u);
    // A Ref turns false once its object is destroyed, which the plain pointers in before cannot
    // tell. The step after Clear gives the destruction a frame to take effect.
    Platform::Ref<Platform::LineRenderer> old(before[0]);
    renderer->Clear();
    engine.Step();
    EXPECT_FALSE(old) << "cleared lines are destroyed";
    renderer->Rebuild();
    engine.Step();
    EXPECT_EQ(renderer->RendererControllersList()[1].size(), 2u);
    int cursors = 0;
    // The picture cursor is a child of the renderer's node beside the lines, so a rebuild that
    // made another would show up as a second child of that name.
    for (int i = 0; i < renderer->GetNode()->ChildCount(); ++i) cursors += renderer->GetNode()->GetChild(i)->Name() == "Cursor";
    EXPECT_EQ(cursors, 1);
}

TEST_F(SplineGroupTracerTest, AutomaticPlayRunsSixtyFourPointsAFrameToTheEnd) {
    tracer->AdvanceAutomatically();
    EXPECT_EQ(tracer->CurrentPosition(), 64);
    EXPECT_EQ(Shown(1, 0), 61);
    // Stroke 2 begins at 61, so positions 61 to 64 are four points.
    EXPECT_EQ(Shown(1, 1), 4) << "stroke 2 up to position 64";
    // Another 64 would lead to 128, past the last position 111, so the run ends there. Automatic
    // play logs neither a start nor a step.
    tracer->AdvanceAutomatically();
    EXPECT_EQ(tracer->State(), TraceState::Complete);
    EXPECT_EQ(Shown(1, 1), 51);
    EXPECT_EQ(log, "complete ");
    tracer->AdvanceAutomatically();
    EXPECT_EQ(log, "complete ") << "nothing after completion";
}

TEST_F(SplineGroupTracerTest, TheTracingSoundLoopsOnlyWhileTheFingerTraces) {
    auto* sound = tracer->GetNode()->GetComponent<Platform::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->loop());
    EXPECT_FALSE(sound->isPlaying());
    Stroke({{-3, 1}, {0, 1}}, false);
    EXPECT_TRUE(sound->isPlaying());
    UITestInput::Release(Screen(finger));
    engine.Step(2);
    EXPECT_FALSE(sound->isPlaying()) << "a pause pauses the sound";
    // Picks up at point 30, where the lift left the trace, and keeps the finger down so that the
    // silence comes from the finished stroke and not from a lift.
    Stroke({{0, 1}, {3, 1}}, false);
    EXPECT_FALSE(sound->isPlaying()) << "a finished stroke pauses it too";
    UITestInput::Release(Screen(finger));
    engine.Step(2);
    Stroke({{0, 2}, {0, -3}}, false);
    // Reaching the last point completes the trace while the finger is still down; no lift is
    // needed.
    EXPECT_EQ(tracer->State(), TraceState::Complete);
    EXPECT_FALSE(sound->isPlaying());
}
