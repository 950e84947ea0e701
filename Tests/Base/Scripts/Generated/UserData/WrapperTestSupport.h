#pragma once
#include "Base/Scripts/System/ReferenceCounters/NetworkWatch.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Base/Scripts/UserData/UserDataManager.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Task.h"

namespace WrapperTest {

using TestSupport::NetworkWatch;


struct Owner final : Platform::Component {};

// The kind of a finished task's failure, "ok" when it succeeded, "pending" while it runs.
template <class T>
std::string Outcome(Platform::Task<T>& task) {
    if (!task.IsCompleted()) return "pending";
    try {
        task.GetResult();
        return "ok";
    } catch (const Platform::OperationCanceledException&) {
        return "canceled";
    } catch (const Platform::NullReferenceException&) {
        return "null";
    } catch (const Platform::NotImplementedException&) {
        return "not implemented";
    } catch (const Platform::InvalidOperationException&) {
        return "invalid operation";
    } catch (const std::exception& e) {
        return std::string("failed: ") + e.what();
    }
}

// The real account layer over local services in a temporary folder.
struct RealAccount {
    UserDataTest::TempFolder folder;
    UserDataTest::PlayTimeStore playTime;
    int64_t serverSecond = 1'700'000'000;
    MyProject::CloudStoreManager store;
    MyProject::CloudManager cloud{[this] { return Services(); }, store, playTime.context};
    MyProject::UserDataManager manager{cloud, store};

    RealAccount() { cloud.SetAnonymousDeletionWord("sakujo"); }

    MyProject::CloudServices Services() {
        MyProject::CloudServices s;
        s.auth = std::make_shared<Platform::Cloud::LocalAuthService>(UserDataTest::FastAuthSettings(folder.Path()));
        s.documents = UserDataTest::OpenTickingStore(folder.Path(), serverSecond);
        return s;
    }

    // Started and signed in anonymously; the account, or nullptr when that failed.
    std::shared_ptr<MyProject::IUser> SignedIn() {
        if (!UserDataTest::Done(manager.Initialize(false)) || !UserDataTest::Done(manager.CreateAnonymousUser())) return nullptr;
        return manager.GetUser();
    }
    // Signed in with one child, "はな"; nullptr when that failed.
    std::shared_ptr<MyProject::IPlayer> SignedInWithChild() {
        auto user = SignedIn();
        if (!user) return nullptr;
        const std::string id = UserDataTest::Done(user->AddPlayer("はな", 0, 0, 0));
        return id.empty() ? nullptr : UserDataTest::Done(user->GetPlayer(id));
    }
};

}  // namespace WrapperTest
