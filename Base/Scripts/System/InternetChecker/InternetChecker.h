#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Whether the device is online, by probing well-known public resolvers. An ordinary check blocks taps
// and holds the "Network" counter while it runs; a background check (isForget) does neither.
class InternetChecker final {
public:
    InternetChecker() = delete;

    static constexpr double DEFAULT_TIMEOUT_SECONDS = 5.0;
    static constexpr const char* NAME = "InternetChecker.IsOnlineAsync";

    static const std::vector<std::string>& ADDRESSES();

    static Platform::Task<bool> IsOnlineAsync(bool isForget);
    static Platform::Task<bool> IsOnlineAsync(double timeoutSeconds, bool isForget);
    static Platform::Task<bool> IsOfflineAsync(bool isForget);
    static Platform::Task<bool> IsOfflineAsync(double timeoutSeconds, bool isForget);
};

}  // namespace MyProject
