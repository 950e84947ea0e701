/*
 * Checks the form of e-mail addresses and derives a lower-case key from them. Normalize trims and
 * validates but keeps the case as typed; Key expects its result and does no checks of its own.
 */
#include "Platform/Cloud/EmailAddress.h"

#include <algorithm>
#include <cctype>

namespace Platform::Cloud::EmailAddress {
namespace {

bool IsLocalChar(char c) {
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can
    // hold.
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("!#$%&'*+-/=?^_`{|}~.").find(c) != std::string_view::npos;
}

bool IsValidLocal(std::string_view s) {
    if (s.empty() || s.size() > 64 || s.front() == '.' || s.back() == '.') return false;
    if (s.find("..") != std::string_view::npos) return false;
    return std::all_of(s.begin(), s.end(), IsLocalChar);
}

// Goes through the labels between dots. A leading, trailing or doubled dot yields an empty label
// and is refused, so "example." fails on its last round.
bool IsValidDomain(std::string_view s) {
    if (s.empty() || s.size() > 253) return false;
    int labels = 0;
    size_t start = 0;
    for (;;) {
        size_t end = s.find('.', start);
        std::string_view label = s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        }
        ++labels;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // At least one dot is required, so "localhost" is refused.
    return labels >= 2;
}

}  // namespace

std::optional<std::string> Normalize(std::string_view input) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!input.empty() && blank(input.front())) input.remove_prefix(1);
    while (!input.empty() && blank(input.back())) input.remove_suffix(1);
    if (input.size() > 254) return std::nullopt;
    size_t at = input.find('@');
    // Exactly one '@' is accepted; quoted local parts that contain another are not supported.
    if (at == std::string_view::npos || input.find('@', at + 1) != std::string_view::npos) return std::nullopt;
    if (!IsValidLocal(input.substr(0, at)) || !IsValidDomain(input.substr(at + 1))) return std::nullopt;
    return std::string(input);
}

// Two spellings that differ only in case give the same key.
std::string Key(std::string_view normalized) {
    std::string out(normalized);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace Platform::Cloud::EmailAddress
