#pragma once
// What the number tests' own tests share: level tables of their own under a resource root of their own, the
// title voices a template names, and the pictures the build renders.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Platform/Resources/Resources.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/Support/TempFolder.h"

namespace MyProject::ComprehensionTestSupport {

// The loader's folders are put back after each test. The creators read a table once per name for the run:
// each test names its tables apart.
struct TableFixture {
    explicit TableFixture(const char* folderName) : folder(folderName) { Platform::Resources::AddSearchRoot(folder.Path().string()); }
    std::string Write(const std::string& name, const std::string& rows) {
        const auto path = folder.Path() / "Master" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"m_all": )" << rows << "}";
        return "Master/" + name;
    }
    TestSupport::TempFolder folder;
    Board board;
};

// Every title voice a template names (its "m_voices" lists), "{word}" left out.
inline void CollectTitleVoices(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "m_voices")
                for (const auto& voice : value)
                    if (voice.get<std::string>() != "{word}") out.push_back(voice.get<std::string>());
            CollectTitleVoices(value, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTitleVoices(value, out);
    }
}

// The pictures the build renders, by resource path without its ending.
inline bool IsRendered(std::string path) {
    static const std::set<std::string> paths = [] {
        std::set<std::string> out;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                if (node.contains("path") && node.at("path").is_string()) out.insert(node.at("path").get<std::string>());
                for (const auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (const auto& value : node) walk(value);
            }
        };
        walk(ReadJson(Shipped() / "Pictures/manifest.json"));
        return out;
    }();
    if (path.ends_with(".png")) path.resize(path.size() - 4);
    return paths.count(path) > 0;
}

}  // namespace MyProject::ComprehensionTestSupport
