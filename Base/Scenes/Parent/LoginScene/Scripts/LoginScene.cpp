#include "Base/Scenes/Parent/LoginScene/Scripts/LoginScene.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/AccountSceneStart.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/LoginAction.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/ResetPasswordAction.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LoginScene, LoginScene);

Platform::Task<void> LoginScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    if (!m_backButton || !m_mailAddressInputField || !m_passwordInputField || !m_helpPasswordButton || !m_loginButton || !m_loginAction ||
        !m_resetPasswordAction)
        throw Platform::NullReferenceException();
    Platform::Ref<LoginScene> self(this);
    AccountSceneStart::Steps steps;
    steps.createDummyPlayer = false;
    steps.wire = [self] {
        if (auto* scene = self.Get()) scene->Wire();
    };
    Platform::Task<void> start = AccountSceneStart::RunAsync(this, m_backButton.Get(), std::move(steps));
    co_await std::move(start);
}

void LoginScene::Wire() {
    Platform::Ref<LoginScene> self(this);
    m_backButton->SetOnClick([] {
        [](Platform::Task<> fadeOut) -> Platform::Task<void> {
            co_await std::move(fadeOut);
            SceneBaseLoader::Load(std::make_shared<TitleSceneData>());
        }(Fade::FadeOutAsync())
                                       .Forget();
    });
    m_helpPasswordButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_resetPasswordAction->Run();
    });
    m_loginButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_loginAction->Run(scene->m_mailAddressInputField->Text(), scene->m_passwordInputField->Text());
    });
    auto refresh = [self] {
        if (auto* scene = self.Get()) scene->Setup();
    };
    m_mailAddressInputField->SetOnChanged(refresh);
    m_passwordInputField->SetOnChanged(refresh);
    Setup();
}

void LoginScene::Setup() {
    auto* button = m_loginButton.Get();
    auto* mail = m_mailAddressInputField.Get();
    auto* password = m_passwordInputField.Get();
    if (!button || !mail || !password) return;
    const bool isValid = mail->IsValid() && password->IsValid();
    button->SetRaycastTargetWithGrayOut(isValid);
}

}  // namespace MyProject
