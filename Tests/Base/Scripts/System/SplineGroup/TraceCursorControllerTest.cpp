/*
 * Traces strokes with a simulated finger and compares two results of the same touches: the
 * animator state of the cursor's picture, and the log of what the task controller heard. The
 * constructor only wires an inactive renderer; Start activates it, hands over the strokes and
 * finds the animator in the tracer's cursor, so it must come before Follow and State. Follow then
 * feeds part of a stroke to the input queue, with or without lifting the finger at the end. The
 * log keeps growing through a test, so each expected string contains the ones before it.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceCursorController.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"

using SplineGroup::TraceCursorController;

namespace {

// A cursor template as a designer makes one: the controller on the root (which the tracer turns) and
// the animator on the picture below it, with one state per trigger.
constexpr const char* kCursor = R"({"name": "Cursor", "components": [{"type": "TraceCursorController",
        "cursorAnimator": {"node": "Picture", "component": "Animator"}}],
    "children": [{"name": "Picture", "components": [{"type": "Animator",
        "states": [{"name": "Ready"}, {"name": "Tracing", "localScale": [1.2, 1.2, 1], "duration": 0.1},
                   {"name": "Paused", "duration": 0.1}, {"name": "Done", "localScale": [0, 0, 1], "duration": 0.1}],
        "transitions": [{"trigger": "Start", "to": "Tracing"}, {"trigger": "Pause", "to": "Paused"},
                        {"trigger": "Complete", "to": "Done"}]}]}]})";

// Three strokes left to right at heights 1, 0 and -1, traced through the input queue, with the task
// controller logging what the work would hear.
class TraceCursorControllerTest : public ::testing::Test {
protected:
    TraceCursorControllerTest() {
        SplineFigureTest::MakeMainCamera();
        source = SplineFigureTest::MakeGroup({{{-2, 1, 0}, {2, 1, 0}}, {{-2, 0, 0}, {2, 0, 0}}, {{-2, -1, 0}, {2, -1, 0}}}, nullptr, "Source");
        source->GetNode()->SetActive(false);
        // The controller goes on writing to this string as strokes are traced, so the tests can
        // read it at any point.
        task = SplineFigureTest::MakeLoggingTask(log);
        Platform::Node* events = task->GetNode();

        ink = SplineFigureTest::LineTemplate("Ink");
        cursor = std::make_shared<Platform::TemplateAsset>("Cursor", Platform::Template::Parse(kCursor, "Cursor"));
        Platform::Node* node = Platform::Node::Create("Renderer");
        node->SetActive(false);
        renderer = node->AddComponent<SplineGroup::SplineGroupRenderer>();
        renderer->rendererTemplates.resize(1);
        renderer->rendererTemplates[0].Set("Ink", ink);
        tracer = node->AddComponent<SplineGroup::SplineGroupTracer>();
        tracer->rendererTemplate.Set("Ink", ink);
        // The cursor comes from a template with its own controller and animator, and the tracer
        // instantiates it.
        tracer->cursorTemplate.Set("Cursor", cursor);
        tracer->eventListenerObjects.emplace_back(events);
    }
    // A failed ASSERT here leaves the animator null, and State would then have nothing to read.
    void Start() {
        renderer->GetNode()->SetActive(true);
        renderer->SetSplineGroupTemplate(source);
        engine.Step();
        ASSERT_NE(tracer->CursorObject(), nullptr);
        // Looked up in the tracer's live cursor object, because triggers act on that copy and not
        // on the template.
        animator = tracer->CursorObject()->Find("Picture")->GetComponent<Platform::Animator>();
    }
    // Points are in the renderer's local space; turning them into a touch takes TransformPoint and
    // then the screen mapping.
    const std::vector<glm::vec3>& StrokePoints(int stroke) const { return renderer->GetSplineGroup()->PointsList()[static_cast<size_t>(stroke)]; }
    // The range is half open: from 0 to 5 visits points 0 to 4. With lift set to false the finger
    // stays down, and the caller has to release it.
    void Follow(int stroke, size_t from, size_t to, bool lift = true) {
        const auto& points = StrokePoints(stroke);
        SplineFigureTest::FollowWithFinger(engine, renderer->GetNode(), {points.begin() + static_cast<long>(from), points.begin() + static_cast<long>(to)}, lift);
    }
    std::string State() const { return animator->CurrentStateName(); }

    Platform::Engine engine;
    SplineGroup::SplineGroup* source = nullptr;
    MyProject::TraceLine::TraceLineTaskController* task = nullptr;
    std::shared_ptr<Platform::TemplateAsset> ink, cursor;
    SplineGroup::SplineGroupRenderer* renderer = nullptr;
    SplineGroup::SplineGroupTracer* tracer = nullptr;
    Platform::Animator* animator = nullptr;
    std::string log;
};

}  // namespace

TEST(TraceCursorControllerTriggers, AreTheAnimatorIdsOfTheirNames) {
    // These names also have to match the triggers in the cursor template above, since a transition
    // is chosen by the trigger's name.
    EXPECT_EQ(TraceCursorController::StartTracingTrigger(), Platform::Animator::StringToHash("Start"));
    EXPECT_EQ(TraceCursorController::PauseTracingTrigger(), Platform::Animator::StringToHash("Pause"));
    EXPECT_EQ(TraceCursorController::CompleteTracingTrigger(), Platform::Animator::StringToHash("Complete"));
}

TEST_F(TraceCursorControllerTest, TheCursorTracesPausesOnLiftsAndStrokeEndsAndCompletesWithTheTask) {
    Start();
    EXPECT_EQ(State(), "Ready") << "ready changes nothing";

    const size_t half = StrokePoints(0).size() / 2;
    // With 8 points half is 4, so the finger visits points 0 to 3 and stays down on 3.
    Follow(0, 0, half, false);
    EXPECT_EQ(State(), "Tracing");
    EXPECT_FLOAT_EQ(animator->GetNode()->LocalScale().x, 1.2f) << "the pose is on the picture";
    // Released on the last point visited, half - 1, so that lifting adds no movement of its own.
    Platform::UITestInput::Release(SplineFigureTest::Screen(renderer->GetNode()->TransformPoint(StrokePoints(0)[half - 1])));  // lift early
    engine.Step(2);
    EXPECT_EQ(State(), "Paused");
    // The trace is taken up again at the point where it was left, not at the one after it.
    Follow(0, half - 1, StrokePoints(0).size());
    // The lift itself adds nothing to the log; the pause shows only in the animator.
    EXPECT_EQ(log, "start start step1 ") << "every resume starts again";
    EXPECT_EQ(State(), "Paused") << "a finished stroke looks like a pause";

    Follow(1, 0, StrokePoints(1).size());
    EXPECT_EQ(log, "start start step1 start step2 ");
    EXPECT_EQ(State(), "Paused");
    Follow(2, 0, StrokePoints(2).size());
    EXPECT_EQ(log, "start start step1 start step2 start complete ") << "the last stroke completes, with no step";
    EXPECT_EQ(State(), "Done");
}

TEST_F(TraceCursorControllerTest, ACursorWithoutAnAnimatorOrWithItsNodeInactiveGetsNoTriggers) {
    Start();
    auto* controller = tracer->CursorObject()->GetComponent<TraceCursorController>();
    // Only the picture's node is switched off. The cursor's root stays active, so the tracer can
    // still move it.
    animator->GetNode()->SetActive(false);
    Follow(0, 0, StrokePoints(0).size());
    EXPECT_EQ(log, "start step1 ") << "the task still hears everything";
    // Had a trigger been sent and kept, the state would have changed from Ready.
    EXPECT_EQ(State(), "Ready");

    animator->GetNode()->SetActive(true);
    // The node is active again here, so the disabled component is the only reason left to skip the
    // trigger.
    animator->SetEnabled(false);
    Follow(1, 0, StrokePoints(1).size());
    EXPECT_EQ(State(), "Ready") << "a disabled animator is skipped too";

    // The third case has no animator reference at all; the stroke must still be traced to its end
    // and complete the task.
    controller->cursorAnimator = nullptr;
    Follow(2, 0, StrokePoints(2).size());
    EXPECT_EQ(log, "start step1 start step2 start complete ");
}
