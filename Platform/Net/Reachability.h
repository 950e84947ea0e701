#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Net {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The link state as a phone system reports it: some network interface other than loopback is up and
// has an address. It says nothing about the internet behind it; ReachabilityProbe does.
NetworkReachability InternetReachability();
// Fixes the running engine's answer (tests); nullopt goes back to the interfaces. Main thread; throws
// InvalidOperationException with no engine.
void SetInternetReachabilityOverride(std::optional<NetworkReachability> state);

struct ReachabilitySettings {
    // "host:port" (or "host", port 53) in the order they are preferred.
    std::vector<std::string> hosts;
    int timeoutMs = 3000;

    // MYPROJECT_REACHABILITY_HOSTS (comma separated) and MYPROJECT_REACHABILITY_TIMEOUT_MS, else the defaults.
    static ReachabilitySettings FromEnvironment();
    static std::vector<std::string> DefaultHosts();
};

// Whether the internet answers: a TCP connect to the configured hosts, all at once, with a time-out.
// The first to answer makes the network reachable. Runs on the engine's frame loop without blocking it;
// main thread only.
class ReachabilityProbe final : public EngineSystem {
public:
    ReachabilityProbe();
    static ReachabilityProbe& Get();

    void Configure(ReachabilitySettings settings) { m_settings = std::move(settings); }
    const ReachabilitySettings& Settings() const { return m_settings; }

    // True when a host answered. Without a link it answers false at once and sends nothing.
    Task<bool> ProbeAsync(CancellationToken ct = {});

    // From the last finished probe; before the first, from the link state.
    NetworkReachability State() const;
    bool IsReachable() const { return State() != NetworkReachability::NotReachable; }
    bool HasProbed() const { return m_last.has_value(); }
    // Round trip of the host that answered last, else -1.
    int LastTimeMs() const { return m_lastTimeMs; }

private:
    ReachabilitySettings m_settings;
    std::optional<NetworkReachability> m_last;
    int m_lastTimeMs = -1;
};

}  // namespace Platform::Net
