/*
 * Answers voice text lookups from a JSON resource that is parsed on first use and kept in one
 * static table. Find and Count both go through Get(), which loads again when the resource root has
 * changed, while Parse works on any JSON text without touching that table.
 */
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {
struct Table {
    // True once a load was tried, even if it found nothing.
    bool loaded = false;
    std::string root;
    VoiceTextTable::Texts texts;
};
Table& Get() {
    static Table table;
    const std::string& root = Platform::Resources::Root();
    if (table.loaded && table.root == root) return table;
    // Marked as loaded before the read, so a missing or malformed resource leaves an empty table
    // and is not read again on each lookup, only after a root change or Reload.
    table = Table{true, root, {}};
    auto asset = Platform::Resources::Load<Platform::TextAsset>(VoiceTextTable::RESOURCE_PATH);
    if (!asset) return table;
    try {
        table.texts = VoiceTextTable::Parse(asset->text(), std::string(VoiceTextTable::RESOURCE_PATH) + ".json");
    } catch (const Platform::FormatException& e) {
        Platform::Log::Error(std::string("The voice table does not read: ") + e.what());
    }
    return table;
}

// A dot counts only after the last slash: "common/002_common.ogg" becomes "common/002_common", but
// "a.b/c" stays whole.
std::string_view WithoutExtension(std::string_view name) {
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) return name.substr(0, dot);
    return name;
}
}  // namespace

VoiceTextTable::Texts VoiceTextTable::Parse(std::string_view json, std::string_view source) {
    const std::string name(source);
    // The false turns off the library's exceptions; a syntax error comes back as a discarded value
    // instead.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) throw Platform::FormatException(name + ": not JSON");
    // The order matters: operator[] on a const object needs the key to exist, so contains() must
    // come first.
    if (!doc.is_object() || !doc.contains("voices") || !doc["voices"].is_object())
        throw Platform::FormatException(name + ": no \"voices\" object");
    Texts texts;
    for (const auto& [voice, text] : doc["voices"].items()) {
        if (!text.is_string()) throw Platform::FormatException(name + ": the text of " + voice + " is not a string");
        texts.emplace(voice, text.get<std::string>());
    }
    return texts;
}

std::optional<std::string> VoiceTextTable::Find(std::string_view voiceFileName) {
    auto& texts = Get().texts;
    auto it = texts.find(WithoutExtension(voiceFileName));
    if (it == texts.end()) return std::nullopt;
    return it->second;
}

size_t VoiceTextTable::Count() { return Get().texts.size(); }

// Get() may load the table just before it is cleared; the cleared loaded flag is what makes the
// next lookup read again.
void VoiceTextTable::Reload() { Get() = Table{}; }

}  // namespace MyProject
