/*
 * Runs the page on which the password is changed. DoStart checks the references, keeps the way
 * back and gives Wire to the shared account start as a step. Wire connects the buttons and fields;
 * each edit runs Setup again, which decides whether the change button takes taps. A tap hands both
 * texts to the action, together with Back as its callback.
 */
#include "Base/Scenes/Parent/PasswordChangeScene/Scripts/PasswordChangeScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ActionExtensionMethods.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/AccountSceneStart.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/SceneData/AccountSettingSceneData.h"
#include "Base/Scenes/Parent/PasswordChangeScene/Scripts/Action/ChangePasswordAction.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PasswordChangeScene, PasswordChangeScene);

Platform::Task<void> PasswordChangeScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    // Wire uses these five without further tests, so a missing one has to stop the start here.
    if (!m_backButton || !m_currentPasswordInputField || !m_newPasswordInputField || !m_changeButton || !m_changePasswordAction)
        throw Platform::NullReferenceException();
    Platform::Ref<PasswordChangeScene> self(this);
    // Kept in a member because Back is called long after the start, by the button or by the
    // action.
    m_onBack = EntryData()->OnBack;
    AccountSceneStart::Steps steps;
    steps.wire = [self] {
        if (auto* scene = self.Get()) scene->Wire();
    };
    Platform::Task<void> start = AccountSceneStart::RunAsync(this, m_backButton.Get(), std::move(steps));
    co_await std::move(start);
}

void PasswordChangeScene::Wire() {
    Platform::Ref<PasswordChangeScene> self(this);
    m_backButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->Back();
    });
    m_changeButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        // The texts are read at the tap, not at wiring, so the action gets what is typed at that
        // moment.
        scene->m_changePasswordAction->Run(scene->m_currentPasswordInputField->Text(), scene->m_newPasswordInputField->Text(), [self] {
            if (auto* s = self.Get()) s->Back();
        });
    });
    // One handler serves both fields, since the button depends on the two together.
    auto refresh = [self] {
        if (auto* scene = self.Get()) scene->Setup();
    };
    m_currentPasswordInputField->SetOnChanged(refresh);
    m_newPasswordInputField->SetOnChanged(refresh);
    // Sets the button before the first edit; otherwise it would keep its template state until
    // someone types.
    Setup();
}

void PasswordChangeScene::Back() {
    // The default is a lambda, so the settings record is built only if that road is taken.
    Sorvel::ActionExtensionMethods::CallOrDefault(m_onBack, [] { SceneBaseLoader::LoadWithFade(std::make_shared<AccountSettingSceneData>()); });
}

void PasswordChangeScene::Setup() {
    auto* button = m_changeButton.Get();
    auto* current = m_currentPasswordInputField.Get();
    auto* next = m_newPasswordInputField.Get();
    if (!button || !current || !next) return;
    // One valid field is not enough: the button is greyed out until both are valid.
    button->SetRaycastTargetWithGrayOut(current->IsValid() && next->IsValid());
}

}  // namespace MyProject
