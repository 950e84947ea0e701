#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include "Platform/Core/Engine.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResponse.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Net {

// HTTP over one network thread of its own. Calls return at once; the task resumes on the main thread,
// from the frame loop, when the exchange is over, so a slow or dead server never holds up a frame.
// Failures come back as responses (IsSuccess false, status, error text); only cancellation throws.
// Going away (with the engine) aborts what is still in flight.
class HttpClient final : public EngineSystem {
public:
    HttpClient();
    ~HttpClient() override;

    static HttpClient& Get();

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken ct = {});
    Task<HttpResponse> GetAsync(std::string url, CancellationToken ct = {});
    // POSTs the text as application/json.
    Task<HttpResponse> PostJsonAsync(std::string url, std::string json, CancellationToken ct = {});

    // Exchanges handed to the network thread and not yet over.
    size_t InFlight() const;

    struct Worker;

private:
    std::shared_ptr<Worker> m_worker;
};

}  // namespace Platform::Net
