#pragma once
#include "Support/TempFolder.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Base/Scripts/UserData/Cloud/AccountMailTemplates.h"
#include "Base/Scripts/UserData/PlayTime/PlayTime.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Tasks/Task.h"

namespace UserDataTest {

// A fresh folder under the system temp directory, removed at the end.
class TempFolder : public TestSupport::TempFolder {
public:
    TempFolder() : TestSupport::TempFolder("userdata-test") {}
};

// The commit time the store gives server-time placeholders in these tests.
inline constexpr Platform::Cloud::Timestamp kServerTime{1'717'000'000, 0};

// The real local store in a temporary folder, with a fixed server clock.
struct LocalStore {
    TempFolder folder;
    std::shared_ptr<Platform::Cloud::LocalDocumentStore> store;
    Platform::Cloud::DocumentDatabase db;

    LocalStore() : store(Open(folder.Path())), db(store) {}

    static std::shared_ptr<Platform::Cloud::LocalDocumentStore> Open(const std::filesystem::path& dir) {
        Platform::Cloud::LocalDocumentStore::Settings s;
        s.dataFolder = dir;
        s.clock = [] { return kServerTime; };
        return Platform::Cloud::LocalDocumentStore::Open(s);
    }
};

// Account services for tests: the cheapest password hashing, done on the calling thread so no test
// waits on a worker.
inline Platform::Cloud::LocalAuthService::Settings FastAuthSettings(const std::filesystem::path& dir) {
    Platform::Cloud::LocalAuthService::Settings s;
    s.dataFolder = dir;
    s.mailTemplates = std::make_shared<MyProject::AccountMailTemplates>();
    s.hashCost = Platform::Cloud::PasswordHashCost::Minimum();
    s.hashOnWorker = false;
    return s;
}

// A store whose clock moves a second at each commit, so children made one after another have distinct
// creation times and keep their order. `second` must outlive the store.
inline std::shared_ptr<Platform::Cloud::LocalDocumentStore> OpenTickingStore(const std::filesystem::path& dir, int64_t& second) {
    Platform::Cloud::LocalDocumentStore::Settings s;
    s.dataFolder = dir;
    s.clock = [&second] { return Platform::Cloud::Timestamp{second++, 0}; };
    return Platform::Cloud::LocalDocumentStore::Open(s);
}

// A preferences store in its own temporary folder and a clock the test moves by hand; a new context over
// the same store stands for a new run of the app.
struct PlayTimeStore {
    TempFolder folder;
    Platform::Preferences preferences{folder.Path() / "preferences.db"};
    std::chrono::system_clock::time_point now{std::chrono::sys_days{std::chrono::year{2024} / 4 / 1} + std::chrono::hours{9}};
    std::shared_ptr<MyProject::PlayTimeContext> context = NewRun();

    std::shared_ptr<MyProject::PlayTimeContext> NewRun() {
        return std::make_shared<MyProject::PlayTimeContext>(preferences, [this] { return now; });
    }
    void Advance(std::chrono::duration<double> d) { now += std::chrono::duration_cast<std::chrono::system_clock::duration>(d); }
};

// One store for the tests that only need a player to exist.
inline std::shared_ptr<MyProject::PlayTimeContext> SharedPlayTimeContext() {
    static PlayTimeStore store;
    return store.context;
}

// Passes every call to the store it wraps; the test stores override only the calls they watch or fail.
class ForwardingStore : public Platform::Cloud::IDocumentStore {
public:
    explicit ForwardingStore(std::shared_ptr<Platform::Cloud::IDocumentStore> inner) : m_inner(std::move(inner)) {}

    Platform::Task<Platform::Cloud::DocumentSnapshot> GetDocument(Platform::Cloud::DocumentPath p, Platform::Cloud::ReadSource s) override {
        return m_inner->GetDocument(std::move(p), s);
    }
    Platform::Task<Platform::Cloud::QueryResult> RunQuery(Platform::Cloud::QuerySpec q, Platform::Cloud::ReadSource s) override {
        return m_inner->RunQuery(std::move(q), s);
    }
    Platform::Task<int64_t> RunCount(Platform::Cloud::QuerySpec q) override { return m_inner->RunCount(std::move(q)); }
    Platform::Task<void> Commit(std::vector<Platform::Cloud::Write> w, std::vector<Platform::Cloud::Precondition> p) override {
        return m_inner->Commit(std::move(w), std::move(p));
    }
    std::string CreateId() override { return m_inner->CreateId(); }
    void SetNetworkEnabled(bool enabled) override { m_inner->SetNetworkEnabled(enabled); }
    bool IsNetworkEnabled() const override { return m_inner->IsNetworkEnabled(); }

private:
    std::shared_ptr<Platform::Cloud::IDocumentStore> m_inner;
};

// The local store, failing its commits or reads on demand and counting commits.
class FlakyStore final : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    int commits = 0;
    bool failCommits = false;
    bool failReads = false;

    Platform::Task<Platform::Cloud::DocumentSnapshot> GetDocument(Platform::Cloud::DocumentPath p, Platform::Cloud::ReadSource s) override {
        if (failReads) throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::Internal, "read refused");
        return ForwardingStore::GetDocument(std::move(p), s);
    }
    Platform::Task<Platform::Cloud::QueryResult> RunQuery(Platform::Cloud::QuerySpec q, Platform::Cloud::ReadSource s) override {
        if (failReads) throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::Internal, "read refused");
        return ForwardingStore::RunQuery(std::move(q), s);
    }
    Platform::Task<void> Commit(std::vector<Platform::Cloud::Write> w, std::vector<Platform::Cloud::Precondition> p) override {
        if (failCommits) throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::ResourceExhausted, "disk full");
        ++commits;
        return ForwardingStore::Commit(std::move(w), std::move(p));
    }
};

// The local store completes its tasks before the call returns; anything else is a fault here.
template <class T>
T Done(Platform::Task<T>&& task) {
    if (!task.IsCompleted()) throw std::runtime_error("task did not complete at once");
    if constexpr (std::is_void_v<T>) task.GetResult();
    else return task.GetResult();
}

}  // namespace UserDataTest
