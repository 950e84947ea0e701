/*
 * Keeps the signed-in account and the chosen child in front of an authentication provider and a
 * data provider. Both provider pointers stay null until Initialize succeeds; until then the plain
 * queries answer empty or false, and operations that go through Auth() throw. The account is
 * loaded on demand and kept in m_user, while the child is kept as an id only and looked up at each
 * GetCurrentPlayer. A successful sign-in, log-out or account deletion clears both, so the next
 * GetUser asks the providers afresh.
 */
#include "Base/Scripts/UserData/UserDataManager.h"

#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Base/Scripts/UserData/Interface/IUserDataProvider.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StopwatchScope.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

using Platform::Task;

namespace {

// Ties the manager to one engine rather than to the process. The pointer is null until Get or Set
// fills it, and again after Set(nullptr).
struct ManagerSlot final : Platform::EngineSystem {
    std::shared_ptr<UserDataManager> manager;
};

const std::string kEmpty;

}  // namespace

UserDataManager& UserDataManager::Get() {
    Platform::Engine& engine = Platform::Engine::Current();
    // Finding a slot is not enough: Set(nullptr) leaves one without a manager, and a new manager
    // is then made below.
    if (auto* slot = engine.FindSystem<ManagerSlot>(); slot && slot->manager) return *slot->manager;
    // The services it stands on first: systems go in the reverse order they came, so they outlive it.
    CloudStoreManager& store = CloudStoreManager::Get();
    CloudManager& cloud = CloudManager::Get();
    auto& manager = engine.GetSystem<ManagerSlot>().manager;
    manager = std::make_shared<UserDataManager>(cloud, store);
    return *manager;
}

// Get hands out plain references, so one obtained earlier stays valid only while something still
// shares the old manager.
void UserDataManager::Set(std::shared_ptr<UserDataManager> manager) {
    Platform::Engine::Current().GetSystem<ManagerSlot>().manager = std::move(manager);
}

IAuthProvider& UserDataManager::Auth() const {
    if (!m_authProvider) throw Platform::InvalidOperationException("The account layer has not been initialised.");
    return *m_authProvider;
}

// The id of the loaded account, whereas GetUserId asks the provider: after a sign-in this one is
// empty until the account is loaded again.
const std::string& UserDataManager::UserId() const { return m_user ? m_user->UserId() : kEmpty; }
std::string UserDataManager::AppId() const { return m_authProvider ? m_authProvider->AppId() : std::string(); }
bool UserDataManager::IsReady() const { return m_authProvider && m_authProvider->IsReady(); }
std::string UserDataManager::GetUserId() const { return m_authProvider ? m_authProvider->UserId().value_or("") : std::string(); }
bool UserDataManager::IsRegisteredMail() const { return m_authProvider && m_authProvider->IsRegisteredMail(); }
std::optional<std::string> UserDataManager::GetUserMailAddress() const { return m_authProvider ? m_authProvider->UserMailAddress() : std::nullopt; }
bool UserDataManager::IsMailVerified() const { return m_authProvider && m_authProvider->IsMailVerified(); }

Task<bool> UserDataManager::Initialize(bool) {
    if (m_initialized) co_return true;
    // Set before the first suspension, so a second call made while the cloud is still starting
    // does not start it again.
    m_initialized = true;
    // Named before the await (Platform/Tasks/README.md, compiler workarounds).
    Task<bool> start = m_cloud.Initialize();
    if (!co_await std::move(start)) co_return false;
    m_authProvider = &m_cloud;
    m_userDataProvider = &m_store;
    co_return true;
}

std::shared_ptr<IUser> UserDataManager::LoadUser() {
    auto stopwatch = Sorvel::StopwatchScope::StartNew("UserDataManager.LoadUser");
    if (!m_authProvider || !m_userDataProvider) return nullptr;
    const std::optional<std::string> userId = m_authProvider->UserId();
    if (!userId) return nullptr;
    m_user = m_userDataProvider->InitializeUser(*userId);
    return m_user;
}

std::shared_ptr<IUser> UserDataManager::GetUser() {
    auto stopwatch = Sorvel::StopwatchScope::StartNew("UserDataManager.GetUser");
    return m_user ? m_user : LoadUser();
}

Task<std::shared_ptr<IPlayer>> UserDataManager::GetCurrentPlayer(bool forceSelect) {
    auto stopwatch = Sorvel::StopwatchScope::StartNew("UserDataManager.GetCurrentPlayer");
    // The local share keeps the account alive across the awaits below, even if a log-out clears
    // m_user meanwhile.
    std::shared_ptr<IUser> user = m_user ? m_user : LoadUser();
    if (!user) co_return nullptr;
    const std::optional<std::string> currentId = m_currentPlayerId;
    auto first = [](const IUser::PlayerList& players) {
        if (players.empty()) throw Platform::InvalidOperationException("Sequence contains no elements");
        return players.front();
    };
    if (!currentId) {
        if (!forceSelect) co_return nullptr;
        co_return first(co_await user->GetPlayers());
    }
    std::shared_ptr<IPlayer> player = co_await user->GetPlayer(*currentId);
    if (player || !forceSelect) co_return player;
    // A sign-in or log-out while waiting leaves no account to fall back on.
    if (!m_user) co_return nullptr;
    co_return first(co_await m_user->GetPlayers());
}

// Needs a loaded account; being signed in is not enough. The id is not checked against the
// account's children here, so an unknown one shows only in GetCurrentPlayer.
bool UserDataManager::SelectCurrentPlayer(std::string playerId) {
    if (!m_user) return false;
    m_currentPlayerId = std::move(playerId);
    return true;
}

// Not a coroutine: an exception from Auth() reaches the caller at the call itself, before there is
// a task to await.
Task<bool> UserDataManager::CreateAnonymousUser() { return Auth().CreateAnonymousUser(); }
Task<void> UserDataManager::ReloadStatus() { return Auth().ReloadStatus(); }
Task<bool> UserDataManager::RegisterMailAndPassword(std::string mail, std::string password) {
    return Auth().RegisterMailAndPassword(std::move(mail), std::move(password));
}

Task<bool> UserDataManager::SignInWithMailAndPassword(std::string mail, std::string password) {
    const bool signedIn = co_await Auth().SignInWithMailAndPassword(std::move(mail), std::move(password));
    // A failed attempt leaves the loaded account and the current child as they were.
    if (signedIn) {
        m_user.reset();
        m_currentPlayerId.reset();
    }
    co_return signedIn;
}

Task<bool> UserDataManager::SendMailVerification() { return Auth().SendMailVerification(); }
Task<bool> UserDataManager::ChangeMail(std::string password, std::string newMail) { return Auth().ChangeMail(std::move(password), std::move(newMail)); }
Task<bool> UserDataManager::ChangePassword(std::string password, std::string newPassword) {
    return Auth().ChangePassword(std::move(password), std::move(newPassword));
}
Task<ResetPasswordResultType> UserDataManager::ResetPassword(std::string mail) { return Auth().ResetPassword(std::move(mail)); }

bool UserDataManager::LogOut() {
    if (!Auth().LogOut()) return false;
    m_user.reset();
    m_currentPlayerId.reset();
    return true;
}

Task<bool> UserDataManager::DeleteAccount(std::string password) {
    const bool deleted = co_await Auth().DeleteAccount(std::move(password));
    if (deleted) {
        m_user.reset();
        m_currentPlayerId.reset();
    }
    co_return deleted;
}

}  // namespace MyProject
