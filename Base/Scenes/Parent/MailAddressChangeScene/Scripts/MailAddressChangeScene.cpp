#include "Base/Scenes/Parent/MailAddressChangeScene/Scripts/MailAddressChangeScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ActionExtensionMethods.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/AccountSceneStart.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/SceneData/AccountSettingSceneData.h"
#include "Base/Scenes/Parent/MailAddressChangeScene/Scripts/Action/ChangeMailAddressAction.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MailAddressChangeScene, MailAddressChangeScene);

Platform::Task<void> MailAddressChangeScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    if (!m_backButton || !m_currentMailAddressText || !m_mailAddressInputField || !m_passwordInputField || !m_changeButton ||
        !m_changeMailAddressAction)
        throw Platform::NullReferenceException();
    Platform::Ref<MailAddressChangeScene> self(this);
    m_onBack = EntryData()->OnBack;
    AccountSceneStart::Steps steps;
    steps.wire = [self] {
        if (auto* scene = self.Get()) scene->Wire();
    };
    Platform::Task<void> start = AccountSceneStart::RunAsync(this, m_backButton.Get(), std::move(steps));
    co_await std::move(start);
}

void MailAddressChangeScene::Wire() {
    Platform::Ref<MailAddressChangeScene> self(this);
    m_backButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->Back();
    });
    m_changeButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        scene->m_changeMailAddressAction->Run(scene->m_mailAddressInputField->Text(), scene->m_passwordInputField->Text(), [self] {
            if (auto* s = self.Get()) s->Back();
        });
    });
    auto refresh = [self] {
        if (auto* scene = self.Get()) scene->Setup();
    };
    m_mailAddressInputField->SetOnChanged(refresh);
    m_passwordInputField->SetOnChanged(refresh);
    Setup();
}

void MailAddressChangeScene::Back() {
    Sorvel::ActionExtensionMethods::CallOrDefault(m_onBack, [] { SceneBaseLoader::LoadWithFade(std::make_shared<AccountSettingSceneData>()); });
}

void MailAddressChangeScene::Setup() {
    if (auto* current = m_currentMailAddressText.Get()) current->Setup();
    auto* button = m_changeButton.Get();
    auto* mail = m_mailAddressInputField.Get();
    auto* password = m_passwordInputField.Get();
    if (!button || !mail || !password) return;
    button->SetRaycastTargetWithGrayOut(mail->IsValid() && password->IsValid());
}

}  // namespace MyProject
