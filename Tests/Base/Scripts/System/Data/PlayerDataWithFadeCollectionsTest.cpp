/*
 * Checks that a load joined with the screen fade finishes only once both the load and the fade-out
 * are over, whichever ends first. The fixture registers a Fade through its static instance, and
 * FramesUntil steps the engine so that the fade can advance until the returned task settles. One
 * test holds the load back behind a gate and another destroys the owner so that the load is
 * cancelled; Fade's static state then tells where the fade stands.
 */
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeCollectionsExtensionMethods.h"

#include <gtest/gtest.h>

#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Fade/FadeImage.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
namespace FadeExt = PlayerDataWithFadeExtensionMethods;

// The screen fade registered as the app does, with a half-second fade-out.
class FadeLoadTest : public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        image = FadeImage::Create("Fade", Platform::Color(0, 0, 0, 1));
        auto* fade = image->GetNode()->AddComponent<Fade>();
        fade->SetFadeImage(image);
        Fade::SetInstance(image->GetNode(), fade);
        image->SetDuration(0.5f);
    }
    // Frames until the task is done.
    template <class T>
    int FramesUntil(const Platform::Task<T>& task) {
        int frames = 0;
        // The cap of 1000 frames lets a task that never completes end in a failed check instead of
        // an endless loop.
        while (!task.IsCompleted() && frames < 1000) {
            engine.Step();
            ++frames;
        }
        return frames;
    }
    FadeImage* image = nullptr;
};

TEST_F(FadeLoadTest, ALoadThatEndsFirstStillWaitsForTheFadeOut) {
    auto task = FadeExt::GetOrLoadMissionDataArrayWithFadeAsync(child, owner, WorkId("select_hiragana_1"));
    EXPECT_FALSE(task.IsCompleted()) << "the record is in, the fade is not";
    const int frames = FramesUntil(task);
    // Half a second in about 30 frames means a step of 1/60 second; the tolerance of one covers
    // the frame on which the end is noticed.
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_TRUE(Fade::IsFadeOut()) << "nothing fades back in";
    auto missions = task.GetResult();
    ASSERT_EQ(missions.size(), 10u);
    EXPECT_EQ(missions[9]->MissionNumber().Value(), 10);
}

TEST_F(FadeLoadTest, AFadeThatEndsFirstWaitsForTheLoad) {
    gated->dayCountGate = std::make_shared<Platform::TaskCompletionSource<int>>();
    auto task = FadeExt::LoadWorkPlayCountWithFadeAsync(child, owner);
    // 60 frames are twice the length of the fade, so what keeps the task open here can only be the
    // gated count.
    for (int k = 0; k < 60; ++k) engine.Step();
    EXPECT_FALSE(Fade::IsPlaying());
    EXPECT_FALSE(task.IsCompleted()) << "the fade is done, the count is not";
    gated->dayCountGate->TrySetResult(0);
    FramesUntil(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult().Count(), 0);
}

TEST_F(FadeLoadTest, AFailedLoadFailsTheWholeAfterTheFade) {
    // The owner component goes with its node before the load is asked for, so GetResult throws the
    // cancellation.
    Platform::DestroyImmediate(ownerNode);
    auto task = FadeExt::GetOrLoadMissionDataArrayWithFadeAsync(child, owner, WorkId("select_hiragana_1"));
    FramesUntil(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), Platform::OperationCanceledException);
    EXPECT_TRUE(Fade::IsFadeOut()) << "the fade-out is not undone";
}

}  // namespace
