#include "Platform/Net/TcpConnect.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace Platform::Net {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMs = 20;  // how often a waiting connect looks at the cancel flag

int MsSince(Clock::time_point start) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

bool ParsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

bool SplitHostPort(const std::string& address, int defaultPort, std::string& host, int& port) {
    port = defaultPort;
    if (!address.empty() && address.front() == '[') {
        size_t close = address.find(']');
        if (close == std::string::npos) return false;
        host = address.substr(1, close - 1);
        std::string rest = address.substr(close + 1);
        if (rest.empty()) return !host.empty();
        return rest.front() == ':' && ParsePort(rest.substr(1), port) && !host.empty();
    }
    size_t colon = address.rfind(':');
    // More than one colon without brackets: a bare IPv6 address.
    if (colon == std::string::npos || address.find(':') != colon) {
        host = address;
        return !host.empty();
    }
    host = address.substr(0, colon);
    return !host.empty() && ParsePort(address.substr(colon + 1), port);
}

TcpConnectResult TcpConnect(const std::string& host, int port, int timeoutMs, const std::atomic<bool>* cancel) {
    const auto start = Clock::now();
    TcpConnectResult result;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    std::string service = std::to_string(port);
    int gai = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (gai != 0) {
        result.error = std::string("could not resolve ") + host + ": " + gai_strerror(gai);
        return result;
    }
    for (addrinfo* ai = list; ai; ai = ai->ai_next) {
        if (cancel && cancel->load()) {
            result.error = "canceled";
            break;
        }
        int left = timeoutMs - MsSince(start);
        if (left <= 0) {
            result.error = "timed out";
            break;
        }
        int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0) {
            result.error = std::strerror(errno);
            continue;
        }
        int rc = connect(fd, ai->ai_addr, ai->ai_addrlen);
        int error = rc == 0 ? 0 : errno;
        if (rc != 0 && error == EINPROGRESS) {
            error = ETIMEDOUT;
            for (;;) {
                if (cancel && cancel->load()) {
                    error = ECANCELED;
                    break;
                }
                left = timeoutMs - MsSince(start);
                if (left <= 0) break;
                pollfd p{fd, POLLOUT, 0};
                int n = poll(&p, 1, std::min(left, kSliceMs));
                if (n < 0 && errno != EINTR) {
                    error = errno;
                    break;
                }
                if (n > 0) {
                    socklen_t len = sizeof error;
                    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) error = errno;
                    break;
                }
            }
        }
        close(fd);
        if (error == 0) {
            result.connected = true;
            result.elapsedMs = MsSince(start);
            result.error.clear();
            break;
        }
        result.error = error == ETIMEDOUT ? "timed out" : error == ECANCELED ? "canceled" : std::strerror(error);
        if (error == ECANCELED) break;
    }
    freeaddrinfo(list);
    return result;
}

}  // namespace Platform::Net
