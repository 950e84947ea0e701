#pragma once
// Builds every <path>.template.json and <path>.scene.json under a folder, each in its own engine,
// so a broken file fails the calling test with the file's path in the trace.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Template.h"

namespace TestSupport {

// The templates that name components of the work layer: the works' toolkit (Work/Common/...), the
// works' task templates (Work/<Task>, the pattern table's files) and the pieces a task loads from a
// folder of its own (Work/<Task>/...), and the solids the solid works copy (SolidNodes/...). The host's
// own (Work/Shell/..., Work/Background/...) are the base's.
inline bool IsWorkLayerTemplate(const std::string& path) {
    if (path.starts_with("SolidNodes/")) return true;
    // The test families' question, cell and dialog templates: their layer is linked beside the works'.
    if (path.starts_with("ComprehensionTest/")) return true;
    if (!path.starts_with("Work/")) return false;
    return !path.starts_with("Work/Shell/") && !path.starts_with("Work/Background/");
}

// Returns how many files it found. include, when given, picks the resource paths to build.
inline int BuildEveryTemplateUnder(const std::filesystem::path& root, const std::function<bool(const std::string&)>& include = {}) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, bool>> files;  // resource path, is a scene
    if (fs::exists(root)) {
        for (auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::string rel = fs::relative(entry.path(), root).generic_string();
            for (auto [ext, scene] : {std::pair{Platform::kTemplateExtension, false}, std::pair{Platform::kSceneExtension, true}})
                if (rel.size() > ext.size() && rel.ends_with(ext) && (!include || include(rel)))
                    files.emplace_back(rel.substr(0, rel.size() - ext.size()), scene);
        }
    }
    auto lib = Platform::TemplateLibrary::FromFolder(root.string());
    for (auto& [path, scene] : files) {
        SCOPED_TRACE(path);
        Platform::Engine engine;
        try {
            if (scene) {
                EXPECT_FALSE(Platform::InstantiateScene(*lib->GetScene(path)).empty());
            } else {
                Platform::Node* n = Platform::Instantiate(*lib->GetTemplate(path));
                // A copy of the live tree builds too.
                EXPECT_NE(Platform::Instantiate(n), nullptr);
            }
            engine.Step();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    return static_cast<int>(files.size());
}

}  // namespace TestSupport
