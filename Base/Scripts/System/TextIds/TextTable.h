#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Sorvel {
class TextId;
}

namespace MyProject {

// The user-visible texts by text id ("CATEGORY.KEY"), read from the JSON text table
// {"rows": [{"category", "key", "text"}]}.
class TextTable final {
public:
    static constexpr std::string_view RESOURCE_PATH = "Text/text_table";

    // Throws Platform::FormatException for a text that is not such a table.
    // source names the file in every error.
    static TextTable Parse(std::string_view json, std::string_view source = "text table");
    // The built-in table; an empty one (logged) when it is missing.
    static TextTable LoadFromResources();

    std::optional<std::string> Find(std::string_view textId) const;
    size_t Count() const { return m_texts.size(); }

    // Makes this table the resolver of every TextId.
    static void Install(TextTable table);

private:
    std::unordered_map<std::string, std::string> m_texts;
};

}  // namespace MyProject
