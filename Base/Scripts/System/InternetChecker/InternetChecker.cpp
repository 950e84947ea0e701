/*
 * Answers whether the device is online by passing the question to one shared
 * InternetCheckerInstance. All overloads end in the IsOnlineAsync that takes a time-out, and
 * offline is its answer negated. An ordinary check holds the tap block and the network counter
 * across the whole await.
 */
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include "Base/Scripts/System/InternetChecker/InternetCheckerInstance.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"

namespace MyProject {

namespace {

// Built on first use from a list that is itself a function-local static, so start-up order does
// not matter.
const InternetCheckerInstance& Instance() {
    static const InternetCheckerInstance m_instance(InternetChecker::ADDRESSES());
    return m_instance;
}

}  // namespace

const std::vector<std::string>& InternetChecker::ADDRESSES() {
    // Public resolvers of two operators, probed in this order.
    static const std::vector<std::string> addresses = {"8.8.8.8", "8.8.4.4", "1.1.1.1", "1.0.0.1", "1.1.1.2"};
    return addresses;
}

Platform::Task<bool> InternetChecker::IsOnlineAsync(bool isForget) { return IsOnlineAsync(DEFAULT_TIMEOUT_SECONDS, isForget); }

// The time-out applies to each address in turn: with a link but five silent hosts, 5 seconds each
// make about 25 before the answer is false.
Platform::Task<bool> InternetChecker::IsOnlineAsync(double timeoutSeconds, bool isForget) {
    if (isForget) co_return co_await Instance().IsOnlineAsync(timeoutSeconds);
    // Both are released on every way out, failure included: the handle first, then the block.
    auto block = TapBlocker::Block(NAME);
    auto handle = ReferenceCounters::Network().Refer(NAME);
    // Declared after handle and block, so it is destroyed before them and its references are still
    // valid when it disposes them.
    struct Release {
        std::shared_ptr<Sorvel::ReferenceCounterHandle>& handle;
        std::shared_ptr<TapBlocker>& block;
        ~Release() {
            handle->Dispose();
            block->Dispose();
        }
    } release{handle, block};
    co_return co_await Instance().IsOnlineAsync(timeoutSeconds);
}

Platform::Task<bool> InternetChecker::IsOfflineAsync(bool isForget) { return IsOfflineAsync(DEFAULT_TIMEOUT_SECONDS, isForget); }

Platform::Task<bool> InternetChecker::IsOfflineAsync(double timeoutSeconds, bool isForget) {
    co_return !(co_await IsOnlineAsync(timeoutSeconds, isForget));
}

}  // namespace MyProject
