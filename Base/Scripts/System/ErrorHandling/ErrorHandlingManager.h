#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/System/ErrorHandling/ErrorData.h"
#include "Base/Scripts/System/ErrorHandling/ErrorType.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Log.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class ErrorSignal;

// The one place that decides what the user sees when something fails: engine errors from the log
// stream and ErrorSignal records become one error dialog at a time, then the title or, for the
// account kinds, the end of the app. Failures that arrive while a dialog is up are dropped.
class ErrorHandlingManager final {
public:
    ErrorHandlingManager() = delete;

    // Subscribes to the log stream and the signal once, however often it is called.
    static void Initialize();
    // Unsubscribes and forgets the state (tests; shutdown).
    static void Shutdown();

    // The log hook; callable from any thread.
    static void OnLogMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace, Platform::LogType type);
    static void OnErrorSignal(const ErrorSignal& signal);
    // Starts a dialog flow unless one runs; callable from any thread, the flow runs on the main thread.
    static void Open(const std::string& condition);

    static ErrorType GetErrorType(std::string_view condition);
    // ArgumentOutOfRangeException ("self") outside the kinds.
    static ErrorData GetErrorData(ErrorType self);

    static bool IsError();

    // Where a failure goes when no error dialog is registered (the app's start failed before its dialog
    // was built, or the dialog's own files are damaged). The app stops there with the failure's text,
    // which names the file; unset, the failure shows nothing. The manager stays shut afterwards.
    static Platform::EngineLocal<std::function<void(const std::string& condition)>> OnNoDialog;

    static const std::vector<std::string_view>& IGNORE_ERRORS();
    static const std::vector<std::string_view>& NETWORK_ERRORS();
    static const std::vector<std::string_view>& DELETED_ACCOUNT_ERRORS();
    static const std::vector<std::string_view>& COMMON_ACCOUNT_ERRORS();
    static const std::vector<std::string_view>& LOAD_PLAYERS_ERRORS();
    static const std::vector<std::string_view>& LOAD_ASSET_PACK_ERRORS();
    static const std::vector<std::string_view>& CHECK_DEPENDENCIES_ERRORS();
    static const std::vector<std::string_view>& INITIALIZE_ERRORS();
    static const std::vector<std::string_view>& OUT_OF_SPACE_ERRORS();

private:
    static Platform::Task<void> RunDialogFlow(std::string condition);
    static Platform::Task<void> LoadTitleSceneAsync();
};

}  // namespace MyProject
