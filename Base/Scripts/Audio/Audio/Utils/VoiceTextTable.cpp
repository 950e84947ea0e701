#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include <map>
#include <nlohmann/json.hpp>
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {
struct Table {
    bool loaded = false;
    std::string root;
    std::map<std::string, std::string, std::less<>> texts;
};
Table& Get() {
    static Table table;
    const std::string& root = Platform::Resources::Root();
    if (table.loaded && table.root == root) return table;
    table = Table{true, root, {}};
    auto asset = Platform::Resources::Load<Platform::TextAsset>(VoiceTextTable::RESOURCE_PATH);
    if (!asset) return table;
    try {
        auto json = nlohmann::json::parse(asset->text());
        for (const auto& [name, text] : json.at("voices").items()) table.texts.emplace(name, text.get<std::string>());
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The voice table ") + VoiceTextTable::RESOURCE_PATH + ".json does not read: " + e.what());
    }
    return table;
}

std::string_view WithoutExtension(std::string_view name) {
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) return name.substr(0, dot);
    return name;
}
}  // namespace

std::optional<std::string> VoiceTextTable::Find(std::string_view voiceFileName) {
    auto& texts = Get().texts;
    auto it = texts.find(WithoutExtension(voiceFileName));
    if (it == texts.end()) return std::nullopt;
    return it->second;
}

size_t VoiceTextTable::Count() { return Get().texts.size(); }

void VoiceTextTable::Reload() { Get() = Table{}; }

}  // namespace MyProject
