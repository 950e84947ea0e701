#pragma once
#include <atomic>
#include <string>

namespace Platform::Net {

struct TcpConnectResult {
    bool connected = false;
    int elapsedMs = -1;  // until the connection stood; -1 when it did not
    std::string error;   // why not, when not
};

// Opens (and at once closes) a TCP connection to host:port, trying each address the name gives within
// one overall time-out. Blocks; gives up within a few tens of milliseconds once *cancel turns true.
TcpConnectResult TcpConnect(const std::string& host, int port, int timeoutMs, const std::atomic<bool>* cancel = nullptr);

// Splits "host", "host:port", "[v6]" or "[v6]:port"; false when the port is not 1..65535.
bool SplitHostPort(const std::string& address, int defaultPort, std::string& host, int& port);

}  // namespace Platform::Net
