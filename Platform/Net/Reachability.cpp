#include "Platform/Net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Net/Ping.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::Net {
namespace {

// -1: no override; else the NetworkReachability value.
EngineLocal<int> g_override = -1;  // the running engine's; -1: the interfaces answer

NetworkReachability FromInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        if (!i->ifa_addr) continue;
        int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = i->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability InternetReachability() {
    int o = g_override.Get();
    return o >= 0 ? static_cast<NetworkReachability>(o) : FromInterfaces();
}

void SetInternetReachabilityOverride(std::optional<NetworkReachability> state) {
    g_override = state ? static_cast<int>(*state) : -1;
}

std::vector<std::string> ReachabilitySettings::DefaultHosts() {
    // Public resolvers of separate operators, so one outage does not read as offline.
    return {"1.1.1.1:53", "8.8.8.8:53", "9.9.9.9:53"};
}

ReachabilitySettings ReachabilitySettings::FromEnvironment() {
    ReachabilitySettings s;
    if (const char* hosts = std::getenv("MYPROJECT_REACHABILITY_HOSTS")) {
        std::stringstream in(hosts);
        std::string item;
        while (std::getline(in, item, ',')) {
            size_t b = item.find_first_not_of(' '), e = item.find_last_not_of(' ');
            if (b != std::string::npos) s.hosts.push_back(item.substr(b, e - b + 1));
        }
    }
    if (s.hosts.empty()) s.hosts = DefaultHosts();
    if (const char* t = std::getenv("MYPROJECT_REACHABILITY_TIMEOUT_MS")) {
        int ms = std::atoi(t);
        if (ms > 0) s.timeoutMs = ms;
    }
    return s;
}

ReachabilityProbe::ReachabilityProbe() : m_settings(ReachabilitySettings::FromEnvironment()) {}

ReachabilityProbe& ReachabilityProbe::Get() { return Engine::Current().GetSystem<ReachabilityProbe>(); }

NetworkReachability ReachabilityProbe::State() const { return m_last ? *m_last : InternetReachability(); }

Task<bool> ReachabilityProbe::ProbeAsync(CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    NetworkReachability link = InternetReachability();
    if (link == NetworkReachability::NotReachable || m_settings.hosts.empty()) {
        m_last = NetworkReachability::NotReachable;
        m_lastTimeMs = -1;
        co_return false;
    }
    std::vector<std::unique_ptr<Ping>> pings;
    for (const auto& host : m_settings.hosts) pings.push_back(std::make_unique<Ping>(host, m_settings.timeoutMs));
    auto over = [&pings] {
        bool allFailed = true;
        for (auto& p : pings) {
            if (p->IsDone()) return true;
            allFailed = allFailed && p->IsFailed();
        }
        return allFailed;
    };
    // The pings stop themselves at the time-out, so this wait is bounded.
    auto wait = WaitUntil(over, PlayerLoopTiming::Update, ct);
    co_await wait;
    for (auto& p : pings) {
        if (p->IsDone()) {
            m_last = link;
            m_lastTimeMs = p->Time();
            co_return true;
        }
    }
    m_last = NetworkReachability::NotReachable;
    m_lastTimeMs = -1;
    co_return false;
}

}  // namespace Platform::Net
