#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace MyProject {

// One character of a kanji word and its reading (ruby); a word is a list of these in reading order.
// Either text may be absent, which is not the same as empty. Stored as {"a1": kanji, "b1": ruby}.
class KanjiRubyData final {
public:
    KanjiRubyData() = default;
    KanjiRubyData(std::optional<std::string> kanji, std::optional<std::string> ruby)
        : a1(std::move(kanji)), b1(std::move(ruby)) {}

    const std::optional<std::string>& Kanji() const { return a1; }
    void SetKanji(std::optional<std::string> kanji) { a1 = std::move(kanji); }
    const std::optional<std::string>& Ruby() const { return b1; }
    void SetRuby(std::optional<std::string> ruby) { b1 = std::move(ruby); }

    bool Equals(const KanjiRubyData& other) const { return a1 == other.a1 && b1 == other.b1; }
    int GetHashCode() const;

    friend bool operator==(const KanjiRubyData& a, const KanjiRubyData& b) { return a.Equals(b); }

private:
    std::optional<std::string> a1;
    std::optional<std::string> b1;
};

// An absent text is written as null.
void to_json(nlohmann::json& json, const KanjiRubyData& value);
void from_json(const nlohmann::json& json, KanjiRubyData& value);

}  // namespace MyProject

template <>
struct std::hash<MyProject::KanjiRubyData> {
    size_t operator()(const MyProject::KanjiRubyData& value) const noexcept { return static_cast<size_t>(value.GetHashCode()); }
};
