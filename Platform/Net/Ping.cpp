#include "Platform/Net/Ping.h"

#include <atomic>
#include <mutex>
#include <thread>
#include "Platform/Net/TcpConnect.h"

namespace Platform::Net {

struct Ping::State {
    std::atomic<bool> cancel{false};
    std::atomic<int> outcome{0};  // 0 running, 1 answered, 2 failed
    std::atomic<int> timeMs{-1};
    mutable std::mutex mutex;
    std::string error;
    std::thread thread;
};

Ping::Ping(const std::string& address, int timeoutMs) : m_state(std::make_shared<State>()) {
    std::string host;
    int port = 0;
    if (!SplitHostPort(address, kDefaultPort, host, port)) {
        m_state->error = "bad address";
        m_state->outcome = 2;
        return;
    }
    State* s = m_state.get();
    m_state->thread = std::thread([s, host, port, timeoutMs] {
        TcpConnectResult r = TcpConnect(host, port, timeoutMs, &s->cancel);
        {
            std::lock_guard lock(s->mutex);
            s->error = r.error;
        }
        s->timeMs = r.connected ? r.elapsedMs : -1;
        s->outcome = r.connected ? 1 : 2;
    });
}

Ping::~Ping() {
    m_state->cancel = true;
    if (m_state->thread.joinable()) m_state->thread.join();
}

bool Ping::IsDone() const { return m_state->outcome.load() == 1; }
bool Ping::IsFailed() const { return m_state->outcome.load() == 2; }
int Ping::Time() const { return IsDone() ? m_state->timeMs.load() : -1; }

std::string Ping::Error() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->error;
}

}  // namespace Platform::Net
