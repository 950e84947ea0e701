#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManagerException.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/Scene/SceneCover.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace MyProject {

namespace {

// The log hook may run on any thread: the flag is atomic, the last reported text is locked.
std::atomic<bool> g_isError{false};
std::mutex g_latestMutex;
std::optional<std::string> g_latestCondition;

std::optional<uint64_t> g_logSubscription;

bool ContainsAny(std::string_view text, const std::vector<std::string_view>& entries) {
    for (std::string_view entry : entries) {
        if (text.find(entry) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

const std::vector<std::string_view>& ErrorHandlingManager::IGNORE_ERRORS() {
    // Engine messages about conditions our engine layer never reports are left out; the rest are
    // matched as the platform services write them.
    static const std::vector<std::string_view> list = {
        "Failed to ad separator",
        "fetching failure: http code 408",
        "fetching failure: http code",
        "CloudException: The client had an error while calling the backend!",
        "CloudException: Cloud Installations failed to get installation auth token for fetch.",
        "CloudException: インターネット接続がオフラインのようです。",
        "CloudException: Failed to get installations token.",
        "Curl error 65",
        "necessary data rewind wasn't possible",
        "Curl error 56",
        "Curl error 28",
        "SSL connection timeout",
        "Curl error",
        "EGL_BAD_NATIVE_WINDOW",
        "Screen position out of view frustum",
        "Vulkan - Out of memory!",
        "EGL_BAD_ALLOC",
        "EGL_BAD_MATCH",
        "[EGL]",
        "Out of free touches",
        "Selection is out of range",
        "fetching failure: http code 400",
        "ArgumentOutOfRangeException - Selection is out of range. Parameter name: selection",
        "Selection is out of range. Parameter name: selection",
        "Failed to register for remote notifications.",
    };
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::NETWORK_ERRORS() {
    static const std::vector<std::string_view> list = {
        "CloudStoreException: Failed to get document because the client is offline.",
        "CloudStoreException: Failed to get document from cache.",
        "Software caused connection abort",
        "CloudException: An internal error has occurred.",
        "An internal error has occurred",
        "Network error (such as timeout, interrupted connection or unreachable host) has occurred.",
        "CloudStoreException: Failed to get documents from server.",
        "CloudStoreException: Failed to get document from server",
        ErrorSignal::PersistenceDisable,
        ErrorSignal::FailedToGetDocumentsFromServer,
        ErrorSignal::NetworkErrorHasOccurred,
    };
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::DELETED_ACCOUNT_ERRORS() {
    static const std::vector<std::string_view> list = {
        "CloudException: There is no user record corresponding to this identifier. The user may have been deleted.",
    };
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::COMMON_ACCOUNT_ERRORS() {
    static const std::vector<std::string_view> list = {
        "CloudException: The user's credential is no longer valid. The user must sign in again.",
        "CloudStoreException: Missing or insufficient permissions.",
        "CloudStoreException : PERMISSION_DENIED: Missing or insufficient permissions",
        Platform::Cloud::ClientText::PermissionDeniedCode,
        Platform::Cloud::ClientText::PermissionDenied,
        ErrorSignal::MissingOrInsufficientPermissions,
    };
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::LOAD_PLAYERS_ERRORS() {
    static const std::vector<std::string_view> list = {"LoadPlayersException"};
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::LOAD_ASSET_PACK_ERRORS() {
    static const std::vector<std::string_view> list = {"Failed to retrieve asset pack: Asset Pack Download Error"};
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::CHECK_DEPENDENCIES_ERRORS() {
    static const std::vector<std::string_view> list = {"Don't call Cloud functions before CheckDependencies has finished"};
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::INITIALIZE_ERRORS() {
    static const std::vector<std::string_view> list = {"InitializeException"};
    return list;
}

const std::vector<std::string_view>& ErrorHandlingManager::OUT_OF_SPACE_ERRORS() {
    static const std::vector<std::string_view> list = {
        "embedded Java class loading will fail.",
        "It is likely the device is out of space for application data storage, free some space and try again.",
        "Disk full. Path ",
    };
    return list;
}

void ErrorHandlingManager::Initialize() {
    Sorvel::MessageBroker::Remove<ErrorSignal>(&OnErrorSignal);
    Sorvel::MessageBroker::Add<ErrorSignal>(&OnErrorSignal);
    if (g_logSubscription) Platform::Log::Unsubscribe(*g_logSubscription);
    g_logSubscription = Platform::Log::Subscribe(&OnLogMessageReceivedThreaded);
}

void ErrorHandlingManager::Shutdown() {
    Sorvel::MessageBroker::Remove<ErrorSignal>(&OnErrorSignal);
    if (g_logSubscription) Platform::Log::Unsubscribe(*g_logSubscription);
    g_logSubscription.reset();
    g_isError = false;
    std::lock_guard lock(g_latestMutex);
    g_latestCondition.reset();
}

bool ErrorHandlingManager::IsError() { return g_isError.load(); }

Platform::EngineLocal<std::function<void(const std::string&)>> ErrorHandlingManager::OnNoDialog;

void ErrorHandlingManager::OnLogMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace,
                                                        Platform::LogType type) {
    if (type == Platform::LogType::Warning || type == Platform::LogType::Log) return;
    if (g_isError.load()) return;
    if (ContainsAny(condition, IGNORE_ERRORS())) return;
    if (stackTrace.find("ActivateInputFieldInternal") != std::string::npos) return;
    if (type == Platform::LogType::Error && UserDataManagerWrapper::IsReady()) {
        bool report = false;
        {
            std::lock_guard lock(g_latestMutex);
            if (g_latestCondition != condition) {
                g_latestCondition = condition;
                report = true;
            }
        }
        if (report) Platform::CrashReporter::Get().RecordException(ErrorHandlingManagerException(condition, stackTrace).what());
    }
    Open(condition);
}

void ErrorHandlingManager::OnErrorSignal(const ErrorSignal& signal) { Open(signal.Message()); }

void ErrorHandlingManager::Open(const std::string& condition) {
    if (g_isError.exchange(true)) return;
    auto* scheduler = Platform::TaskScheduler::CurrentOrNull();
    if (scheduler == nullptr) {
        g_isError = false;
        return;
    }
    // The dialog and the scene loader are main-thread services.
    if (scheduler->IsMainThread()) {
        RunDialogFlow(condition).Forget();
    } else {
        scheduler->Post([condition] { RunDialogFlow(condition).Forget(); });
    }
}

Platform::Task<void> ErrorHandlingManager::RunDialogFlow(std::string condition) {
    if (GlobalErrorDialog::Instance() == nullptr) {
        // Nothing could show it: the app would run on behind a blank or frozen screen.
        if (OnNoDialog.Get()) {
            OnNoDialog.Get()(condition);
            co_return;
        }
    } else {
        // The dialog says what happened in the child's words; the log keeps which failure and which file.
        Platform::Log::Info("The error dialog shows: " + condition);
    }
    const ErrorData data = GetErrorData(GetErrorType(condition));
    // A screen that fails before its fade-in leaves the cover up, and the cover is drawn over every dialog
    // and takes every tap: uncovered, the dialog is seen and answered instead of a black screen for good.
    Fade::CompleteFadeIn();
    WhiteFade::CompleteFadeIn();
    try {
        if (data.IsQuitApplication()) {
            co_await GlobalErrorDialog::OpenWithoutCloseAsync(data.Message());
            Sorvel::QuitApplication::Quit("the error dialog ends the app: " + condition);
        } else {
            const bool shown = co_await GlobalErrorDialog::OpenAsync(data.Message());
            if (shown) co_await LoadTitleSceneAsync();
        }
    } catch (...) {
        // A failed flow must not leave the manager shut for the rest of the run. The failure is
        // reported but not logged, since a logged error would come straight back here.
        try {
            throw;
        } catch (const std::exception& e) {
            Platform::CrashReporter::Get().RecordException(std::string("Error dialog flow failed: ") + e.what());
        } catch (...) {
            Platform::CrashReporter::Get().RecordException("Error dialog flow failed.");
        }
    }
    g_isError = false;
}

Platform::Task<void> ErrorHandlingManager::LoadTitleSceneAsync() {
    // What the failed screen left going ends here, or it would stand over the title or take its taps: a
    // load it asked for, a card it kept over the next scene, the tap blocks of its unfinished tasks.
    SceneBaseLoader::CancelLoads();
    SceneCover::DropAll();
    TapBlocker::Clear(true);
    // The default record is a plain return: the title does not run the start-up again. Without a title
    // scene the loader logs it and does not fade, so the screen is not left black.
    return SceneBaseLoader::LoadWithFadeAsync(std::make_shared<TitleSceneData>());
}

ErrorType ErrorHandlingManager::GetErrorType(std::string_view condition) {
    const std::pair<ErrorType, const std::vector<std::string_view>&> kinds[] = {
        {ErrorType::NETWORK, NETWORK_ERRORS()},
        {ErrorType::DELETED_ACCOUNT, DELETED_ACCOUNT_ERRORS()},
        {ErrorType::COMMON_ACCOUNT, COMMON_ACCOUNT_ERRORS()},
        {ErrorType::LOAD_PLAYERS, LOAD_PLAYERS_ERRORS()},
        {ErrorType::LOAD_ASSET_PACK, LOAD_ASSET_PACK_ERRORS()},
        {ErrorType::CHECK_DEPENDENCIES, CHECK_DEPENDENCIES_ERRORS()},
        {ErrorType::INITIALIZE, INITIALIZE_ERRORS()},
        {ErrorType::OUT_OF_SPACE, OUT_OF_SPACE_ERRORS()},
    };
    for (const auto& [kind, entries] : kinds) {
        if (ContainsAny(condition, entries)) return kind;
    }
    return ErrorType::DEFAULT;
}

ErrorData ErrorHandlingManager::GetErrorData(ErrorType self) {
    constexpr const char* kRetryOrContact = "\n<size=0%> </size>\nこの問題が何度も発生する場合は\nアプリを再起動するかお問い合わせください。";
    switch (self) {
        case ErrorType::DEFAULT:
            return {std::string("問題が発生しました。\nタイトルに戻ります。") + kRetryOrContact, false};
        case ErrorType::NETWORK:
            return {"通信に失敗しました。\n通信環境の良い場所で再度お試しください。", false};
        case ErrorType::DELETED_ACCOUNT:
            return {"アカウントが退会済みです。\nアプリケーションを終了します。", true};
        case ErrorType::COMMON_ACCOUNT:
            return {"アカウント情報の取得時に問題が発生しました。\n\nアプリケーションを終了して\nログインしてください。", true};
        case ErrorType::LOAD_PLAYERS:
            return {"アカウント情報の取得時に問題が発生しました。\n通信環境の良い場所で再度お試しください。", true};
        case ErrorType::LOAD_ASSET_PACK:
            return {std::string("リソースの読み込み時に問題が発生しました。\nタイトルに戻ります。") + kRetryOrContact, false};
        case ErrorType::CHECK_DEPENDENCIES:
            return {std::string("アプリケーションの起動に失敗しました。") + kRetryOrContact, false};
        case ErrorType::INITIALIZE:
            return {std::string("アプリケーションの初期化に失敗しました。") + kRetryOrContact, false};
        case ErrorType::OUT_OF_SPACE:
            return {"問題が発生しました。\n<size=0%> </size>\nデバイスの空き容量が\n不足している可能性があります。", false};
    }
    throw Platform::ArgumentOutOfRangeException("self");
}

}  // namespace MyProject
