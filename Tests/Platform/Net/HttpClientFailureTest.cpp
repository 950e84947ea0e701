/*
 * Checks how the HTTP client reports exchanges that never get an answer. Bad addresses, malformed
 * requests and canceled tokens must finish the task at once, without a frame being stepped and
 * with nothing left in flight. A refused connection and an untrusted certificate are found on the
 * network, so those tests step the engine until the task is done. The certificate case talks to a
 * local TLS server started as a child process.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include "../Device/DeviceTestSupport.h"
#include "NetTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/TcpConnect.h"
#include "Platform/Tasks/CancellationToken.h"

using namespace Platform;
using namespace Platform::Net;
using NetTest::Clock;
using NetTest::SecondsSince;
using NetTest::StepUntilDone;

namespace {

// Failures found before or without any server.
class HttpFailure : public ::testing::Test {
protected:
    Engine engine;
    HttpClient& client = HttpClient::Get();
    // Builds an address on a port where no server is expected to listen, so that connecting is
    // refused.
    static std::string ClosedUrl(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(NetTest::ClosedPort()) + path;
    }
};

}  // namespace

TEST_F(HttpFailure, RefusedConnectionIsReportedQuickly) {
    HttpRequest request = HttpRequest::PostJson(ClosedUrl("/x"), "{}");
    // Far above the 1 s limit checked below, so a pass shows that the refusal itself ended the
    // exchange, not this timeout.
    request.connectTimeoutMs = 5000;
    auto start = Clock::now();
    auto task = client.SendAsync(request);
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    HttpResponse r = task.GetResult();
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_EQ(r.error, HttpError::ConnectFailed) << r.errorText;
    // No HTTP answer arrived, so there is no status to report.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.errorText.find("Curl error 7"), std::string::npos) << r.errorText;
}

TEST_F(HttpFailure, AlreadyFiredTokenSendsNothing) {
    CancellationTokenSource cts;
    cts.Cancel();
    auto task = client.PostJsonAsync(ClosedUrl("/echo"), "{}", cts.Token());
    // Complete without a single step: the token is looked at before anything is sent.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpFailure, AddressesOtherThanWebAreRefusedBeforeSending) {
    // Covers other schemes, text that is no address, a missing host, and a host and port without a
    // scheme.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/passwd", "not an address", "http://", "gopher://127.0.0.1/",
                            "127.0.0.1:80/path"}) {
        auto task = client.GetAsync(url);
        ASSERT_TRUE(task.IsCompleted()) << url;
        HttpResponse r = task.GetResult();
        EXPECT_EQ(r.error, HttpError::InvalidUrl) << url << ": " << r.errorText;
        EXPECT_EQ(r.status, 0);
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpFailure, MalformedHeadersAndMethodsAreRefusedBeforeSending) {
    struct Case {
        const char* name;
        const char* method;
        const char* header;
        const char* value;
    };
    // A line break in a value or method would let one field write further lines into the request.
    // A blank or empty header name is not valid HTTP.
    for (const Case& c : {Case{"line break in a value", "GET", "X-Note", "a\r\nX-Evil: 1"},
                          Case{"blank in a name", "GET", "X Note", "a"}, Case{"empty name", "GET", "", "a"},
                          Case{"request line in the method", "GET /other HTTP/1.1\r\n", "X-Note", "a"}}) {
        // The address itself is valid but its port is closed. A request that was sent after all
        // would end in a connection failure instead of the malformed error expected below.
        HttpRequest request = HttpRequest::Get(ClosedUrl("/echo"));
        request.method = c.method;
        request.headers.push_back({c.header, c.value});
        auto task = client.SendAsync(request);
        // Done at once: nothing reached the network thread (sending would fail a frame later).
        ASSERT_TRUE(task.IsCompleted()) << c.name;
        HttpResponse r = task.GetResult();
        EXPECT_EQ(r.error, HttpError::Transport) << c.name;
        EXPECT_NE(r.errorText.find("malformed"), std::string::npos) << c.name << ": " << r.errorText;
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

namespace {

// A TLS server with a self-signed certificate, run by the openssl tool (skipped where it is missing).
class SelfSignedServer {
public:
    // Creates a key and certificate, starts the server and waits until its port accepts
    // connections. Any failing step gives false, which makes the test skip.
    bool Start() {
        if (!std::filesystem::exists("/usr/bin/openssl")) return false;
        auto cert = m_folder.Path() / "cert.pem", key = m_folder.Path() / "key.pem";
        // The -nodes option leaves the key unencrypted, so the server can load it without asking
        // for a passphrase. The command goes through a shell, which handles the redirections.
        std::string make = "/usr/bin/openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key.string() +
                           " -out " + cert.string() + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return false;
        m_port = NetTest::ClosedPort();
        std::string accept = "127.0.0.1:" + std::to_string(m_port);
        // The argument array below stores bare pointers, so these strings need names that live
        // until the process is spawned.
        std::string certArg = cert.string(), keyArg = key.string();
        const char* argv[] = {"/usr/bin/openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(),
                              "-cert", certArg.c_str(), "-key", keyArg.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends the child's standard output and error to /dev/null, keeping them out of the test
        // log.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // posix_spawn does not search PATH, hence the full program path. It returns an error
        // number directly, with 0 for success.
        int rc = posix_spawn(&m_pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
        // Released before the result is checked, so both outcomes free it.
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return false;
        // Bounded wait for the server's socket to listen.
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < deadline) {
            // Each attempt may take up to 200 ms, with 20 ms between attempts, until the 5 s have
            // passed.
            if (TcpConnect("127.0.0.1", m_port, 200).connected) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The child may still be running here; the destructor ends it.
        return false;
    }
    ~SelfSignedServer() {
        // The pid is -1 until a child is spawned, and kill with -1 would signal every process it
        // is permitted to. Waiting afterwards collects the child, so no zombie remains.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    int Port() const { return m_port; }

private:
    // Members are destroyed after the destructor's body, so the certificate files outlast the
    // server that uses them.
    DeviceTest::TempFolder m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};

}  // namespace

TEST(HttpClientTls, UnverifiablePeerIsRefused) {
    SelfSignedServer tls;
    if (!tls.Start()) GTEST_SKIP() << "no openssl tool to serve TLS";
    Engine engine;
    auto task = HttpClient::Get().GetAsync("https://127.0.0.1:" + std::to_string(tls.Port()) + "/");
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    HttpResponse r = task.GetResult();
    EXPECT_EQ(r.error, HttpError::Tls) << r.errorText;
    // Curl's error 60 means that the peer's certificate could not be verified.
    EXPECT_NE(r.errorText.find("Curl error 60"), std::string::npos) << r.errorText;
    // The server does have a page to serve, but none of it may be handed over from an unverified
    // peer.
    EXPECT_EQ(r.body, "");
}
