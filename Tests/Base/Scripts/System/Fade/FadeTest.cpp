/*
 * Drives the black and the white fade frame by frame on a real engine and checks their opacity,
 * visibility and state flags. The static calls on Fade and WhiteFade go to whichever instance is
 * registered, and that instance works on its FadeImage, so the tests act through the statics and
 * read the result from the image. A fade advances only when the engine steps, while the Complete
 * calls take effect at once. The fixture therefore registers both instances before a test body
 * runs.
 */
#include "Base/Scripts/System/Fade/Fade.h"
#include <gtest/gtest.h>
#include "Base/Scripts/System/Fade/FadeImage.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {
namespace {

class FadeTest : public ::testing::Test {
protected:
    // Each fade component sits on its image's own node and is registered together with that node,
    // which is why destroying the node later empties the slot.
    void SetUp() override {
        image = FadeImage::Create("Fade", Platform::Color(0, 0, 0, 1));
        auto* fade = image->GetNode()->AddComponent<Fade>();
        fade->SetFadeImage(image);
        Fade::SetInstance(image->GetNode(), fade);

        whiteImage = FadeImage::Create("WhiteFade", Platform::Color(1, 1, 1, 1));
        auto* white = whiteImage->GetNode()->AddComponent<WhiteFade>();
        white->SetFadeImage(whiteImage);
        WhiteFade::SetInstance(whiteImage->GetNode(), white);
    }

    float Alpha() const { return image->canvasGroup()->alpha(); }
    bool Shown() const { return image->image()->GetNode()->ActiveSelf(); }
    // What the Back-key predicate reads.
    static bool Covers() { return Fade::IsPlaying() || Fade::IsFadeOut(); }

    // Steps until the task ends; the number of frames it took.
    int StepUntilDone(Platform::Task<>& task) {
        // The cap of 1000 frames turns a fade that never ends into a failed frame count instead of
        // a hang.
        int frames = 0;
        while (!task.IsCompleted() && frames < 1000) {
            engine.Step();
            ++frames;
        }
        return frames;
    }

    // The two pointers below do not own their images; the tests destroy an image or its node
    // through the engine.
    Platform::Engine engine;
    FadeImage* image = nullptr;
    FadeImage* whiteImage = nullptr;
};

TEST_F(FadeTest, StartsRevealedWithTheImageHidden) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Fade::IsPlaying());
    EXPECT_FALSE(Fade::IsFadeOut());
    EXPECT_FALSE(whiteImage->image()->GetNode()->ActiveSelf());
    EXPECT_EQ(whiteImage->image()->color(), Platform::Color(1, 1, 1, 1));
}

TEST_F(FadeTest, TimedFadesLastTheirDurationInFramesAndRampOpacity) {
    // The expected count is seconds times 60: 0.3 s gives 18 frames and 0.5 s gives 30.
    struct Case {
        float seconds;
        int frames;  // at the fixed 1/60 s step
    };
    for (const Case c : {Case{0.3f, 18}, Case{0.5f, 30}}) {
        SCOPED_TRACE(c.seconds);
        // Starts each round from a revealed screen, because a fade-out from a covered one would
        // complete without playing.
        image->CompleteFadeIn();
        image->SetDuration(c.seconds);

        auto out = Fade::FadeOutAsync();
        // The flags and the image must change within the call itself, before a frame has run, or a
        // Back press in that gap would get through.
        EXPECT_TRUE(Shown());
        EXPECT_TRUE(Fade::IsPlaying());
        EXPECT_TRUE(Fade::IsFadeOut());
        float last = Alpha();
        int frames = 0;
        while (!out.IsCompleted() && frames < 1000) {
            EXPECT_TRUE(Covers());
            engine.Step();
            ++frames;
            EXPECT_GE(Alpha(), last);
            last = Alpha();
        }
        // One frame either way is allowed for rounding in the summed frame times.
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_EQ(out.Status(), Platform::TaskStatus::Succeeded);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the last ratio is clamped to exactly 1";
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(Fade::IsPlaying());
        EXPECT_TRUE(Covers()) << "a covered screen still refuses Back";

        auto in = Fade::FadeInAsync();
        // The covered flag drops as soon as the fade-in starts, so from here until the end only
        // IsPlaying keeps Covers true.
        EXPECT_FALSE(Fade::IsFadeOut());
        EXPECT_TRUE(Fade::IsPlaying());
        EXPECT_NEAR(StepUntilDone(in), c.frames, 1);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(Covers());
    }
}

TEST_F(FadeTest, FadeTowardsTheCurrentStateCompletesAtOnce) {
    auto in = Fade::FadeInAsync();
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Fade::IsPlaying());

    Fade::CompleteFadeOut();
    auto out = Fade::FadeOutAsync();
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(Fade::IsPlaying());
}

TEST_F(FadeTest, CompleteFadeOutDuringAFadeInCoversAtOnce) {
    Fade::CompleteFadeOut();
    auto in = Fade::FadeInAsync();
    // Three frames leave the fade partly done; the ASSERT below stops the test if it has already
    // finished, as nothing would then be interrupted.
    engine.Step(3);
    ASSERT_TRUE(Fade::IsPlaying());
    Fade::CompleteFadeOut();
    EXPECT_TRUE(Fade::IsFadeOut());
    EXPECT_FALSE(Fade::IsPlaying());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Lets the interrupted task run out before the test leaves; how it ends is not checked.
    StepUntilDone(in);
}

TEST_F(FadeTest, TheTwoFadesAreIndependent) {
    WhiteFade::CompleteFadeOut();
    EXPECT_TRUE(WhiteFade::IsFadeOut());
    EXPECT_FALSE(Fade::IsFadeOut());
    EXPECT_FALSE(Shown());

    Fade::FadeOut();
    EXPECT_TRUE(Fade::IsPlaying());
    EXPECT_FALSE(WhiteFade::IsPlaying());
    // White fades in while black is still fading out, so the same frames drive both and each must
    // reach its own end state.
    auto in = WhiteFade::FadeInAsync();
    StepUntilDone(in);
    EXPECT_FALSE(WhiteFade::IsFadeOut());
    EXPECT_TRUE(Fade::IsFadeOut());
}

TEST_F(FadeTest, DestroyingTheImageMidFadeCancelsTheFade) {
    // Started on the image itself, so the task's fate depends on that component and not on the
    // registered Fade.
    auto out = image->FadeOutAsync();
    engine.Step(2);
    Platform::Destroy(image);
    engine.Step(2);
    // The task has to end when its image goes, or code awaiting it would wait for ever; Canceled
    // tells it that the screen was not covered.
    ASSERT_TRUE(out.IsCompleted());
    EXPECT_EQ(out.Status(), Platform::TaskStatus::Canceled);
}

TEST_F(FadeTest, TheSlotEmptiesWithItsNode) {
    ASSERT_TRUE(Fade::HasInstance());
    Platform::Destroy(image->GetNode());
    engine.Step();
    // With the slot empty the static calls still answer: not covered, and a fade-out that is
    // already complete.
    EXPECT_FALSE(Fade::HasInstance());
    EXPECT_FALSE(Fade::IsFadeOut());
    auto out = Fade::FadeOutAsync();
    EXPECT_TRUE(out.IsCompleted()) << "no instance: nothing to wait for";
    EXPECT_TRUE(WhiteFade::HasInstance());
}

}  // namespace
}  // namespace MyProject
