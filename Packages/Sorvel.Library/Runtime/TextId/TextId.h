#pragma once
#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/TextId/IStringFormatter.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel {

// Key of a user-visible text ("COMMON.PLAYER_NAME_FORMAT"), turned into the text to show by the
// resolver installed at start-up. FormatWith gives a text id that carries its finished text.
// Text ids compare and hash by key only.
class TextId {
public:
    // The text for a key, or nullopt to show the key itself.
    using Resolver = std::function<std::optional<std::string>(const TextId&)>;

    TextId() = default;
    explicit TextId(std::string key, bool isFormatWith = false) : m_key(std::move(key)), m_isFormatWith(isFormatWith) {}

    const std::string& Key() const { return m_key; }
    bool IsFormatWith() const { return m_isFormatWith; }
    // The finished text of a formatted id; else the resolver's text, or the key without one.
    std::string Value() const;
    std::string ToString() const { return Value(); }
    operator std::string() const { return Value(); }

    // Value() with the arguments filled in by Formatter(); an absent argument (null pointer, empty
    // optional) throws NullReferenceException.
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4)
    TextId FormatWith(const Args&... args) const {
        const FormatArgument list[] = {FormatArgument(args)...};
        for (const FormatArgument& arg : list) {
            if (arg.IsAbsent()) throw Platform::NullReferenceException();
        }
        return TextId(Formatter().Format(Value(), std::span<const FormatArgument>(list)), true);
    }

    bool operator==(const TextId& other) const { return m_key == other.m_key; }
    // Ordinal: by code, never by a culture's collation.
    std::strong_ordering operator<=>(const TextId& other) const { return m_key.compare(other.m_key) <=> 0; }
    int CompareTo(const TextId& other) const { return m_key.compare(other.m_key) < 0 ? -1 : m_key == other.m_key ? 0 : 1; }
    size_t GetHashCode() const { return std::hash<std::string>{}(m_key); }

    // The running engine's, set at its start-up on the main thread; with no engine the default
    // formatter and no resolver (keys show as themselves). Setting with no engine throws.
    static const IStringFormatter& Formatter();
    static void SetFormatter(std::shared_ptr<const IStringFormatter> formatter);
    static const Resolver& OnFind();
    static void SetOnFind(Resolver resolver);

private:
    std::string m_key;
    bool m_isFormatWith = false;
};

}  // namespace Sorvel

template <>
struct std::hash<Sorvel::TextId> {
    size_t operator()(const Sorvel::TextId& id) const noexcept { return id.GetHashCode(); }
};
