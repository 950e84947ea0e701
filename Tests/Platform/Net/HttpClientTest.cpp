/*
 * Runs the HTTP client against a real server on the loopback address, whose handlers echo, fail,
 * send a large body or hold their answer until released. Requests travel on a network thread while
 * the test steps the engine, and a task completes during those steps. Tests of timeouts,
 * cancellation and parallel requests use the held answer to keep an exchange open for as long as
 * they need. Without the server library the tests are replaced by a single skipped one.
 */
#include <gtest/gtest.h>

// The loopback server is cpp-httplib's compiled library; without it linked there is nothing to talk to.
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT

#include <mutex>
#include <string>
#include <thread>
#include "LoopbackHttpServer.h"
#include "NetTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Tasks/CancellationToken.h"

using namespace Platform;
using namespace Platform::Net;
using NetTest::Clock;
using NetTest::LoopbackServer;
using NetTest::SecondsSince;
using NetTest::StepUntilDone;

namespace {

class Http : public ::testing::Test {
protected:
    // All handlers are registered before Start, which begins serving on another thread.
    void SetUp() override {
        server.server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Handlers run on a server thread while the test body reads these strings, so both
                // sides take the mutex.
                std::lock_guard lock(mutex);
                receivedBody = req.body;
                receivedType = req.get_header_value("Content-Type");
            }
            // The body is pasted in without quotes, so it must be JSON itself: a body of 1 gives
            // {"echo":1}.
            res.set_content(R"({"echo":)" + req.body + "}", "application/json");
            res.set_header("X-Request-Id", "r-1");
        });
        server.server.Get("/status/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("internal trouble", "text/plain");
        });
        server.server.Get("/status/404", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Keeps the exchange open until the test calls Release, or for 10 s at most.
            server.HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 65536 bytes, far above the limit of 1000 set by the size test.
            res.set_content(std::string(64 * 1024, 'b'), "text/plain");
        });
        server.Start();
    }

    LoopbackServer server;
    Engine engine;
    HttpClient& client = HttpClient::Get();
    std::mutex mutex;
    std::string receivedBody, receivedType;
};

}  // namespace

TEST_F(Http, PostsJsonAndReadsTheAnswer) {
    auto task = client.PostJsonAsync(server.Url("/echo"), R"({"name":"ゆうき","n":3})");
    // No frame has been stepped yet, so the answer cannot have been delivered.
    EXPECT_FALSE(task.IsCompleted());
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    HttpResponse r = task.GetResult();
    EXPECT_TRUE(r.IsSuccess()) << r.errorText;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"({"echo":{"name":"ゆうき","n":3}})");
    // The server sent X-Request-Id; header names must be found whatever their case.
    EXPECT_EQ(r.Header("x-request-id"), "r-1");
    EXPECT_EQ(r.Header("X-REQUEST-ID"), "r-1");
    EXPECT_EQ(r.errorText, "");
    std::lock_guard lock(mutex);
    EXPECT_EQ(receivedBody, R"({"name":"ゆうき","n":3})");
    // Searching backwards from position 0 tests for a prefix, so a charset after the type is
    // accepted.
    EXPECT_EQ(receivedType.rfind("application/json", 0), 0u) << receivedType;
}

TEST_F(Http, ErrorStatusesAreFailuresThatKeepTheBody) {
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    for (const Case& c : {Case{"/status/500", 500, "internal trouble"}, Case{"/status/404", 404, "no such page"}}) {
        auto task = client.GetAsync(server.Url(c.path));
        StepUntilDone(engine, task);
        ASSERT_TRUE(task.IsCompleted()) << c.path;
        HttpResponse r = task.GetResult();
        EXPECT_FALSE(r.IsSuccess()) << c.path;
        // The exchange itself worked, so the error names the status, and both status and body stay
        // readable for the caller.
        EXPECT_EQ(r.error, HttpError::HttpStatus) << c.path;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_NE(r.errorText.find(std::to_string(c.status)), std::string::npos) << r.errorText;
    }
}

TEST_F(Http, WholeExchangeTimeOutIsHonoured) {
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    // The server would hold its answer for up to 10 s, so only this limit can end the exchange
    // within the 2 s allowed below. The lower bound of 0.28 s leaves a little room for timer
    // rounding.
    request.timeoutMs = 300;
    auto start = Clock::now();
    auto task = client.SendAsync(request);
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    double took = SecondsSince(start);
    HttpResponse r = task.GetResult();
    EXPECT_EQ(r.error, HttpError::Timeout) << r.errorText;
    EXPECT_GE(took, 0.28);
    EXPECT_LT(took, 2.0);
    // Curl's error 28 is its timeout.
    EXPECT_NE(r.errorText.find("Curl error 28"), std::string::npos) << r.errorText;
}

TEST_F(Http, FrameLoopKeepsSteppingWhileARequestRuns) {
    auto task = client.GetAsync(server.Url("/slow"));
    // Makes sure that the server is holding the request before the frames are counted. Otherwise
    // they could pass before the exchange had begun.
    ASSERT_TRUE(server.WaitHeld());
    const int startFrame = engine.GetClock().frameCount;
    auto start = Clock::now();
    engine.Step(30);
    // Thirty frames while the server holds its answer: no frame waited on the network.
    EXPECT_LT(SecondsSince(start), 0.5);
    EXPECT_EQ(engine.GetClock().frameCount - startFrame, 30);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(client.InFlight(), 1u);
    server.Release();
    int frames = StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    // The answer is delivered by the frame loop, so at least one more step is needed after the
    // release.
    EXPECT_GE(frames, 1);
    HttpResponse r = task.GetResult();
    EXPECT_TRUE(r.IsSuccess()) << r.errorText;
    EXPECT_EQ(r.body, "late");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(Http, AwaitingCodeResumesOnTheMainThread) {
    std::thread::id resumedOn;
    HttpResponse result;
    // The coroutine reaches its captures through this lambda object. It therefore needs a name
    // that outlives the task; a temporary would be gone before the code after the await runs.
    auto run = [&]() -> Task<void> {
        result = co_await client.PostJsonAsync(server.Url("/echo"), "1");
        resumedOn = std::this_thread::get_id();
    };
    auto task = run();
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    // The test body runs on the main thread, so its own id is the one to expect.
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(result.body, R"({"echo":1})");
}

TEST_F(Http, CancelingTheTokenEndsTheTaskAndTheTransfer) {
    CancellationTokenSource cts;
    auto task = client.GetAsync(server.Url("/slow"), cts.Token());
    // The cancellation must hit a transfer that is under way, not one still waiting to start.
    ASSERT_TRUE(server.WaitHeld());
    engine.Step(3);
    EXPECT_FALSE(task.IsCompleted());
    cts.Cancel();
    engine.Step(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    // A canceled task has no response to give, so asking for its result throws.
    EXPECT_THROW(task.GetResult(), OperationCanceledException);
    // The network thread drops the transfer without waiting for the server.
    auto deadline = Clock::now() + std::chrono::seconds(2);
    while (client.InFlight() > 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Checked separately from the task, which can end while the network thread is still dropping
    // the transfer. The wait above allows up to 2 s for that, well below the 10 s hold.
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(Http, AnswerPastTheSizeLimitIsAFailure) {
    HttpRequest request = HttpRequest::Get(server.Url("/big"));
    // The answer is about 65 times this size. The client must report TooLarge, and whatever body
    // it keeps may not exceed the limit.
    request.maxResponseBytes = 1000;
    auto task = client.SendAsync(request);
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    HttpResponse r = task.GetResult();
    EXPECT_EQ(r.error, HttpError::TooLarge) << r.errorText;
    EXPECT_LE(r.body.size(), 1000u);
}

TEST_F(Http, SeveralExchangesRunSideBySide) {
    auto slow = client.GetAsync(server.Url("/slow"));
    // The slow request is already stuck in its handler when the second one is sent. The second can
    // only finish first if the client does not queue them.
    ASSERT_TRUE(server.WaitHeld());
    auto fast = client.PostJsonAsync(server.Url("/echo"), "2");
    StepUntilDone(engine, fast);
    ASSERT_TRUE(fast.IsCompleted());
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_EQ(fast.GetResult().body, R"({"echo":2})");
    // Lets the held handler answer; without it the slow request would wait out the full 10 s.
    server.Release();
    StepUntilDone(engine, slow);
    ASSERT_TRUE(slow.IsCompleted());
    EXPECT_EQ(slow.GetResult().body, "late");
}

TEST(HttpClientLifetime, EngineGoingAwayMidRequestNeitherHangsNorCrashes) {
    LoopbackServer server;
    server.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        server.HoldUntilReleased();
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto start = Clock::now();
    {
        // The inner scope destroys the engine while the server still holds its answer. The server
        // lives outside it, so the request really is unfinished at that moment.
        Engine engine;
        auto task = HttpClient::Get().GetAsync(server.Url("/slow"));
        ASSERT_TRUE(server.WaitHeld());
        engine.Step(2);
    }
    // The handler may hold for 10 s, so staying below 2 s shows that the engine's shutdown did not
    // wait for the answer.
    EXPECT_LT(SecondsSince(start), 2.0);
}

TEST(HttpClientTls, PlainServerBehindAnHttpsAddressFails) {
    LoopbackServer server;
    server.server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("plain", "text/plain"); });
    server.Start();
    Engine engine;
    // The client opens with a TLS handshake that a plain HTTP server cannot answer. The failure
    // must be reported as a TLS error, and the page must not be fetched unencrypted instead.
    auto task = HttpClient::Get().GetAsync("https://127.0.0.1:" + std::to_string(server.Port()) + "/");
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    HttpResponse r = task.GetResult();
    EXPECT_FALSE(r.IsSuccess());
    EXPECT_EQ(r.error, HttpError::Tls) << r.errorText;
}

#else

// Leaves a visible skipped test in the results, so that a build without the library does not look
// as if these tests had passed.
TEST(Http, NeedsTheLoopbackServerLibrary) { GTEST_SKIP() << "cpp-httplib is not linked into the tests"; }

#endif
