#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Net {

// One HTTP exchange to make. Only http and https addresses are sent; https peers are always verified.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int connectTimeoutMs = 10'000;
    int timeoutMs = 30'000;  // the whole exchange
    size_t maxResponseBytes = 16u << 20;

    static HttpRequest Get(std::string url);
    static HttpRequest PostJson(std::string url, std::string json);
};

}  // namespace Platform::Net
