#include "Base/Scripts/System/InternetChecker/InternetCheckerInstance.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"

namespace MyProject {

Platform::Task<bool> InternetCheckerInstance::IsOnlineAsync(double timeoutSeconds) const {
    // Copied: the caller's instance need not outlive the probes.
    const std::vector<std::string> addresses = m_addresses;
    for (const std::string& address : addresses) {
        const PingUtils::Result result = co_await PingUtils::SendAsync(address, timeoutSeconds);
        if (result.IsSuccess()) co_return true;
    }
    co_return false;
}

}  // namespace MyProject
