#include "Platform/Net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>
#include "Platform/Device/SystemInfo.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::Net {
namespace {

using Clock = std::chrono::steady_clock;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

bool IsToken(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::ConnectFailed;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_USE_SSL_FAILED: return HttpError::Tls;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpError::InvalidUrl;
        default: return HttpError::Transport;
    }
}

// One exchange: the request, what has come back, and the flags the two threads share.
struct Operation {
    HttpRequest request;
    HttpResponse response;
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    bool loopback = false;
    bool tooLarge = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Clock::time_point start = Clock::now();

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* op = static_cast<Operation*>(user);
        size_t n = size * count;
        if (op->response.body.size() + n > op->request.maxResponseBytes) {
            op->tooLarge = true;
            return 0;  // makes the transfer fail
        }
        op->response.body.append(data, n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* op = static_cast<Operation*>(user);
        size_t n = size * count;
        std::string line(data, n);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        // A new status line (after 100 Continue) starts a new set of headers.
        if (line.rfind("HTTP/", 0) == 0) {
            op->response.headers.clear();
            return n;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) return n;
        std::string value = line.substr(colon + 1);
        size_t b = value.find_first_not_of(" \t");
        value = b == std::string::npos ? std::string() : value.substr(b);
        op->response.headers.emplace_back(Lower(line.substr(0, colon)), value);
        return n;
    }
};

}  // namespace

// Owns the curl multi handle and the thread that drives it. Shared with the tasks in flight, so a
// task that unwinds after the client has gone still finds it.
struct HttpClient::Worker {
    std::mutex mutex;
    std::vector<std::shared_ptr<Operation>> incoming;
    bool stop = false;
    std::thread thread;
    CURLM* multi = nullptr;
    std::atomic<size_t> inFlight{0};

    Worker() {
        GlobalInit();
        multi = curl_multi_init();
    }
    ~Worker() {
        Stop();
        if (multi) curl_multi_cleanup(multi);
    }

    void Submit(const std::shared_ptr<Operation>& op) {
        {
            std::lock_guard lock(mutex);
            if (!stop && multi) {
                incoming.push_back(op);
                ++inFlight;
                if (!thread.joinable()) thread = std::thread([this] { Run(); });
                Wake();
                return;
            }
        }
        Fail(*op, HttpError::Transport, "The network client has shut down.");
    }

    void Wake() {
        if (multi) curl_multi_wakeup(multi);
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        Wake();
        if (thread.joinable()) thread.join();
    }

    static void Publish(Operation& op) {
        op.response.seconds = std::chrono::duration<double>(Clock::now() - op.start).count();
        op.done.store(true, std::memory_order_release);
    }

    void Fail(Operation& op, HttpError error, std::string text) {
        op.response.error = error;
        op.response.errorText = std::move(text);
        Publish(op);
    }

    void Release(Operation& op) {
        if (op.easy) {
            curl_multi_remove_handle(multi, op.easy);
            curl_easy_cleanup(op.easy);
            op.easy = nullptr;
        }
        curl_slist_free_all(op.headers);
        op.headers = nullptr;
        --inFlight;
    }

    bool Start(Operation& op) {
        op.easy = curl_easy_init();
        if (!op.easy) {
            Release(op);
            Fail(op, HttpError::Transport, "Could not start an HTTP exchange.");
            return false;
        }
        const HttpRequest& r = op.request;
        CURL* e = op.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutMs > 0 ? r.connectTimeoutMs : 10'000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs > 0 ? r.timeoutMs : 30'000));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, op.errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Operation::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &op);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Operation::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &op);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &op);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        std::string agent = "MyProject/" + SystemInfo::AppVersion();
        curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());  // copied by curl
        // Loopback never goes through a proxy the environment may name.
        if (op.loopback) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");

        if (r.method == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (r.method == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else {
            if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            if (r.method == "POST" || !r.body.empty()) {
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            }
        }
        for (const auto& [name, value] : r.headers) op.headers = curl_slist_append(op.headers, (name + ": " + value).c_str());
        // No waiting for "100 Continue" before a body is sent.
        op.headers = curl_slist_append(op.headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, op.headers);

        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            Release(op);
            Fail(op, HttpError::Transport, "Could not start an HTTP exchange.");
            return false;
        }
        return true;
    }

    void Complete(Operation& op, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(op.easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& r = op.response;
        r.status = static_cast<int>(status);
        if (code == CURLE_OK) {
            if (status >= 200 && status < 300) {
                r.error = HttpError::None;
            } else {
                r.error = HttpError::HttpStatus;
                r.errorText = "HTTP " + std::to_string(status);
            }
        } else {
            r.error = op.tooLarge ? HttpError::TooLarge : Classify(code);
            r.errorText = "Curl error " + std::to_string(static_cast<int>(code)) + ": " + curl_easy_strerror(code);
            if (op.tooLarge) r.errorText += " (the answer passed " + std::to_string(op.request.maxResponseBytes) + " bytes)";
            else if (op.errorBuffer[0]) r.errorText += std::string(" (") + op.errorBuffer + ")";
        }
        Release(op);
        Publish(op);
    }

    void Run() {
        std::vector<std::shared_ptr<Operation>> active;
        for (;;) {
            std::vector<std::shared_ptr<Operation>> fresh;
            bool stopping;
            {
                std::lock_guard lock(mutex);
                fresh.swap(incoming);
                stopping = stop;
            }
            if (stopping) {
                for (auto& op : fresh) {
                    Release(*op);
                    Fail(*op, HttpError::Transport, "The network client has shut down.");
                }
                for (auto& op : active) {
                    Release(*op);
                    Fail(*op, HttpError::Transport, "The network client has shut down.");
                }
                return;
            }
            for (auto& op : fresh) {
                if (Start(*op)) active.push_back(op);
            }
            for (auto it = active.begin(); it != active.end();) {
                if ((*it)->cancel.load()) {
                    Release(**it);
                    Fail(**it, HttpError::Transport, "The exchange was canceled.");
                    it = active.erase(it);
                } else {
                    ++it;
                }
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if ((*it)->easy != msg->easy_handle) continue;
                    Complete(**it, msg->data.result);
                    active.erase(it);
                    break;
                }
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

namespace {

// Checks what can be checked before any byte is sent; false with the failure filled in.
bool Validate(Operation& op) {
    HttpRequest& r = op.request;
    HttpResponse& out = op.response;
    auto refuse = [&](HttpError error, const char* text) {
        out.error = error;
        out.errorText = text;
        return false;
    };
    if (!IsToken(r.method)) return refuse(HttpError::Transport, "The request method is malformed.");
    for (const auto& [name, value] : r.headers) {
        if (!IsToken(name) || HasLineBreak(value)) return refuse(HttpError::Transport, "A request header is malformed.");
    }
    CURLU* u = curl_url();
    if (!u) return refuse(HttpError::Transport, "Could not read the address.");
    bool ok = curl_url_set(u, CURLUPART_URL, r.url.c_str(), 0) == CURLUE_OK;
    std::string scheme, host;
    char* part = nullptr;
    if (ok && curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = Lower(part);
        curl_free(part);
    }
    part = nullptr;
    if (ok && curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = Lower(part);
        curl_free(part);
    }
    curl_url_cleanup(u);
    if (!ok || host.empty()) return refuse(HttpError::InvalidUrl, "The address is malformed.");
    if (scheme != "http" && scheme != "https") return refuse(HttpError::InvalidUrl, "Only http and https addresses are sent.");
    op.loopback = host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
    return true;
}

// Leaving the wait early (canceled, torn down) stops the exchange on the network thread.
struct AbortOnExit {
    std::shared_ptr<Operation> op;
    std::shared_ptr<HttpClient::Worker> worker;
    AbortOnExit(std::shared_ptr<Operation> o, std::shared_ptr<HttpClient::Worker> w) : op(std::move(o)), worker(std::move(w)) {}
    AbortOnExit(const AbortOnExit&) = delete;
    AbortOnExit& operator=(const AbortOnExit&) = delete;
    ~AbortOnExit() {
        if (op->done.load(std::memory_order_acquire)) return;
        op->cancel = true;
        worker->Wake();
    }
};

}  // namespace

HttpClient::HttpClient() : m_worker(std::make_shared<Worker>()) {}

HttpClient::~HttpClient() { m_worker->Stop(); }

HttpClient& HttpClient::Get() { return Engine::Current().GetSystem<HttpClient>(); }

size_t HttpClient::InFlight() const { return m_worker->inFlight.load(); }

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    auto op = std::make_shared<Operation>();
    op->request = std::move(request);
    if (!Validate(*op)) co_return std::move(op->response);
    std::shared_ptr<Worker> worker = m_worker;
    worker->Submit(op);
    AbortOnExit abort(op, worker);
    auto wait = WaitUntil([op] { return op->done.load(std::memory_order_acquire); }, PlayerLoopTiming::Update, ct);
    co_await wait;
    co_return std::move(op->response);
}

Task<HttpResponse> HttpClient::GetAsync(std::string url, CancellationToken ct) {
    return SendAsync(HttpRequest::Get(std::move(url)), std::move(ct));
}

Task<HttpResponse> HttpClient::PostJsonAsync(std::string url, std::string json, CancellationToken ct) {
    return SendAsync(HttpRequest::PostJson(std::move(url), std::move(json)), std::move(ct));
}

}  // namespace Platform::Net
