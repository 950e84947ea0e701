/*
 * Sends one echo and waits for it frame by frame. SendAsync asks for the link state, starts the
 * echo and polls it until it is done or the time is up. The link test and the echo each use an
 * installed hook first and Platform::Net otherwise, so the loop is the same for both.
 */
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include <nlohmann/json.hpp>
#include "Platform/Core/Time.h"
#include "Platform/Net/Ping.h"
#include "Platform/Net/Reachability.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

Platform::EngineLocal<std::function<bool()>> PingUtils::OnIsReachable;
Platform::EngineLocal<std::function<std::unique_ptr<PingUtils::IEcho>(const std::string&, int)>> PingUtils::OnStartEcho;

namespace {

// Fits the engine's ping to IEcho. It holds the ping by value, so dropping the echo destroys the
// ping too.
class NetEcho final : public PingUtils::IEcho {
public:
    NetEcho(const std::string& address, int timeoutMilliseconds) : m_ping(address, timeoutMilliseconds) {}
    bool IsDone() const override { return m_ping.IsDone(); }
    int32_t TimeMilliseconds() const override { return m_ping.Time(); }

private:
    Platform::Net::Ping m_ping;
};

bool IsReachable() {
    if (PingUtils::OnIsReachable) return PingUtils::OnIsReachable();
    return Platform::Net::InternetReachability() != Platform::Net::NetworkReachability::NotReachable;
}

std::unique_ptr<PingUtils::IEcho> StartEcho(const std::string& address, int timeoutMilliseconds) {
    if (PingUtils::OnStartEcho) return PingUtils::OnStartEcho(address, timeoutMilliseconds);
    return std::make_unique<NetEcho>(address, timeoutMilliseconds);
}

}  // namespace

std::string PingUtils::Result::ToString() const {
    nlohmann::ordered_json json;
    json["m_isSuccess"] = m_isSuccess;
    json["m_timeMilliseconds"] = m_timeMilliseconds;
    return json.dump();
}

// The address is taken by value because the coroutine outlives the call and must not depend on the
// caller's string.
Platform::Task<PingUtils::Result> PingUtils::SendAsync(std::string address, double timeoutSeconds) {
    if (!IsReachable()) co_return Result(false, -1);
    // The echo may give up a little after the game clock does; it is dropped at the end either way.
    const int timeoutMilliseconds = static_cast<int>(timeoutSeconds * 1000.0) + 1000;
    // For a time-out of 5 seconds the echo is given 6000 ms, so the loop below normally decides
    // when to give up.
    std::unique_ptr<IEcho> echo = StartEcho(address, timeoutMilliseconds);
    const double start = Platform::Time::time();
    while (true) {
        if (echo->IsDone()) co_return Result(true, echo->TimeMilliseconds());
        if (Platform::Time::time() - start >= timeoutSeconds) co_return Result(false, -1);
        co_await Platform::NextFrame();
    }
}

}  // namespace MyProject
