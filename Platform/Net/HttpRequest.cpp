#include "Platform/Net/HttpRequest.h"

namespace Platform::Net {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(json);
    r.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Accept", "application/json"}};
    return r;
}

}  // namespace Platform::Net
