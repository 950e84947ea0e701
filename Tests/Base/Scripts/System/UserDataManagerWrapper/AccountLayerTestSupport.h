#pragma once
#include "Base/Scripts/System/ReferenceCounters/NetworkWatch.h"
#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/Analytics/SetCrashReportUserId.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Base/Scripts/UserData/UserDataManager.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Platform/Cloud/IAuthService.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Core/Component.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"

namespace MyProject::FacadeTest {

// The account service, holding back its first state report while `hold` is set, so the account layer's
// start-up keeps waiting until Release.
class HeldAuth final : public Platform::Cloud::IAuthService {
public:
    using AuthUser = Platform::Cloud::AuthUser;
    HeldAuth(std::shared_ptr<Platform::Cloud::IAuthService> inner, bool hold) : m_inner(std::move(inner)), m_hold(hold) {}

    void Release() {
        m_hold = false;
        if (m_listener) m_listener(m_inner->CurrentUser());
    }

    std::string AppId() const override { return m_inner->AppId(); }
    std::optional<AuthUser> CurrentUser() const override { return m_inner->CurrentUser(); }
    uint64_t AddStateListener(StateListener listener) override {
        if (!m_hold) return m_inner->AddStateListener(std::move(listener));
        // Later changes reach the listener through Release's caller only; the tests here need the first.
        m_listener = std::move(listener);
        return 0;
    }
    void RemoveStateListener(uint64_t id) override {
        if (id != 0) m_inner->RemoveStateListener(id);
    }
    Platform::Task<AuthUser> SignInAnonymouslyAsync() override { return m_inner->SignInAnonymouslyAsync(); }
    Platform::Task<AuthUser> SignInWithEmailAndPasswordAsync(std::string e, std::string p) override {
        return m_inner->SignInWithEmailAndPasswordAsync(std::move(e), std::move(p));
    }
    void SignOut() override { m_inner->SignOut(); }
    Platform::Task<AuthUser> LinkEmailAndPasswordAsync(std::string e, std::string p) override {
        return m_inner->LinkEmailAndPasswordAsync(std::move(e), std::move(p));
    }
    Platform::Task<void> ReauthenticateAsync(std::string p) override { return m_inner->ReauthenticateAsync(std::move(p)); }
    Platform::Task<void> UpdateEmailAsync(std::string e) override { return m_inner->UpdateEmailAsync(std::move(e)); }
    Platform::Task<void> UpdatePasswordAsync(std::string p) override { return m_inner->UpdatePasswordAsync(std::move(p)); }
    Platform::Task<void> UpdateDisplayNameAsync(std::string n) override { return m_inner->UpdateDisplayNameAsync(std::move(n)); }
    Platform::Task<void> SendEmailVerificationAsync() override { return m_inner->SendEmailVerificationAsync(); }
    Platform::Task<void> ApplyEmailVerificationAsync(std::string t) override { return m_inner->ApplyEmailVerificationAsync(std::move(t)); }
    Platform::Task<void> SendPasswordResetEmailAsync(std::string e) override { return m_inner->SendPasswordResetEmailAsync(std::move(e)); }
    Platform::Task<void> ConfirmPasswordResetAsync(std::string t, std::string p) override {
        return m_inner->ConfirmPasswordResetAsync(std::move(t), std::move(p));
    }
    Platform::Task<AuthUser> ReloadAsync() override { return m_inner->ReloadAsync(); }
    Platform::Task<void> DeleteUserAsync() override { return m_inner->DeleteUserAsync(); }
    void SetNetworkEnabled(bool enabled) override { m_inner->SetNetworkEnabled(enabled); }

private:
    std::shared_ptr<Platform::Cloud::IAuthService> m_inner;
    bool m_hold;
    StateListener m_listener;
};

// The real account layer over local services in a temporary folder, installed in the running engine for
// the scope (make the engine first: a clean engine is what starts the facade and the child registry
// afresh, and the crash-report id with it).
class AccountLayer {
public:
    AccountLayer() {
        m_cloud.SetAnonymousDeletionWord("sakujo");
        UserDataManager::Set(m_manager);
    }
    // Over the stores another layer left in storeFolder, as the app finds them after a restart.
    explicit AccountLayer(std::filesystem::path storeFolder) : AccountLayer() { m_storeFolder = std::move(storeFolder); }
    const std::filesystem::path& StoreFolder() const { return m_storeFolder.empty() ? folder.Path() : m_storeFolder; }
    ~AccountLayer() {
        UserDataManager::Set(nullptr);
    }
    AccountLayer(const AccountLayer&) = delete;
    AccountLayer& operator=(const AccountLayer&) = delete;

    UserDataManager& Manager() { return *m_manager; }

    // Signs in a new anonymous account straight through the layer (not counted) and loads it.
    std::shared_ptr<IUser> SignIn() {
        if (!UserDataTest::Done(m_manager->Initialize(false))) throw std::runtime_error("the account layer did not start");
        if (!UserDataTest::Done(m_manager->CreateAnonymousUser())) throw std::runtime_error("no anonymous account");
        return m_manager->GetUser();
    }
    // A child with the given one-time limit and rest time (minutes); its id.
    std::string AddChild(const std::string& name, int32_t timeLimitOnce = 0, int32_t restTime = 5) {
        auto user = m_manager->GetUser();
        const std::string id = UserDataTest::Done(user->AddPlayer(name, 0, 0, 0));
        auto player = UserDataTest::Done(user->GetPlayer(id));
        player->Preference().TimeLimitOnce(timeLimitOnce);
        player->Preference().RestTime(restTime);
        return id;
    }
    std::shared_ptr<IPlayer> Child(const std::string& id) { return UserDataTest::Done(m_manager->GetUser()->GetPlayer(id)); }
    PlayTimeState StateOf(const std::string& id) { return Child(id)->ReadOnlyPlayTime().State(); }

    UserDataTest::TempFolder folder;
    UserDataTest::PlayTimeStore playTime;
    // Services() calls so far, and whether they fail or hold back the account service's first report.
    int starts = 0;
    bool available = true;
    bool holdAuth = false;
    std::shared_ptr<HeldAuth> auth;
    // The document store of the last start; its failCommits makes every save fail.
    std::shared_ptr<UserDataTest::FlakyStore> documents;

private:
    CloudServices Services() {
        ++starts;
        if (!available) throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::Internal, "unavailable");
        CloudServices s;
        auth = std::make_shared<HeldAuth>(std::make_shared<Platform::Cloud::LocalAuthService>(UserDataTest::FastAuthSettings(StoreFolder())), holdAuth);
        s.auth = auth;
        documents = std::make_shared<UserDataTest::FlakyStore>(UserDataTest::OpenTickingStore(StoreFolder(), m_serverSecond));
        s.documents = documents;
        return s;
    }

    // Each commit a second later, so children have distinct creation times and keep their order.
    int64_t m_serverSecond = 1'700'000'000;
    std::filesystem::path m_storeFolder;
    CloudStoreManager m_store;
    CloudManager m_cloud{[this] { return Services(); }, m_store, playTime.context};
    std::shared_ptr<UserDataManager> m_manager = std::make_shared<UserDataManager>(m_cloud, m_store);
};

// The component that asks in these tests.
class Owner final : public Platform::Component {};

using TestSupport::NetworkWatch;


}  // namespace MyProject::FacadeTest
