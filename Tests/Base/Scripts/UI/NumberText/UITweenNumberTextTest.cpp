/*
 * Plays rows of number labels that pop up one after another and checks the numbers shown, the
 * length of the wait, and how an empty row or a destroyed label ends it. Make builds the labels
 * with everything they need and fills two parallel lists, because the extension methods take
 * either the labels themselves or other components on the same nodes. Time passes only when a test
 * steps the engine, so tasks are checked at known moments.
 */
#include "Base/Scripts/UI/NumberText/UITweenNumberText.h"
#include <gtest/gtest.h>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

class UITweenNumberTextTest : public TweenTest::FrameClockTest {
protected:
    std::vector<UITweenNumberText*> labels;
    // Index i means the same node here as in labels, so the two lists must be filled and cleared
    // together.
    std::vector<const Platform::Component*> holders;

    void Make(int n) {
        for (int i = 0; i < n; ++i) {
            Node* block = Node::Create("Block");
            Node* node = Node::Create("Label", block);
            node->AddComponent<Platform::RectTransform>();
            node->SetLocalPosition({float(i) * 10, 5, 0});
            node->AddComponent<Platform::CanvasGroup>();
            node->AddComponent<Platform::Text>();
            // The label is added last, when the CanvasGroup and Text it works with are already on
            // the node. Its alpha is 0 from then on.
            labels.push_back(node->AddComponent<UITweenNumberText>());
            holders.push_back(node->GetComponent<Platform::CanvasGroup>());
        }
    }
    float Alpha(int i) { return labels[i]->GetNode()->GetComponent<Platform::CanvasGroup>()->alpha(); }
    std::string Shown(int i) { return labels[i]->GetNode()->GetComponent<Platform::Text>()->text(); }
};

TEST_F(UITweenNumberTextTest, LabelsAreHiddenUntilTheirPopUpAndCountByTheUnit) {
    Make(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(i), 0);
    // With a unit of 10, label i shows (i + 1) x 10. The first text is set within the call, while
    // the later ones stay blank until their turn.
    auto task = UITweenNumberTextExtensionMethods::PlayAsync(labels, UITweenNumberTextData(10, true, false));
    EXPECT_EQ(Shown(0), "10");
    EXPECT_EQ(Shown(1), "");
    // Labels start 0.125 s apart, so all three have started by 0.3 s. The wait lasts 3 x 0.125 =
    // 0.375 s, which makes it pending here and done at 0.4 s.
    StepSeconds(0.3);
    EXPECT_EQ(Shown(1), "20");
    EXPECT_EQ(Shown(2), "30");
    EXPECT_EQ(task.Status(), TaskStatus::Pending) << "the wait follows the last label too";
    StepSeconds(0.1);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    StepSeconds(0.4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Alpha(i), 1) << i;
        EXPECT_NEAR(labels[i]->GetNode()->LocalPosition().y, 5, 1e-4) << "back at its default place";
    }
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(holders);
    EXPECT_EQ(Alpha(2), 0);
}

TEST_F(UITweenNumberTextTest, FastCountsTakeLessTime) {
    // 4 x 0.09375 s against 4 x 0.125 s; each wait starts counting at the next frame.
    auto framesFor = [&](bool fast) {
        // Each run gets fresh labels, so the second is not affected by labels that have already
        // popped up.
        labels.clear();
        holders.clear();
        Make(4);
        auto task = UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(holders, UITweenNumberTextData(1, true, fast));
        int frames = 0;
        // The cap turns a task that never completes into a failed bound below instead of a hang.
        while (!task.IsCompleted() && frames < 100) {
            engine.Step();
            ++frames;
        }
        return frames;
    };
    int fast = framesFor(true);
    int normal = framesFor(false);
    // At 60 frames a second the fast row takes 0.375 s or 22.5 frames and the normal one 0.5 s or
    // 30. The upper bounds allow for the extra frame each of the four waits may cost.
    EXPECT_GE(fast, 22);
    EXPECT_LE(fast, 28);
    EXPECT_GE(normal, 30);
    EXPECT_LE(normal, 36);
    EXPECT_LT(fast, normal);
}

TEST_F(UITweenNumberTextTest, AnEmptyCountEndsAtOnceAndARemovedLabelCancelsIt) {
    auto none = UITweenNumberTextExtensionMethods::PlayAsync({}, UITweenNumberTextData(1, false, false));
    EXPECT_EQ(none.Status(), TaskStatus::Succeeded);

    Make(2);
    auto task = UITweenNumberTextExtensionMethods::PlayAsync(labels, UITweenNumberTextData(1, true, false));
    Platform::Destroy(labels[0]->GetNode());
    engine.Step(2);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST_F(UITweenNumberTextTest, APopUpRisesFromTheDefaultPlaceAndFadesIn) {
    Make(1);
    auto first = labels[0]->PlayAsync(3);  // records its place, y 5
    StepSeconds(0.4);
    // Moves the label off its recorded place. The next pop up has to start from y 5 again, not
    // from 40, or repeated plays would drift.
    labels[0]->GetNode()->SetLocalPosition({0, 40, 0});
    labels[0]->Ready();
    auto task = labels[0]->PlayAsync(7);
    EXPECT_FLOAT_EQ(labels[0]->GetNode()->LocalPosition().y, 5);
    StepSeconds(0.15);
    EXPECT_NEAR(labels[0]->GetNode()->LocalPosition().y, 6, 1e-3);
    EXPECT_GT(Alpha(0), 0.5f);
    StepSeconds(0.2);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Shown(0), "7");
}

}  // namespace
}  // namespace MyProject
