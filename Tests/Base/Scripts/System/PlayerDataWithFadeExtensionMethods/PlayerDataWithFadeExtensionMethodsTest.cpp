/*
 * Checks loading a child list while the screen fades out. The fade and the load run side by side
 * and the task ends when both are done, so the tests let either one finish first, make the load
 * fail, remove the fade and leave out the owner. Time moves just through engine steps, which makes
 * the length of the fade countable in frames. Nothing here fades the screen back in, and that is
 * left to the caller.
 */
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeExtensionMethods.h"

#include <gtest/gtest.h>

#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataTestSupport.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Fade/FadeImage.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"

using namespace MyProject;
namespace Fades = MyProject::PlayerDataWithFadeExtensionMethods;

namespace {

// An account whose child list arrives when the test says so, or fails.
class SlowUser final : public IUser {
public:
    // Holds the list to hand out once the gate opens.
    explicit SlowUser(PlayerList players) : m_players(std::move(players)) {}
    Platform::TaskCompletionSource<void> gate;
    bool fail = false;
    int loads = 0;
    int gets = 0;

    const std::string& UserId() const override { return m_id; }
    Platform::Task<PlayerList> LoadPlayers() override {
        // Loads and gets are counted apart, so a test can tell which of the two calls the
        // extension made.
        ++loads;
        return Answer();
    }
    Platform::Task<PlayerList> GetPlayers() override {
        ++gets;
        return Answer();
    }
    // The calls these tests do not need throw, so an unexpected use shows up as a failure.
    Platform::Task<std::shared_ptr<IPlayer>> GetPlayer(std::string) override { throw Platform::InvalidOperationException("unused"); }
    Platform::Task<std::string> AddPlayer(std::string, int32_t, int32_t, int32_t) override { throw Platform::InvalidOperationException("unused"); }
    Platform::Task<bool> DeletePlayer(std::shared_ptr<IPlayer>) override { throw Platform::InvalidOperationException("unused"); }
    Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsync() override {
        throw Platform::InvalidOperationException("unused");
    }

private:
    Platform::Task<PlayerList> Answer() {
        // Waits until the test opens the gate. The fail flag is read afterwards, so it has to be
        // set before the gate opens.
        co_await gate.GetTask();
        if (fail) throw Platform::InvalidOperationException("store failed");
        co_return m_players;
    }
    std::string m_id = "slow";
    PlayerList m_players;
};

// Adds a working fade to the store fixture, which supplies the engine, user, owner and AddChild
// used below.
class PlayerDataWithFadeTest : public PlayerDataTest::StoreFixture {
protected:
    FadeImage* image = nullptr;

    void SetUp() override {
        StoreFixture::SetUp();
        image = FadeImage::Create("Fade", Platform::Color(0, 0, 0, 1));
        image->SetDuration(0.5f);  // 30 frames at the fixed step
        auto* fade = image->GetNode()->AddComponent<Fade>();
        fade->SetFadeImage(image);
        // The static Fade calls work through the registered instance, so without this the tests
        // would run as if there were no fade.
        Fade::SetInstance(image->GetNode(), fade);
    }

    // Steps the engine until the task ends and returns the number of frames, 0 if it was already
    // done. The cap of 1000 turns a task that never ends into a failed check instead of an endless
    // loop.
    template <class T>
    int FramesUntilDone(Platform::Task<T>& task) {
        int frames = 0;
        while (!task.IsCompleted() && frames < 1000) {
            engine.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(PlayerDataWithFadeTest, AQuickLoadWaitsForTheFadeOutAndTheScreenStaysCovered) {
    AddChild("いち");
    AddChild("に");
    auto account = UserData::Create(user);
    // Holds a function and not a task, so that loading starts inside the loop, after the screen
    // has been uncovered.
    struct Case {
        const char* what;
        std::function<Platform::Task<UserData::PlayerDataList>()> run;
    };
    for (const Case& c : {Case{"load", [&] { return Fades::LoadPlayersWithFadeAsync(account, owner); }},
                          Case{"get", [&] { return Fades::GetPlayersWithFadeAsync(account, owner); }}}) {
        SCOPED_TRACE(c.what);
        // The previous case leaves the screen covered, so each one begins by clearing it.
        image->CompleteFadeIn();
        auto task = c.run();
        EXPECT_TRUE(Fade::IsFadeOut()) << "the fade started";
        ASSERT_FALSE(task.IsCompleted()) << "the store answered at once, the fade did not";
        // Half a second at 60 steps per second is 30 frames, with one frame of leeway either way.
        EXPECT_NEAR(FramesUntilDone(task), 30, 1);
        ASSERT_EQ(task.Status(), Platform::TaskStatus::Succeeded);
        const auto players = task.GetResult();
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[0]->Name(), "いち");
        EXPECT_TRUE(Fade::IsFadeOut());
        for (int i = 0; i < 10; ++i) engine.Step();
        EXPECT_TRUE(Fade::IsFadeOut()) << "nothing fades back in";
    }
}

TEST_F(PlayerDataWithFadeTest, AFadeThatEndsFirstWaitsForTheLoad) {
    // The gate is still closed, so the load cannot finish however many frames pass.
    auto slow = std::make_shared<SlowUser>(IUser::PlayerList{AddChild("いち")});
    auto task = Fades::GetPlayersWithFadeAsync(UserData::Create(slow), owner);
    // 60 frames is twice the length of the fade, which is therefore over well before the gate
    // opens.
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_FALSE(Fade::IsPlaying()) << "the fade is done";
    EXPECT_FALSE(task.IsCompleted());
    slow->gate.TrySetResult();
    // With the fade done, opening the gate completes the task at once, without another step.
    ASSERT_EQ(task.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_EQ(task.GetResult().size(), 1u);
    // The get variant must go to GetPlayers and not to LoadPlayers; the failing test below checks
    // the load variant.
    EXPECT_EQ(slow->gets, 1);
    EXPECT_EQ(slow->loads, 0);
}

TEST_F(PlayerDataWithFadeTest, AFailedLoadFailsAfterTheFadeAndLeavesTheScreenCovered) {
    auto slow = std::make_shared<SlowUser>(IUser::PlayerList{});
    slow->fail = true;
    auto task = Fades::LoadPlayersWithFadeAsync(UserData::Create(slow), owner);
    // The load fails before the first frame, yet the error is held back until the fade has ended.
    slow->gate.TrySetResult();
    EXPECT_FALSE(task.IsCompleted()) << "the load failed, the fade is still running";
    FramesUntilDone(task);
    // The status is Faulted and not Canceled, and the store's own exception type reaches the
    // caller.
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Faulted);
    EXPECT_THROW(task.GetResult(), Platform::InvalidOperationException);
    EXPECT_TRUE(Fade::IsFadeOut());
    EXPECT_EQ(slow->loads, 1);
}

TEST_F(PlayerDataWithFadeTest, WithoutAFadeTheLoadAloneSetsThePace) {
    // Removed immediately, so no fade is left when the load begins and the task can finish without
    // a single step.
    Platform::DestroyImmediate(image->GetNode());
    AddChild("いち");
    auto task = Fades::LoadPlayersWithFadeAsync(UserData::Create(user), owner);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult().size(), 1u);
}

TEST_F(PlayerDataWithFadeTest, AMissingOwnerCancelsTheLoad) {
    // With no owner the load ends as canceled, but the fade has already begun and still runs to
    // its end.
    auto task = Fades::GetPlayersWithFadeAsync(UserData::Create(user), nullptr);
    FramesUntilDone(task);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
    EXPECT_TRUE(Fade::IsFadeOut()) << "the fade-out is not undone";
}

}  // namespace
