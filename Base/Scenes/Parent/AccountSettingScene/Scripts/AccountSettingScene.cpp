/*
 * Runs the parent's account page. The start keeps the Back callback of the entry record and gives
 * the shared account start sequence two steps, a status reload and the wiring. The wiring connects
 * the buttons to action components, to the mail sender or to scene changes, and ends by showing
 * the parts for a verified or an unverified address. The page shows the status that
 * UserDataManagerWrapper holds at that moment. The change scenes get a callback that builds this
 * page anew with its original Back.
 */
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/AccountSettingScene.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/AccountSceneStart.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/Action/DeleteAccountAction.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/Action/LogOutAction.h"
#include "Base/Scenes/Parent/MailAddressChangeScene/Scripts/SceneData/MailAddressChangeSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/PasswordChangeScene/Scripts/SceneData/PasswordChangeSceneData.h"
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include "Base/Scripts/System/SendMailVerification/SendMailVerification.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ActionExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AccountSettingScene, AccountSettingScene);

Platform::Task<void> AccountSettingScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    // Wire and the button callbacks use many of these without a check of their own, so a page with
    // a missing part must not get past this point.
    if (!m_backButton || !m_checkMailAddressIcon || !m_uncheckMailAddressIcon || !m_mailAddressText || !m_sendMailVerificationButton ||
        !m_changeMailAddressVerificationButton || !m_changeMailAddressNotVerificationButton || !m_changePasswordButton || !m_logoutButton ||
        !m_deleteAccountButton || !m_logOutAction || !m_deleteAccountAction || !m_closeDialogParent)
        throw Platform::NullReferenceException();
    Platform::Ref<AccountSettingScene> self(this);
    m_onBack = EntryData()->OnBack;
    AccountSceneStart::Steps steps;
    // The step has to return a task in either case: with the scene gone it gives a finished one,
    // so whoever awaits it can go on.
    steps.extra = [self] { return self ? self->ReloadIfOnlineAsync() : Platform::Tasks::CompletedTask(); };
    steps.wire = [self] {
        if (auto* scene = self.Get()) scene->Wire();
    };
    Platform::Task<void> start = AccountSceneStart::RunAsync(this, m_backButton.Get(), std::move(steps));
    co_await std::move(start);
}

// A verification made in the mail since the last visit shows now; offline the page shows what the
// service last knew.
Platform::Task<void> AccountSettingScene::ReloadIfOnlineAsync() {
    Platform::Ref<AccountSettingScene> self(this);
    Platform::Task<bool> online = InternetChecker::IsOnlineAsync(false);
    const bool isOnline = co_await std::move(online);
    // Being offline is no error here: the task ends normally and the start can continue with the
    // status already held.
    if (!self || !isOnline) co_return;
    Platform::Task<void> reload = UserDataManagerWrapper::ReloadStatus(this);
    co_await std::move(reload);
}

void AccountSettingScene::Wire() {
    Platform::Ref<AccountSettingScene> self(this);
    m_backButton->SetOnClick([self] {
        // An entry record without a Back, such as the one CreateAccountAction passes after a
        // registration, takes the fallback to the parent page.
        if (auto* scene = self.Get()) Sorvel::ActionExtensionMethods::CallOrDefault(scene->m_onBack, [] {
            SceneBaseLoader::LoadWithFade(std::make_shared<ParentalSceneData>());
        });
    });
    m_sendMailVerificationButton->SetOnClick([self] {
        if (auto* scene = self.Get()) SendMailVerification::Run(scene, scene->m_closeDialogParent.Get());
    });
    // One callback serves both mail buttons, since Setup shows just one of them at a time.
    auto changeMail = [self] {
        if (auto* scene = self.Get()) SceneBaseLoader::LoadWithFade(std::make_shared<MailAddressChangeSceneData>(scene->Reopen()));
    };
    m_changeMailAddressVerificationButton->SetOnClick(changeMail);
    m_changeMailAddressNotVerificationButton->SetOnClick(changeMail);
    m_changePasswordButton->SetOnClick([self] {
        if (auto* scene = self.Get()) SceneBaseLoader::LoadWithFade(std::make_shared<PasswordChangeSceneData>(scene->Reopen()));
    });
    m_logoutButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_logOutAction->Run();
    });
    m_deleteAccountButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_deleteAccountAction->Run();
    });
    Setup();
}

// The first parentheses build the callback, the second run it at once.
void AccountSettingScene::OnBack() { Reopen()(); }

// Holds the Back by value: the change scenes call it after this scene is gone.
std::function<void()> AccountSettingScene::Reopen() const {
    // If this page was opened with a Back to some scene X, the change scene returns to a new
    // settings page whose Back again leads to X. An empty Back is passed on empty and still ends
    // at the parent page.
    return [onBack = m_onBack] { SceneBaseLoader::LoadWithFade(std::make_shared<AccountSettingSceneData>(onBack)); };
}

void AccountSettingScene::Setup() {
    // Read once for the whole call, so the icons and buttons cannot contradict each other.
    const bool isVerified = UserDataManagerWrapper::IsMailVerified();
    if (auto* text = m_mailAddressText.Get()) text->Setup();
    // Generic because images and buttons are both passed in; a missing part is skipped instead of
    // throwing.
    auto show = [](auto& ref, bool isShown) {
        if (auto* part = ref.Get()) part->GetNode()->SetActive(isShown);
    };
    // With isVerified true, the check icon and the first change button are shown and the other
    // three parts hidden; with false it is the exact reverse.
    show(m_checkMailAddressIcon, isVerified);
    show(m_uncheckMailAddressIcon, !isVerified);
    show(m_sendMailVerificationButton, !isVerified);
    show(m_changeMailAddressVerificationButton, isVerified);
    show(m_changeMailAddressNotVerificationButton, !isVerified);
}

}  // namespace MyProject
