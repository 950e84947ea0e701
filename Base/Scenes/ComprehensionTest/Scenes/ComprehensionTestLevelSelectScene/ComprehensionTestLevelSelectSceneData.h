#pragma once
#include <functional>
#include <string>

namespace MyProject {

// Entry record of the level select screen of one folder: fade the cells in when no level is named, the
// level to select (empty: the first), whether to skip the folder's voice, and where Back goes.
struct ComprehensionTestLevelSelectSceneData final {
    static constexpr const char* TypeName = "ComprehensionTestLevelSelectSceneData";

    ComprehensionTestLevelSelectSceneData() = default;
    ComprehensionTestLevelSelectSceneData(bool isReset, std::string comprehensionTestFolderId, std::string comprehensionTestId, bool isSkipVoice,
                                          std::function<void()> onBack)
        : IsReset(isReset),
          ComprehensionTestFolderId(std::move(comprehensionTestFolderId)),
          ComprehensionTestId(std::move(comprehensionTestId)),
          IsSkipVoice(isSkipVoice),
          OnBack(std::move(onBack)) {}

    bool IsReset = false;
    // Names an existing folder.
    std::string ComprehensionTestFolderId;
    std::string ComprehensionTestId;
    bool IsSkipVoice = false;
    std::function<void()> OnBack;
};

}  // namespace MyProject
