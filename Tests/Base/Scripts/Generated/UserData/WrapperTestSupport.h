#pragma once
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

// Watches the app's "Network" counter from the moment it is made; counts are relative to that moment.
class NetworkWatch {
public:
    NetworkWatch() : m_counter(MyProject::ReferenceCounters::Network()), m_start(m_counter.Count()) {
        for (auto* h : m_counter.List()) m_before.insert(h);
        m_id = m_counter.OnChange.Subscribe([this](Sorvel::ReferenceCounter& c) {
            m_events.push_back(c.Count() - m_start);
            if (onChange) onChange();
        });
    }
    ~NetworkWatch() { m_counter.OnChange.Unsubscribe(m_id); }
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;

    int Count() const { return m_counter.Count() - m_start; }
    // The count seen at each change event.
    const std::vector<int>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }
    // Names of the live handles taken since the watch began, oldest first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* h : m_counter.List())
            if (!m_before.count(h)) {
                EXPECT_EQ(h->Tag(), "Network");
                names.push_back(h->Name());
            }
        return names;
    }
    // The newest live handle's name, or "" when none was taken since the watch began.
    std::string Newest() const {
        auto names = Names();
        return names.empty() ? std::string() : names.back();
    }

    // Runs at every change event, after the count was recorded.
    std::function<void()> onChange;

private:
    Sorvel::ReferenceCounter& m_counter;
    int m_start;
    std::set<const void*> m_before;
    std::vector<int> m_events;
    uint64_t m_id = 0;
};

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
        Platform::Cloud::LocalAuthService::Settings auth;
        auth.dataFolder = folder.Path();
        auth.hashCost = Platform::Cloud::PasswordHashCost::Minimum();
        auth.hashOnWorker = false;
        s.auth = std::make_shared<Platform::Cloud::LocalAuthService>(auth);
        Platform::Cloud::LocalDocumentStore::Settings documents;
        documents.dataFolder = folder.Path();
        documents.clock = [this] { return Platform::Cloud::Timestamp{serverSecond++, 0}; };
        s.documents = Platform::Cloud::LocalDocumentStore::Open(documents);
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
