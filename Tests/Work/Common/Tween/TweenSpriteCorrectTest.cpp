/*
 * Plays the hop and the wobble on sprite nodes and checks the poses they pass through and end in.
 * MakeChoice puts the feedback on a child; a test then calls a play function on the parent, steps
 * the clock and reads the child's local position or angles. A new play or a stop completes the
 * running tween at once, so the pose can change without a step.
 */
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include <cmath>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using namespace TweenSpriteCorrectExtensionMethods;

// Empty on purpose: the play functions only need a component to start from and look for the
// feedback below its node.
class Choice final : public Platform::Component {};

// Degrees in -180..180, so a rest of 10 and a peak of -20 compare as written.
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

class TweenSpriteCorrectTest : public TweenTest::FrameClockTest {
protected:
    // A choice whose feedback sits on a child, as in the choice templates.
    Choice* MakeChoice(bool feedbackActive = true, glm::vec3 rest = {0, 1, 0}) {
        Node* root = Node::Create("Choice");
        Node* picture = Node::Create("Picture", root);
        picture->SetLocalPosition(rest);
        feedback = picture->AddComponent<TweenSpriteCorrect>();
        picture->SetActive(feedbackActive);
        this->picture = picture;
        return root->AddComponent<Choice>();
    }
    // Both stay null until MakeChoice runs, so tests that build their own nodes cannot use them.
    TweenSpriteCorrect* feedback = nullptr;
    Node* picture = nullptr;
};

TEST_F(TweenSpriteCorrectTest, TheHopEndsWhereItStartedAndARepeatedAnswerNeverDriftsUp) {
    Choice* choice = MakeChoice();
    PlaySpriteCorrect(choice);
    StepSeconds(0.25);
    EXPECT_NEAR(picture->LocalPosition().y, 1.5f, 1e-3) << "up by the setting's 0.5 after one way";
    // Played at the peak of 1.5. If the first hop were not completed first, the second would start
    // from 1.5 and climb to 2.
    PlaySpriteCorrect(choice);
    EXPECT_FLOAT_EQ(picture->LocalPosition().y, 1.0f) << "the first hop was completed at its end pose";
    StepSeconds(0.25);
    EXPECT_NEAR(picture->LocalPosition().y, 1.5f, 1e-3) << "the second hop starts from the rest height";
    StepSeconds(0.8);
    EXPECT_NEAR(picture->LocalPosition().y, 1.0f, 1e-4);
}

TEST_F(TweenSpriteCorrectTest, TheWobblePeaksAtTheSettingAngleAndComesBackToARotatedRest) {
    Choice* choice = MakeChoice();
    // Turned after the component was added, so coming back to 10 shows that the rest angle is
    // taken when the wobble starts.
    picture->SetLocalEulerAngles({0, 0, 10});
    PlaySpriteIncorrect(choice);
    struct Case { double at; float z; };
    // Four steps of out-and-back, 0.18 s a way: the peaks of -20, +20, -20, +20, then the rest.
    double now = 0;
    for (const Case& c : {Case{0.18, -20}, Case{0.54, 20}, Case{0.90, -20}, Case{1.26, 20}, Case{1.5, 10}}) {
        // StepSeconds takes a duration, not a time: from 0.18 to 0.54 it is 0.36, one way back and
        // one way out.
        StepSeconds(c.at - now);
        now = c.at;
        glm::vec3 e = picture->LocalEulerAngles();
        // An angle of -20 may be read back as 340; Signed gives 340 - 360 = -20 for both.
        EXPECT_NEAR(Signed(e.z), c.z, 0.5f) << "at " << c.at << " s";
        EXPECT_NEAR(Signed(e.x), 0, 1e-3);
        EXPECT_NEAR(Signed(e.y), 0, 1e-3);
    }
}

TEST_F(TweenSpriteCorrectTest, AWrongAnswerDuringAHopLandsTheHopFirst) {
    Choice* choice = MakeChoice();
    PlaySpriteCorrect(choice);
    StepSeconds(0.1);
    // False picks the wobble, which lasts 8 x 0.18 = 1.44 s, so the 1.6 s step below outlasts it.
    PlaySpriteCorrectIncorrect(choice, false);
    EXPECT_FLOAT_EQ(picture->LocalPosition().y, 1.0f);
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(picture->LocalPosition().y, 1.0f) << "the hop does not resume";
    EXPECT_NEAR(Signed(picture->LocalEulerAngles().z), 0, 1e-3);
}

TEST_F(TweenSpriteCorrectTest, AnOddLoopCountEndsRaisedAlsoWhenStoppedEarly) {
    Choice* choice = MakeChoice();
    // Each loop is one way, so up, down, up ends at 1 + 0.5. Stopping at 0.1 s jumps to that end,
    // not to the rest.
    feedback->Setting().MoveLoops = 3;
    PlaySpriteCorrect(choice);
    StepSeconds(0.1);
    StopSpriteCorrectIncorrect(choice);
    EXPECT_FLOAT_EQ(picture->LocalPosition().y, 1.5f);
}

TEST_F(TweenSpriteCorrectTest, FeedbackOnAnInactiveChildIsFoundAndTweened) {
    Choice* choice = MakeChoice(false);
    PlaySpriteCorrect(choice);
    StepSeconds(0.25);
    EXPECT_NEAR(picture->LocalPosition().y, 1.5f, 1e-3);
}

TEST_F(TweenSpriteCorrectTest, ATargetWithoutFeedbackFailsTheSingleFormsAndIsSkippedByTheAllForms) {
    Choice* bare = Node::Create("Bare")->AddComponent<Choice>();
    EXPECT_THROW(PlaySpriteCorrect(bare), Platform::NullReferenceException);
    EXPECT_NO_THROW(PlaySpriteCorrectAll(bare));
}

TEST_F(TweenSpriteCorrectTest, TheAllFormsPlayEveryFeedbackBelowTheTarget) {
    Node* row = Node::Create("Row");
    std::vector<Node*> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(Node::Create("Picture", row));
        pictures.back()->AddComponent<TweenSpriteCorrect>();
    }
    pictures[2]->SetActive(false);
    PlaySpriteCorrectAll(row->AddComponent<Choice>());
    StepSeconds(0.25);
    for (Node* p : pictures) EXPECT_NEAR(p->LocalPosition().y, 0.5f, 1e-3) << "inactive ones included";
}

TEST_F(TweenSpriteCorrectTest, ThePlayListSkipsAMissingElementAndTheAnswerListDoesNot) {
    // The null comes first, so the pictures behind it move only if Play carries on past it.
    std::vector<TweenSpriteCorrect*> list{nullptr};
    for (int i = 0; i < 2; ++i) list.push_back(Node::Create("Picture")->AddComponent<TweenSpriteCorrect>());
    EXPECT_NO_THROW(Play(list));
    StepSeconds(0.25);
    EXPECT_NEAR(list[1]->GetNode()->LocalPosition().y, 0.5f, 1e-3);
    EXPECT_NEAR(list[2]->GetNode()->LocalPosition().y, 0.5f, 1e-3);
    EXPECT_THROW(PlayAnswer(list, true), Platform::NullReferenceException);
}

}  // namespace
}  // namespace MyProject
