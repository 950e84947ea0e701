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

    // Where texts are looked up: by default the shipped text table of the resources (read once per
    // resources root, for the whole program); a source set here is the running engine's and goes with
    // it. Setting one with no engine throws.
    using Source = std::function<std::optional<std::string>(std::string_view key)>;
    static void SetSource(Source source);
    // Forgets the running engine's source and what it answered.
    static void Reset();
};

}  // namespace MyProject
