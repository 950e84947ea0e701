#include "Platform/Net/HttpResponse.h"

namespace Platform::Net {

const char* HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None: return "None";
        case HttpError::HttpStatus: return "HttpStatus";
        case HttpError::InvalidUrl: return "InvalidUrl";
        case HttpError::ConnectFailed: return "ConnectFailed";
        case HttpError::Timeout: return "Timeout";
        case HttpError::Tls: return "Tls";
        case HttpError::TooLarge: return "TooLarge";
        case HttpError::Transport: return "Transport";
    }
    return "Transport";
}

std::string HttpResponse::Header(std::string_view name) const {
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        const std::string& n = it->first;
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i) same = lower(n[i]) == lower(name[i]);
        if (same) return it->second;
    }
    return {};
}

}  // namespace Platform::Net
