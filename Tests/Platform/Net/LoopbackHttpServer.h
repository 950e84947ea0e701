#pragma once
// Needs cpp-httplib linked into the tests (its pkg-config flags define CPPHTTPLIB_OPENSSL_SUPPORT).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace NetTest {

// An HTTP server on 127.0.0.1 and a free port, serving on its own thread from Start() to the end.
class LoopbackServer {
public:
    httplib::Server server;

    ~LoopbackServer() {
        Release();
        server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    // Register handlers first.
    void Start() {
        m_port = server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0) throw std::runtime_error("could not bind a loopback port");
        m_thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the loop runs would be lost and the join would hang: wait for it (bounded).
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int Port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // A handler that holds its answer until Release (or the end of the test); never longer than 10 s.
    void HoldUntilReleased() {
        std::unique_lock lock(m_mutex);
        ++m_held;
        m_cv.notify_all();
        m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_released; });
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_cv.notify_all();
    }
    // Waits (bounded) until a request is being held.
    bool WaitHeld(std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, limit, [this] { return m_held > 0; });
    }

private:
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_released = false;
    int m_held = 0;
};

}  // namespace NetTest
