#pragma once
#include <filesystem>
#include <string>
#include <vector>
#include "Platform/Render/Color32.h"
#include "Platform/Render/Image.h"
#include "Platform/Resources/Resources.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject::Testing {

// The repository's resources as the root, and beside them a folder of small solid pictures at the
// given paths (without extension); the previous roots come back when it goes.
class PictureFolder {
public:
    explicit PictureFolder(const std::vector<std::string>& paths, Platform::Color32 colour = Platform::Color32(200, 120, 40, 255))
        : m_oldRoot(Platform::Resources::Root()), m_oldSearchRoots(Platform::Resources::SearchRoots()) {
        for (const auto& p : paths) Add(p, colour);
        Platform::Resources::SetRoot(RepoResources().string());
        Platform::Resources::AddSearchRoot(m_folder.Path().string());
    }
    ~PictureFolder() {
        Platform::Resources::SetRoot(m_oldRoot);
        for (const auto& r : m_oldSearchRoots) Platform::Resources::AddSearchRoot(r);
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    void Add(const std::string& path, Platform::Color32 colour) {
        const std::filesystem::path file = m_folder.Path() / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        Platform::Image(8, 8, colour).WritePng(file.string());
    }
    const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    TestSupport::TempFolder m_folder{"myproject-widgets"};
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchRoots;
};

}  // namespace MyProject::Testing
