/*
 * Reads and writes the list of per-character offsets as JSON and looks up a character's offset in
 * it. Reading is lenient about absent members, which take defaults, but throws when a present
 * member has the wrong type. List order is kept both ways, which matters because the lookup stops
 * at the first match.
 */
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"

#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

// An absent axis counts as 0, so {"y": 2} gives (0, 2).
float ReadFloat(const nlohmann::json& vector, const char* name) {
    auto it = vector.find(name);
    if (it == vector.end()) return 0.0f;
    return MasterJson::ReadValue<float>(*it, std::string("offsets: ") + name);
}

}  // namespace

// A linear search with an exact string comparison. A stored zero offset is still returned as a
// value, distinct from nullopt for an unlisted character.
std::optional<glm::vec2> JsonOffsets::FindOffset(std::string_view character) const {
    for (const JsonOffset& offset : m_offsets) {
        if (offset.Character() == character) return offset.Offset();
    }
    return std::nullopt;
}

JsonOffsets JsonOffsets::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw Platform::FormatException("offsets: not a JSON object");
    JsonOffsets data;
    auto list = json.find("m_offsets");
    // An object without the list is valid and gives no offsets.
    if (list == json.end()) return data;
    if (!list->is_array()) throw Platform::FormatException("offsets: m_offsets is not a list");
    for (const auto& entry : *list) {
        if (!entry.is_object()) throw Platform::FormatException("offsets: an entry is not an object");
        // An entry without m_character is kept under an empty name, not skipped.
        std::string character;
        if (auto c = entry.find("m_character"); c != entry.end()) {
            // Checked before get, which would otherwise throw the JSON library's own type error
            // instead of a FormatException.
            if (!c->is_string()) throw Platform::FormatException("offsets: m_character is not a string");
            character = c->get<std::string>();
        }
        glm::vec2 offset{0.0f, 0.0f};
        if (auto o = entry.find("m_offset"); o != entry.end()) {
            if (!o->is_object()) throw Platform::FormatException("offsets: m_offset is not a vector");
            offset = {ReadFloat(*o, "x"), ReadFloat(*o, "y")};
        }
        // Repeated characters are all stored; later ones survive a round trip through ToJson
        // though FindOffset does not reach them.
        data.m_offsets.emplace_back(std::move(character), offset);
    }
    return data;
}

std::string JsonOffsets::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const JsonOffset& o : m_offsets) {
        // Both members are written even when the offset is zero, and ordered_json keeps them in
        // this order.
        list.push_back({{"m_character", o.Character()}, {"m_offset", {{"x", o.Offset().x}, {"y", o.Offset().y}}}});
    }
    nlohmann::ordered_json json;
    json["m_offsets"] = std::move(list);
    return json.dump(4);
}

}  // namespace MyProject
