#pragma once
#include <functional>
#include <string>

namespace MyProject {

// Entry record of the test folder select screen: reset the level tab (and fade the buttons in), the
// folder to bring into view (empty: none) and where Back goes (none: the default).
struct ComprehensionTestFolderSelectSceneData final {
    static constexpr const char* TypeName = "ComprehensionTestFolderSelectSceneData";

    ComprehensionTestFolderSelectSceneData() = default;
    ComprehensionTestFolderSelectSceneData(bool isReset, std::string comprehensionTestFolderId, std::function<void()> onBack)
        : IsReset(isReset), ComprehensionTestFolderId(std::move(comprehensionTestFolderId)), OnBack(std::move(onBack)) {}

    bool IsReset = false;
    std::string ComprehensionTestFolderId;
    std::function<void()> OnBack;
};

}  // namespace MyProject
