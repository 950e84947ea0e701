/*
 * Runs the page where a parent enters a mail address and a password twice. The start checks the
 * references, keeps the Back callback of the entry record and hands the wiring to the shared
 * account start sequence. A change in a field recomputes whether the create button takes taps, and
 * a tap goes on to the create action, which reads the fields itself. The callbacks look the scene
 * up through a Ref, so one that arrives after the scene is gone does nothing.
 */
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/AccountCreateScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ActionExtensionMethods.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/AccountSceneStart.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/Action/CreateAccountAction.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AccountCreateScene, AccountCreateScene);

Platform::Task<void> AccountCreateScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    // Wire and the create callback use these references unchecked, so a missing one has to stop
    // the start here.
    if (!m_backButton || !m_mailAddressInputField || !m_passwordInputField || !m_checkPasswordInputField || !m_createButton ||
        !m_createAccountAction)
        throw Platform::NullReferenceException();
    Platform::Ref<AccountCreateScene> self(this);
    m_onBack = EntryData()->OnBack;
    AccountSceneStart::Steps steps;
    steps.wire = [self] {
        if (auto* scene = self.Get()) scene->Wire();
    };
    Platform::Task<void> start = AccountSceneStart::RunAsync(this, m_backButton.Get(), std::move(steps));
    co_await std::move(start);
}

void AccountCreateScene::Wire() {
    Platform::Ref<AccountCreateScene> self(this);
    m_backButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->Back();
    });
    m_createButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_createAccountAction->Run();
    });
    auto refresh = [self] {
        if (auto* scene = self.Get()) scene->Setup();
    };
    m_mailAddressInputField->SetOnChanged(refresh);
    m_passwordInputField->SetOnChanged(refresh);
    m_checkPasswordInputField->SetOnChanged(refresh);
    // No field has reported a change yet, so this call sets the button's state for the initial
    // texts.
    Setup();
}

void AccountCreateScene::Back() {
    Sorvel::ActionExtensionMethods::CallOrDefault(m_onBack, [] { SceneBaseLoader::LoadWithFade(std::make_shared<ParentalSceneData>()); });
}

void AccountCreateScene::Setup() {
    auto* button = m_createButton.Get();
    auto* mail = m_mailAddressInputField.Get();
    auto* password = m_passwordInputField.Get();
    auto* check = m_checkPasswordInputField.Get();
    if (!button || !mail || !password || !check) return;
    // One failing field is enough: a valid mail and password with a repeat field that is still too
    // short give true && true && false, and the button is greyed out.
    button->SetRaycastTargetWithGrayOut(mail->IsValid() && password->IsValid() && check->IsValid());
}

}  // namespace MyProject
