#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Base/Scripts/Generated/UserData/UserDataManagerExtensionMethods.h"
#include "Base/Scripts/Generated/UserData/WrapperTestSupport.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Tasks/CancellationToken.h"

using namespace MyProject;
using E = MyProject::UserDataManagerExtensionMethods;
using UserDataTest::Done;
using WrapperTest::NetworkWatch;
using WrapperTest::Outcome;

namespace {

constexpr const char* kMail = "parent@example.com";
constexpr const char* kPassword = "correct horse 1";

class UserDataManagerExtensionMethodsTest : public ::testing::Test {
protected:
    UserDataManagerExtensionMethodsTest() {
        // Every call reports the handle it took, so a wrapper wired to another member shows.
        watch.onChange = [this] {
            if (watch.Count() > 0) taken.push_back(watch.Newest());
        };
    }
    void SetUp() override { Platform::Log::SetEcho(false); }
    void TearDown() override { Platform::Log::SetEcho(true); }

    // The handles taken since the last look, and whether the counter is back where it started.
    std::vector<std::string> Taken() {
        EXPECT_EQ(watch.Count(), 0);
        return std::exchange(taken, {});
    }

    Platform::Engine engine;
    NetworkWatch watch;
    std::vector<std::string> taken;
    WrapperTest::RealAccount account;
    UserDataManager* manager = &account.manager;
    Platform::Node* ownerNode = Platform::Node::Create("owner");
    WrapperTest::Owner* owner = ownerNode->AddComponent<WrapperTest::Owner>();
};

using Names = std::vector<std::string>;

TEST_F(UserDataManagerExtensionMethodsTest, TheAccountLifeRunsThroughTheWrappersEachUnderItsOwnName) {
    EXPECT_TRUE(E::InitializeWithLog(manager, owner, false).GetResult());
    EXPECT_EQ(Taken(), Names{"Initialize"});
    EXPECT_TRUE(manager->IsReady());

    EXPECT_TRUE(E::CreateAnonymousUserWithLog(manager, owner).GetResult());
    EXPECT_EQ(Taken(), Names{"CreateAnonymousUser"});
    auto user = manager->GetUser();
    ASSERT_NE(user, nullptr);
    const std::string child = Done(user->AddPlayer("はな", 0, 0, 0));

    EXPECT_EQ(E::GetCurrentPlayerWithLog(manager).GetResult(), nullptr) << "not forced by default";
    EXPECT_EQ(E::GetCurrentPlayerWithLog(manager, owner).GetResult(), nullptr) << "not forced by default";
    auto forced = E::GetCurrentPlayerWithLog(manager, owner, true).GetResult();
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->PlayerId(), child);
    EXPECT_EQ(Taken(), (Names{"GetCurrentPlayer", "GetCurrentPlayer", "GetCurrentPlayer"}));

    EXPECT_TRUE(E::RegisterMailAndPasswordWithLog(manager, owner, kMail, kPassword).GetResult());
    EXPECT_EQ(Taken(), Names{"RegisterMailAndPassword"});
    EXPECT_EQ(manager->GetUserMailAddress(), kMail);

    EXPECT_TRUE(E::SendMailVerificationWithLog(manager, owner).GetResult());
    EXPECT_EQ(Taken(), Names{"SendMailVerification"});

    watch.ClearEvents();
    E::ReloadStatusWithLog(manager, owner).GetResult();
    EXPECT_EQ(Taken(), Names{"ReloadStatus"});
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0})) << "a call without result counts like the others";

    EXPECT_FALSE(E::ChangeMailWithLog(manager, owner, "wrong password", "other@example.com").GetResult());
    EXPECT_TRUE(E::ChangeMailWithLog(manager, owner, kPassword, "new@example.com").GetResult());
    EXPECT_EQ(Taken(), (Names{"ChangeMail", "ChangeMail"}));
    EXPECT_EQ(manager->GetUserMailAddress(), "new@example.com");

    EXPECT_TRUE(E::ChangePasswordWithLog(manager, owner, kPassword, "new password 2").GetResult());
    EXPECT_EQ(Taken(), Names{"ChangePassword"});

    ASSERT_TRUE(manager->LogOut());
    EXPECT_FALSE(E::SignInWithMailAndPasswordWithLog(manager, owner, "new@example.com", kPassword).GetResult()) << "old password";
    EXPECT_TRUE(E::SignInWithMailAndPasswordWithLog(manager, owner, "new@example.com", "new password 2").GetResult());
    EXPECT_EQ(Taken(), (Names{"SignInWithMailAndPassword", "SignInWithMailAndPassword"}));

    EXPECT_EQ(E::ResetPasswordWithLog(manager, owner, "new@example.com").GetResult(), ResetPasswordResultType::SUCCESS);
    EXPECT_EQ(Taken(), Names{"ResetPassword"});

    EXPECT_TRUE(E::DeleteAccountWithLog(manager, owner, "new password 2").GetResult());
    EXPECT_EQ(Taken(), Names{"DeleteAccount"});
    EXPECT_EQ(manager->GetUser(), nullptr);
}

TEST_F(UserDataManagerExtensionMethodsTest, TheMailChangesWhenTheOwnerGoesWhileTheCallRuns) {
    ASSERT_TRUE(Done(manager->Initialize(false)));
    ASSERT_TRUE(Done(manager->CreateAnonymousUser()));
    ASSERT_TRUE(Done(manager->RegisterMailAndPassword(kMail, kPassword)));

    // The owner goes once the call has taken its handle, after the owner check and before the change.
    watch.onChange = [this] {
        if (watch.Count() == 1) Platform::DestroyImmediate(ownerNode);
    };
    watch.ClearEvents();
    auto task = E::ChangeMailWithLog(manager, owner, kPassword, "new@example.com");
    watch.onChange = nullptr;
    EXPECT_EQ(Outcome(task), "canceled");
    EXPECT_EQ(manager->GetUserMailAddress(), "new@example.com") << "the change stands";
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
}

TEST_F(UserDataManagerExtensionMethodsTest, AnOwnerAlreadyGoneLeavesTheLayerUntouched) {
    Platform::DestroyImmediate(ownerNode);
    auto task = E::InitializeWithLog(manager, owner, false);
    EXPECT_EQ(Outcome(task), "canceled");
    EXPECT_FALSE(manager->IsReady()) << "Initialize was never called";
    EXPECT_TRUE(watch.Events().empty());
}

TEST_F(UserDataManagerExtensionMethodsTest, AFiredTokenStillCreatesTheAccount) {
    ASSERT_TRUE(Done(manager->Initialize(false)));
    auto task = E::CreateAnonymousUserWithLog(manager, Platform::CancellationToken::Canceled());
    EXPECT_EQ(Outcome(task), "canceled");
    EXPECT_NE(manager->GetUser(), nullptr);
    EXPECT_EQ(Taken(), Names{"CreateAnonymousUser"});
}

TEST_F(UserDataManagerExtensionMethodsTest, FailuresPassThroughUnchanged) {
    auto early = E::CreateAnonymousUserWithLog(manager, owner);
    EXPECT_EQ(Outcome(early), "invalid operation") << "before Initialize";

    ASSERT_TRUE(Done(manager->Initialize(false)));
    ASSERT_TRUE(Done(manager->CreateAnonymousUser()));
    auto forced = E::GetCurrentPlayerWithLog(manager, owner, true);
    EXPECT_EQ(Outcome(forced), "invalid operation") << "no child to take";
    EXPECT_EQ(Taken(), (Names{"CreateAnonymousUser", "GetCurrentPlayer"}));
}

TEST_F(UserDataManagerExtensionMethodsTest, ANullManagerFailsAfterTheHandleWasTaken) {
    auto task = E::ChangeMailWithLog(nullptr, owner, kPassword, "new@example.com");
    EXPECT_EQ(Outcome(task), "null");
    EXPECT_EQ(Taken(), Names{"ChangeMail"});
}

}  // namespace
