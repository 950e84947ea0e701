/*
 * Checks the scale of a name label that pops in, stays and pops out, played through the picture
 * above it or on the label's own component. Each test starts a run, steps the clock and reads the
 * label; hiding, restarting and stopping act at once, so those checks follow the call without a
 * step.
 */
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include <gtest/gtest.h>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using namespace TweenTextInOutExtensionMethods;

class Picture final : public Platform::Component {};

class TweenTextInOutTest : public TweenTest::FrameClockTest {
protected:
    // A picture with its name label below it.
    Picture* MakePicture(Node*& label) {
        Node* root = Node::Create("Picture");
        label = Node::Create("Label", root);
        label->AddComponent<TweenTextInOut>();
        return root->AddComponent<Picture>();
    }
    // One axis is enough for the pop; z stays 1 even when the label is hidden.
    static float S(Node* n) { return n->LocalScale().x; }
};

TEST_F(TweenTextInOutTest, ALabelIsHiddenFromWakingOnAndAPopStaysItsTimeThenPopsOut) {
    Node* label;
    Picture* picture = MakePicture(label);
    EXPECT_EQ(label->LocalScale(), glm::vec3(0, 0, 1));
    PlayTweenTextInOut(picture);
    StepSeconds(0.3);
    EXPECT_NEAR(S(label), 1.0f, 1e-4) << "in after 0.25 s";
    StepSeconds(1.9);  // 2.2
    EXPECT_NEAR(S(label), 1.0f, 1e-4) << "shown for 2 s";
    StepSeconds(0.1);  // 2.3
    // The pop out starts at 0.25 + 2 = 2.25 s, so this is 0.05 s into it. The scale may be above
    // or below 1 here, hence only not equal.
    EXPECT_NE(S(label), 1.0f) << "popping out";
    StepSeconds(0.15);  // 2.45
    EXPECT_EQ(S(label), 0.0f);
}

TEST_F(TweenTextInOutTest, TouchingAnotherPictureHidesTheFirstLabelAtOnce) {
    Node* labelA;
    Node* labelB;
    Picture* a = MakePicture(labelA);
    Picture* b = MakePicture(labelB);
    std::vector<Picture*> all{a, b};
    PlayTweenTextInOut(a, all);
    StepSeconds(0.5);
    PlayTweenTextInOut(b, std::vector<Picture*>{a});
    EXPECT_EQ(S(labelA), 0.0f);
    EXPECT_EQ(S(labelB), 0.0f);
    StepSeconds(0.3);
    EXPECT_NEAR(S(labelB), 1.0f, 1e-4);
    // Still 0 at 0.8 s after its own start, when an unbroken run would be showing it at 1: the
    // first run was ended, not just hidden.
    EXPECT_EQ(S(labelA), 0.0f);
}

TEST_F(TweenTextInOutTest, StoppingEndsEachKindOfRunAtItsOwnEnd) {
    struct Case { const char* kind; int which; float afterStop; };
    for (const Case& c : {Case{"full pop", 0, 0.0f}, Case{"in only", 1, 1.0f}, Case{"out only", 2, 0.0f}}) {
        Node* label;
        Picture* picture = MakePicture(label);
        if (c.which == 0) PlayTweenTextInOut(picture);
        else if (c.which == 1) PlayTweenTextInOutInOnly(picture);
        else PlayTweenTextInOutOutOnly(picture);
        // Short enough to be inside every kind of run, so the value after the stop comes from the
        // stop and not from a finished tween.
        StepSeconds(0.05);
        StopTweenTextInOut(picture);
        EXPECT_EQ(S(label), c.afterStop) << c.kind;
    }
}

TEST_F(TweenTextInOutTest, ASecondPlayPopsInAgainFromNothing) {
    Node* label;
    Picture* picture = MakePicture(label);
    auto* text = label->GetComponent<TweenTextInOut>();
    text->Play();
    StepSeconds(0.5);
    text->Play();
    EXPECT_EQ(S(label), 0.0f);
    StepSeconds(0.1);
    EXPECT_GT(S(label), 0.0f);
    // The upper bound is above 1 to leave room for a pop that overshoots.
    EXPECT_LT(S(label), 1.2f);
    (void)picture;
}

}  // namespace
}  // namespace MyProject
