/*
 * Presents a folder's master row together with the levels it lists. Row values are forwarded at
 * each call, and the one progress question, CanAging, is answered by asking the levels, so no
 * result is kept here. The level list may contain empty slots, which code walking it must expect.
 */
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"

#include <algorithm>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"

namespace MyProject {

// Takes over the list but not the levels in it: the master row and each level are held by plain
// pointer and must outlive the folder.
ComprehensionTestFolderData::ComprehensionTestFolderData(const MyProject::ComprehensionTestFolderMaster& master,
                                                         std::vector<const ComprehensionTestData*> comprehensionTestDatas)
    : m_comprehensionTestFolderMaster(&master), m_comprehensionTestDatas(std::move(comprehensionTestDatas)) {}

const std::string& ComprehensionTestFolderData::ComprehensionTestFolderId() const { return m_comprehensionTestFolderMaster->ComprehensionTestFolderId(); }
const std::string& ComprehensionTestFolderData::WorkCategoryColorId() const { return m_comprehensionTestFolderMaster->WorkCategoryColorId(); }
const std::string& ComprehensionTestFolderData::FolderName() const { return m_comprehensionTestFolderMaster->FolderName(); }
const std::string& ComprehensionTestFolderData::FolderNameWithoutNewLine() const { return m_comprehensionTestFolderMaster->FolderNameWithoutNewLine(); }
// Runs parallel to ComprehensionTestDatas when the list was built as the constructor expects, so
// one index fits both.
const std::vector<std::string>& ComprehensionTestFolderData::ComprehensionTestIds() const { return m_comprehensionTestFolderMaster->ComprehensionTestIds(); }
int ComprehensionTestFolderData::WorkLevel() const { return m_comprehensionTestFolderMaster->WorkLevel(); }
WorkType ComprehensionTestFolderData::WorkType() const { return m_comprehensionTestFolderMaster->WorkType(); }
bool ComprehensionTestFolderData::HasThumbnail() const { return m_comprehensionTestFolderMaster->HasThumbnail(); }
const std::string& ComprehensionTestFolderData::ThumbnailSpriteResourcesPath() const {
    return m_comprehensionTestFolderMaster->ThumbnailSpriteResourcesPath();
}
bool ComprehensionTestFolderData::IsEnable() const { return m_comprehensionTestFolderMaster->IsEnable(); }
bool ComprehensionTestFolderData::CanPlayVoice() const { return m_comprehensionTestFolderMaster->CanPlayVoice(); }
const std::string& ComprehensionTestFolderData::VoiceFileName() const { return m_comprehensionTestFolderMaster->VoiceFileName(); }

bool ComprehensionTestFolderData::CanAging() const {
    // Stricter than the level's own CanAging, which stays true until the level is completed. With
    // 3 of 10 correct a level may still be picked itself, yet it no longer counts here, because it
    // has been played. Empty slots are passed over, and a folder without levels gives false.
    return std::any_of(m_comprehensionTestDatas.begin(), m_comprehensionTestDatas.end(),
                       [](const ComprehensionTestData* level) { return level && level->CanAging() && level->IsNotPlayed(); });
}

namespace ComprehensionTestFolderDataExtensionMethods {

// Returns the first match in list order and skips empty slots. An unknown id gives nullptr, which
// the caller has to check.
const ComprehensionTestFolderData* FindByComprehensionTestFolderId(std::span<const ComprehensionTestFolderData* const> folders, const std::string& id) {
    for (const ComprehensionTestFolderData* folder : folders)
        if (folder && folder->ComprehensionTestFolderId() == id) return folder;
    return nullptr;
}

}  // namespace ComprehensionTestFolderDataExtensionMethods

}  // namespace MyProject
