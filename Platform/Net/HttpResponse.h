#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net {

enum class HttpError {
    None,           // a 2xx answer
    HttpStatus,     // the server answered with another status
    InvalidUrl,     // not an http or https address
    ConnectFailed,  // no connection (refused, unreachable, name not found)
    Timeout,        // the connect or the whole exchange took too long
    Tls,            // the secure connection failed or the peer could not be verified
    TooLarge,       // the answer passed the request's size limit
    Transport,      // any other failure on the way
};
const char* HttpErrorName(HttpError error);

// What came back. A failed exchange is a response too: status 0 when the server never answered.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    HttpError error = HttpError::None;
    std::string errorText;  // empty on success
    double seconds = 0;     // how long the exchange took

    bool IsSuccess() const { return error == HttpError::None; }
    // The last value of a header (name case-insensitive), empty when absent.
    std::string Header(std::string_view name) const;
};

}  // namespace Platform::Net
