/*
 * Forwards account calls to the one UserDataManager and wraps the users and players it returns in
 * UserData and PlayerData. Initialize comes first: it sets a flag held by the engine, which
 * IsReady combines with the manager's own state. Signed-in users pass through GetUser, which also
 * updates the crash reporter's id, and the player list is loaded anew from that user whenever it
 * is needed. Play-time clocks live on PlayerData, so selecting, leaving, backgrounding and
 * returning each pair a manager call or a player load with StartPlay or EndPlay.
 */
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include <atomic>
#include <utility>
#include <vector>
#include "Base/Scripts/Generated/UserData/UserDataManagerExtensionMethods.h"
#include "Base/Scripts/System/Analytics/SetCrashReportUserId.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Base/Scripts/UserData/UserDataManager.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

using Platform::Component;
using Platform::Task;

namespace {

// Held by the engine rather than in a static, so another engine starts with the flag unset.
struct WrapperState final : Platform::EngineSystem {
    // Read by IsReady from any thread.
    std::atomic<bool> m_isInitialized{false};
};

// For Initialize alone, which may create the state; IsReady uses FindSystem instead.
std::atomic<bool>& IsInitializedFlag() { return Platform::Engine::Current().GetSystem<WrapperState>().m_isInitialized; }

UserDataManager* Manager() { return &UserDataManager::Get(); }

}  // namespace

// The type's name is the message: the error manager recognises the failure by it.
UserDataManagerWrapper::InitializeException::InitializeException() : Platform::Exception("UserDataManagerWrapper.InitializeException") {}

const std::string& UserDataManagerWrapper::UserId() { return Manager()->UserId(); }
std::string UserDataManagerWrapper::AppId() { return Manager()->AppId(); }
// The flag first, and only looked up: before Initialize another thread must not be the one that makes the
// engine's state or its manager.
bool UserDataManagerWrapper::IsReady() {
    auto* engine = Platform::Engine::CurrentOrNull();
    auto* state = engine ? engine->FindSystem<WrapperState>() : nullptr;
    // Both halves are needed: the flag is set before start-up has finished, so on its own it would
    // report ready too early.
    return state && state->m_isInitialized.load() && Manager()->IsReady();
}
// Reads a static of the type, so no manager instance is needed.
bool UserDataManagerWrapper::IsLocal() { return UserDataManager::IsLocal; }

Task<void> UserDataManagerWrapper::Initialize(const Component* owner, bool isLocal) {
    if (IsInitializedFlag().load()) co_return;
    // The instance exists before the flag is seen set, so IsReady on another thread never creates it.
    UserDataManager* instance = Manager();
    // Set before the wait, so a second call made meanwhile does not start the layer again.
    IsInitializedFlag() = true;
    Task<bool> initialize = UserDataManagerExtensionMethods::InitializeWithLog(instance, owner, isLocal);
    if (!co_await std::move(initialize)) throw InitializeException();
}

// Returns the wrapper's task itself instead of awaiting it, so the result or a failure reaches the
// caller unchanged. The other account calls that only forward to a WithLog function work the same
// way.
Task<bool> UserDataManagerWrapper::CreateAnonymousUser(const Component* owner) {
    return UserDataManagerExtensionMethods::CreateAnonymousUserWithLog(Manager(), owner);
}

bool UserDataManagerWrapper::LogOut() { return Manager()->LogOut(); }

std::shared_ptr<UserData> UserDataManagerWrapper::GetUser() {
    std::shared_ptr<IUser> user = Manager()->GetUser();
    // Must come before the move below, which leaves user empty. With nobody signed in, the empty
    // id replaces the previous one.
    SetCrashReportUserId::Set(user ? user->UserId() : std::string());
    return UserData::Create(std::move(user));
}

Task<std::shared_ptr<PlayerData>> UserDataManagerWrapper::GetCurrentPlayer(const Component* owner, bool forceSelect) {
    Task<std::shared_ptr<IPlayer>> current = UserDataManagerExtensionMethods::GetCurrentPlayerWithLog(Manager(), owner, forceSelect);
    std::shared_ptr<IPlayer> player = co_await std::move(current);
    co_return PlayerData::Create(std::move(player));
}

// For callers that have no component to bind to: the token takes the owner's place, and the rest
// matches the overload above.
Task<std::shared_ptr<PlayerData>> UserDataManagerWrapper::GetCurrentPlayer(bool forceSelect, Platform::CancellationToken cancellationToken) {
    Task<std::shared_ptr<IPlayer>> current =
        UserDataManagerExtensionMethods::GetCurrentPlayerWithLog(Manager(), forceSelect, std::move(cancellationToken));
    std::shared_ptr<IPlayer> player = co_await std::move(current);
    co_return PlayerData::Create(std::move(player));
}

Task<std::shared_ptr<PlayerData>> UserDataManagerWrapper::GetFirstPlayer(const Component* owner) {
    std::shared_ptr<UserData> user = GetUser();
    // Checked before any player is loaded, so a missing account and an account without players
    // fail with different exceptions.
    if (!user) throw Platform::NullReferenceException();
    Task<UserData::PlayerDataList> players = user->GetPlayersAsync(owner);
    UserData::PlayerDataList list = co_await std::move(players);
    if (list.empty()) throw Platform::InvalidOperationException("Sequence contains no elements");
    co_return list.front();
}

void UserDataManagerWrapper::SelectCurrentPlayer(const std::shared_ptr<PlayerData>& playerData, bool isPlayingWork) {
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    // The manager is given only the id, while the clock belongs to the PlayerData passed in. When
    // the manager answers false, the clock is not started.
    if (Manager()->SelectCurrentPlayer(playerData->PlayerId())) playerData->StartPlay(isPlayingWork);
}

void UserDataManagerWrapper::UnselectCurrentPlayer(const std::shared_ptr<UserData>& userData,
                                                   const std::shared_ptr<PlayerData>& currentPlayerData) {
    // userData serves only to show that there is an account; nothing is read from it. A null
    // currentPlayerData still lets the manager's selection be cleared.
    if (!userData) return;
    if (currentPlayerData) currentPlayerData->EndPlay();
    Manager()->UnselectCurrentPlayer();
}

Task<void> UserDataManagerWrapper::EnterBackground(const Component* owner) {
    std::shared_ptr<UserData> user = GetUser();
    if (!user) co_return;
    Task<UserData::PlayerDataList> players = user->GetPlayersAsync(owner);
    const UserData::PlayerDataList list = co_await std::move(players);
    // Goes through the whole list without asking which player is current, and skips empty entries.
    for (const auto& player : list)
        if (player) player->EndPlay();
}

Task<void> UserDataManagerWrapper::BackToForeground(const Component* owner, bool isPlayingWork) {
    // forceSelect stays false: with true, a first player that nobody selected could be returned
    // and have its clock started. With no current player, nothing happens.
    Task<std::shared_ptr<PlayerData>> current = GetCurrentPlayer(owner, false);
    std::shared_ptr<PlayerData> player = co_await std::move(current);
    if (player) player->StartPlay(isPlayingWork);
}

Task<void> UserDataManagerWrapper::ReloadStatus(const Component* owner) {
    return UserDataManagerExtensionMethods::ReloadStatusWithLog(Manager(), owner);
}

bool UserDataManagerWrapper::IsRegisteredMail() { return Manager()->IsRegisteredMail(); }
// A missing address becomes "", so callers test for an empty text.
std::string UserDataManagerWrapper::GetUserMailAddress() { return Manager()->GetUserMailAddress().value_or(std::string()); }
bool UserDataManagerWrapper::IsMailVerified() { return Manager()->IsMailVerified(); }

Task<bool> UserDataManagerWrapper::RegisterMailAndPassword(const Component* owner, std::string mail, std::string password) {
    return UserDataManagerExtensionMethods::RegisterMailAndPasswordWithLog(Manager(), owner, std::move(mail), std::move(password));
}

Task<bool> UserDataManagerWrapper::SendMailVerification(const Component* owner) {
    return UserDataManagerExtensionMethods::SendMailVerificationWithLog(Manager(), owner);
}

// The password comes before the new address, the reverse of RegisterMailAndPassword. Both are
// strings, so a swapped call still compiles.
Task<bool> UserDataManagerWrapper::ChangeMail(const Component* owner, std::string password, std::string newMail) {
    return UserDataManagerExtensionMethods::ChangeMailWithLog(Manager(), owner, std::move(password), std::move(newMail));
}

Task<bool> UserDataManagerWrapper::ChangePassword(const Component* owner, std::string password, std::string newPassword) {
    return UserDataManagerExtensionMethods::ChangePasswordWithLog(Manager(), owner, std::move(password), std::move(newPassword));
}

Task<ResetPasswordResultType> UserDataManagerWrapper::ResetPassword(const Component* owner, std::string mail) {
    return UserDataManagerExtensionMethods::ResetPasswordWithLog(Manager(), owner, std::move(mail));
}

Task<bool> UserDataManagerWrapper::DeleteAccount(const Component* owner, std::string password) {
    return UserDataManagerExtensionMethods::DeleteAccountWithLog(Manager(), owner, std::move(password));
}

Task<bool> UserDataManagerWrapper::SignInWithMailAndPassword(const Component* owner, std::string mail, std::string password) {
    return UserDataManagerExtensionMethods::SignInWithMailAndPasswordWithLog(Manager(), owner, std::move(mail), std::move(password));
}

// All or nothing at the check: with 2 free places and a count of 3 it returns false before the
// first addition.
Task<bool> UserDataManagerWrapper::AddDummyPlayersAsync(const Component* owner, int count, bool isUnlimited, bool isLeftHanded) {
    if (count < 1) co_return false;
    Task<int> emptyCount = GetEmptyPlayerCountAsync(owner);
    const int freePlaces = co_await std::move(emptyCount);
    if (freePlaces < count) co_return false;
    // Fetched only after the wait, since the account may have changed while the players were
    // loading.
    std::shared_ptr<UserData> user = GetUser();
    if (!user) throw Platform::NullReferenceException();
    for (int i = 0; i < count; ++i) {
        // Each addition is awaited before the next one starts, so they never overlap.
        Task<void> add = user->AddDummyPlayerAsync(owner, isUnlimited, isLeftHanded);
        co_await std::move(add);
    }
    co_return true;
}

// The free places are counted here and again inside AddDummyPlayersAsync, so the list is loaded
// twice. A full account gives a count of 0 and therefore false.
Task<bool> UserDataManagerWrapper::AddDummyPlayersMaxAsync(const Component* owner, bool isUnlimited, bool isLeftHanded) {
    Task<int> emptyCount = GetEmptyPlayerCountAsync(owner);
    const int count = co_await std::move(emptyCount);
    Task<bool> add = AddDummyPlayersAsync(owner, count, isUnlimited, isLeftHanded);
    co_return co_await std::move(add);
}

Task<int> UserDataManagerWrapper::GetEmptyPlayerCountAsync(const Component* owner) {
    std::shared_ptr<UserData> user = GetUser();
    if (!user) throw Platform::NullReferenceException();
    Task<UserData::PlayerDataList> players = user->GetPlayersAsync(owner);
    const UserData::PlayerDataList list = co_await std::move(players);
    // The size is cast before subtracting so that the result is signed. A list longer than the
    // maximum gives a negative number, which both callers turn into false.
    co_return MyProjectConst::MAX_PLAYER_COUNT - static_cast<int>(list.size());
}

std::string UserDataManagerWrapper::GetUserId() { return Manager()->GetUserId(); }

}  // namespace MyProject
