/*
 * Turns a JSON list of keyed texts into a lookup map and keeps one parsed map per resource root.
 * Shipped() loads the asset and hands its text to Parse, which checks each row with the helper
 * String before storing it; Get then serves lookups from the result. Faults found along the way go
 * through Fail and surface as MasterDataException. A set is stored only after it has parsed
 * completely, so after a failure the next call to Shipped() tries the load again.
 */
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include <memory>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {

constexpr const char* kPath = "Work/Texts/work_texts";

[[noreturn]] void Fail(std::string_view where, const std::string& what) { throw MasterDataException(std::string(where) + ": " + what); }

// A missing optional field comes back as an empty string, so leaving out "voice" and giving ""
// mean the same. A field that is present must be a string even when optional: null or a number
// fails.
std::string String(const nlohmann::json& row, const char* name, bool required, const std::string& where) {
    auto it = row.find(name);
    if (it == row.end()) {
        if (required) Fail(where, std::string("no \"") + name + "\"");
        return {};
    }
    if (!it->is_string()) Fail(where, std::string("\"") + name + "\" is " + it->type_name());
    return it->get<std::string>();
}

}  // namespace

WorkTexts WorkTexts::Parse(std::string_view name, std::string_view text) {
    WorkTexts texts;
    texts.m_name = std::string(name);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        Fail(name, std::string("is not JSON: ") + e.what());
    }
    // The order matters: indexing a non-object throws a JSON exception outside the try above, and
    // indexing an absent key would insert a null.
    if (!doc.is_object() || !doc.contains("texts") || !doc["texts"].is_array()) Fail(name, "holds no \"texts\" list");
    size_t index = 0;
    for (const nlohmann::json& row : doc["texts"]) {
        // Rows count from 0, so the first faulty row is reported as "row 0".
        const std::string where = std::string(name) + " row " + std::to_string(index++);
        if (!row.is_object()) Fail(where, "is not an object");
        // Without this check a misspelled optional field such as "voise" would pass unnoticed and
        // the text would simply have no voice.
        for (const auto& [field, value] : row.items())
            if (field != "key" && field != "text" && field != "voice") Fail(where, "unknown field \"" + field + "\"");
        std::string key = String(row, "key", true, where);
        if (key.empty()) Fail(where, "has an empty key");
        WorkText value{String(row, "text", true, where), String(row, "voice", false, where)};
        // emplace leaves an existing entry alone and returns false, which is how a duplicate is
        // noticed. The key is copied, not moved, because the message still needs it.
        if (!texts.m_texts.emplace(key, std::move(value)).second) Fail(where, "gives the key \"" + key + "\" again");
    }
    return texts;
}

// The reference points into the map and lives as long as this object. The map's std::less<> lets a
// string_view be looked up without building a string.
const WorkText& WorkTexts::Get(std::string_view key) const {
    auto it = m_texts.find(key);
    if (it == m_texts.end()) Fail(m_name, "has no text \"" + std::string(key) + "\"");
    return it->second;
}

const WorkTexts& WorkTexts::Shipped() {
    // Never freed, as the work rows: a caller may hold a text read under another root.
    static std::map<std::string, std::unique_ptr<WorkTexts>, std::less<>> held;
    const std::string& root = Platform::Resources::Root();
    if (auto it = held.find(root); it != held.end()) return *it->second;
    std::shared_ptr<Platform::TextAsset> asset = Platform::Resources::Load<Platform::TextAsset>(kPath);
    if (!asset) Fail(std::string(kPath) + ".json", "cannot be read");
    auto texts = std::make_unique<WorkTexts>(Parse(std::string(kPath) + ".json", asset->text()));
    // Parse has copied the strings it needs by now, so the asset can go.
    Platform::Resources::Unload(asset.get());
    return *held.emplace(root, std::move(texts)).first->second;
}

}  // namespace MyProject
