/*
 * Hashes a kanji and ruby pair and converts it to and from JSON, keeping an absent text apart from
 * an empty one in storage.
 */
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

namespace MyProject {

namespace {

uint32_t HashOf(const std::optional<std::string>& text) {
    // Absent counts as 0; the cast keeps the low 32 bits where size_t is wider.
    return text ? static_cast<uint32_t>(std::hash<std::string>{}(*text)) : 0u;
}

std::optional<std::string> TextOf(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    // A missing key loads like an explicit null; a value that is not a string makes get throw.
    if (it == json.end() || it->is_null()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

int KanjiRubyData::GetHashCode() const {
    // Order matters: (a, b) and (b, a) should not collide by construction.
    uint32_t hash = 17;
    hash = hash * 31 + HashOf(a1);
    // With both texts absent the result is 17 * 31 * 31 = 16337; unsigned arithmetic wraps on
    // overflow.
    hash = hash * 31 + HashOf(b1);
    return static_cast<int>(hash);
}

void to_json(nlohmann::json& json, const KanjiRubyData& value) {
    json = nlohmann::json::object();
    json["a1"] = value.Kanji() ? nlohmann::json(*value.Kanji()) : nlohmann::json(nullptr);
    json["b1"] = value.Ruby() ? nlohmann::json(*value.Ruby()) : nlohmann::json(nullptr);
}

void from_json(const nlohmann::json& json, KanjiRubyData& value) {
    value = KanjiRubyData(TextOf(json, "a1"), TextOf(json, "b1"));
}

}  // namespace MyProject
