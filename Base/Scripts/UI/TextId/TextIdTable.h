#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Sorvel {
class TextId;
}

namespace MyProject {

// Text ids to texts, with a cache: each key is searched for once per run, misses included.
class TextIdTable final {
public:
    TextIdTable() = delete;

    // The text of the key; empty when the text table has no such row.
    static const std::string& Get(std::string_view key);
    static const std::string& Get(const Sorvel::TextId& textId);

    // Where misses of the cache are looked up; by default the shared text table of the resources.
    using Source = std::function<std::optional<std::string>(std::string_view key)>;
    static void SetSource(Source source);
    // Test support: forgets the cache and goes back to the default source.
    static void Reset();
};

}  // namespace MyProject
