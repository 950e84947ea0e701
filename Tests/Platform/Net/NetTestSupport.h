#pragma once
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/Tasks/Task.h"

namespace NetTest {

// A loopback port with nothing listening: bound once to learn a free number, then closed.
inline int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// A raw listening loopback socket that never accepts; the kernel completes connects for it.
class Listener {
public:
    Listener() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_fd, 16) != 0)
            throw std::runtime_error("could not listen on loopback");
        socklen_t len = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~Listener() { close(m_fd); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int Port() const { return m_port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }
    // A connection is waiting to be accepted.
    bool HasPendingConnection() const {
        pollfd p{m_fd, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

// A loopback port whose backlog is full: the kernel drops further handshakes, so a connect to it
// stays unanswered until its time-out. Works() is false on kernels that answer anyway.
class BlackHole {
public:
    BlackHole() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_fd, 0) != 0) return;
        socklen_t len = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        for (int i = 0; i < 4; ++i) {
            int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            m_fillers.push_back(c);
        }
        // Let the fillers' handshakes settle, then see whether one more gets through (bounded).
        int probe = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
        pollfd p{probe, POLLOUT, 0};
        int ready = poll(&p, 1, 150);
        int error = 0;
        socklen_t elen = sizeof error;
        if (ready > 0) getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &elen);
        m_works = ready == 0;
        close(probe);
    }
    ~BlackHole() {
        for (int c : m_fillers) close(c);
        if (m_fd >= 0) close(m_fd);
    }
    BlackHole(const BlackHole&) = delete;
    BlackHole& operator=(const BlackHole&) = delete;
    bool Works() const { return m_works; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
    bool m_works = false;
    std::vector<int> m_fillers;
};

using Clock = std::chrono::steady_clock;

// Steps the engine until the task is over. Work on a real socket takes real time, so each frame
// leaves the network a millisecond; the whole wait is bounded by the limit.
template <class T>
int StepUntilDone(Platform::Engine& engine, Platform::Task<T>& task, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    auto deadline = Clock::now() + limit;
    int frames = 0;
    while (!task.IsCompleted() && Clock::now() < deadline) {
        engine.Step();
        ++frames;
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}

inline double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace NetTest
