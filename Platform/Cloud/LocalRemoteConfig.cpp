/*
 * Answers configuration lookups from two maps of text: values read from a JSON file, and defaults
 * set by the caller. A fetch builds a new map and swaps it in whole, so a value dropped from the
 * file falls back to its default. The getters share one lookup that prefers the file's value, then
 * convert the text on each read and give an empty string, false or 0 when there is nothing usable.
 */
#include "Platform/Cloud/LocalRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {
namespace {

// Without a precision argument, to_chars writes the shortest text that reads back to the same
// double, whatever the locale: 0.1 gives "0.1" and 3.0 gives "3", which GetLong can then read as
// an integer.
std::string ShortestDouble(double d) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string TextOf(const Value& v, const std::string& key) {
    switch (v.Type()) {
        case ValueType::String: return v.AsString();
        case ValueType::Bool: return v.AsBool() ? "true" : "false";
        case ValueType::Integer: return std::to_string(v.AsInt64());
        case ValueType::Double: return ShortestDouble(v.AsDouble());
        default:
            throw CloudException(ErrorKind::InvalidArgument, "The default of \"" + key + "\" must be a string, bool or number.");
    }
}

// Returns a view into the caller's text, so that text must outlive it. The casts matter because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Settings settings)
    : m_file(settings.file ? *settings.file : settings.dataFolder / settings.fileName) {}

void LocalRemoteConfig::SetDefaults(const Map& defaults) {
    std::map<std::string, std::string, std::less<>> next;
    // TextOf throws on a value with no text form. As the new map is built aside, a bad entry
    // leaves the earlier defaults untouched.
    for (const auto& [k, v] : defaults) next.emplace(k, TextOf(v, k));
    m_defaults = std::move(next);
}

Task<bool> LocalRemoteConfig::FetchAndActivateAsync() {
    if (!m_networkEnabled) throw CloudException(ErrorKind::NetworkError, "Network error: the configuration cannot be fetched.");
    std::map<std::string, std::string, std::less<>> next;
    std::error_code ec;
    if (std::filesystem::exists(m_file, ec)) {
        std::ifstream in(m_file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Catches a file that exists but could not be opened. An empty file gets past this and is
        // refused below, since empty text is not JSON.
        if (!in && !in.eof()) throw CloudException(ErrorKind::Internal, "Cannot read the configuration file " + m_file.string() + ".");
        // The last argument turns parser exceptions off; bad text comes back as a discarded value
        // instead.
        auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            throw CloudException(ErrorKind::MalformedData, "The configuration file " + m_file.string() + " is not a JSON object.");
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            const auto& v = it.value();
            if (v.is_null()) continue;  // null means "no remote value": the default shows through
            // Strings skip dump() because it would keep their JSON quotes: 1.2.0 would be stored
            // with quote marks around it.
            next.emplace(it.key(), v.is_string() ? v.get<std::string>() : v.dump());
        }
    }
    // Compares stored text, so changing 1 to "1" in the file does not count as a change. If the
    // file has gone, the new map is empty and the result is true when values were active before.
    bool changed = next != m_active;
    m_active = std::move(next);
    co_return changed;
}

// The pointer leads into one of the maps and holds only until a fetch or SetDefaults replaces that
// map; the getters copy or convert at once.
const std::string* LocalRemoteConfig::Find(std::string_view key) const {
    if (auto it = m_active.find(key); it != m_active.end()) return &it->second;
    if (auto it = m_defaults.find(key); it != m_defaults.end()) return &it->second;
    return nullptr;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    const std::string* s = Find(key);
    return s ? *s : std::string();
}

bool LocalRemoteConfig::GetBool(std::string_view key) const {
    const std::string* s = Find(key);
    if (!s) return false;
    std::string t(Trim(*s));
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    const std::string* s = Find(key);
    if (!s) return 0;
    std::string_view t = Trim(*s);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed: "12abc" stops after 12 and is not accepted as 12.
    if (ec == std::errc() && end == t.data() + t.size()) return v;
    // "3.0" and "1e3" are whole numbers written as doubles.
    double d = 0;
    auto [dend, dec] = std::from_chars(t.data(), t.data() + t.size(), d);
    // The bound lies just under 2^63, about 9.223e18, so the cast cannot overflow; it also stops
    // infinity, and NaN fails the trunc comparison. "1e3" gives 1000, while "2.5" falls through to
    // 0.
    if (dec == std::errc() && dend == t.data() + t.size() && std::trunc(d) == d && std::abs(d) < 9.2e18) return static_cast<int64_t>(d);
    return 0;
}

double LocalRemoteConfig::GetDouble(std::string_view key) const {
    const std::string* s = Find(key);
    if (!s) return 0;
    std::string_view t = Trim(*s);
    double d = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    return ec == std::errc() && end == t.data() + t.size() ? d : 0;
}

ConfigSource LocalRemoteConfig::GetSource(std::string_view key) const {
    if (m_active.find(key) != m_active.end()) return ConfigSource::Remote;
    if (m_defaults.find(key) != m_defaults.end()) return ConfigSource::Default;
    return ConfigSource::Static;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m_defaults) keys.push_back(k);
    for (const auto& [k, v] : m_active) {
        // Skips names already taken from the defaults, so no key appears twice. Defaults a, c and
        // active b, c give a, c, b, which the sort below puts in order.
        if (m_defaults.find(k) == m_defaults.end()) keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace Platform::Cloud
