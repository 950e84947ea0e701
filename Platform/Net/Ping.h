#pragma once
#include <memory>
#include <string>

namespace Platform::Net {

// Stands in for an ICMP echo, which needs privileges a desktop app lacks: a TCP connect to the address
// on its own thread. An address without a port is tried on port 53, which public resolvers serve.
// Poll it from the frame loop; destroying it stops the attempt.
class Ping {
public:
    static constexpr int kDefaultPort = 53;

    explicit Ping(const std::string& address, int timeoutMs = 5000);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    // The host answered.
    bool IsDone() const;
    // The attempt is over without an answer (refused, unreachable, bad address or timed out).
    bool IsFailed() const;
    // Round trip in milliseconds once answered, else -1.
    int Time() const;
    // Why it failed, once it has.
    std::string Error() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace Platform::Net
