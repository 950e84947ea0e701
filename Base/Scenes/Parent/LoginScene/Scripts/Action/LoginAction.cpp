#include "Base/Scenes/Parent/LoginScene/Scripts/Action/LoginAction.h"
#include <memory>
#include <utility>
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LoginAction, LoginAction);

void LoginAction::Run(std::string mailAddress, std::string password) {
    if (!TryBegin()) return;
    RunAsync(std::move(mailAddress), std::move(password)).Forget();
}

Platform::Task<void> LoginAction::RunAsync(std::string mailAddress, std::string password) {
    RunningScope running = Running();
    Platform::Ref<LoginAction> self(this);
    Platform::Task<bool> signIn = UserDataManagerWrapper::SignInWithMailAndPassword(this, std::move(mailAddress), std::move(password));
    const bool isSignedIn = co_await std::move(signIn);
    if (!self) co_return;
    if (!isSignedIn) {
        Platform::Task<void> failure = ShowFailureAsync(TextIds::LOGIN_FAILURE_LOGIN());
        co_await std::move(failure);
        co_return;
    }
    AnalyticsHelperWrapper::LogEventWithLog("login");
    Platform::Task<void> reload = UserDataManagerWrapper::ReloadStatus(this);
    co_await std::move(reload);
    if (!self) co_return;
    Platform::Task<void> success = ShowSuccessBeforeLeavingAsync(TextIds::LOGIN_SUCCESS_LOGIN());
    co_await std::move(success);
    Platform::Task<void> load = SceneBaseLoader::LoadWithFadeAsync(std::make_shared<TitleSceneData>());
    co_await std::move(load);
}

}  // namespace MyProject
