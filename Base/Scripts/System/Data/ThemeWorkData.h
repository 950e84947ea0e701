#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;
class ThemeWorkBackgroundMaster;
class ThemeWorkFolderMaster;
class ThemeWorkMaster;

// One theme work for one child: the theme row with the child's live progress (0 to 40), its folder and
// its background rows.
class ThemeWorkData final {
public:
    // Both must outlive this object: the row lives in its table, the child owns its collections.
    ThemeWorkData(MyProject::PlayerData& playerData, const MyProject::ThemeWorkMaster& themeWorkMaster);

    const MyProject::ThemeWorkMaster& ThemeWorkMaster() const { return *m_themeWorkMaster; }
    // The first folder row that lists this theme; nullptr when none does.
    const MyProject::ThemeWorkFolderMaster* ThemeWorkFolderMaster() const { return m_themeWorkFolderMaster; }
    MyProject::PlayerData& PlayerData() const { return *m_playerData; }

    const std::string& ThemeWorkId() const;
    const std::string& ThemeWorkName() const;
    int WorkLevel() const;
    const std::vector<std::string>& WorkBackgroundIds() const;
    const std::string& ThumbnailSpriteResourcesPath() const;
    bool HasVoiceFileName() const;
    const std::string& VoiceFilePath() const;
    const std::string& SilhouetteSpriteResourcesPath() const;
    MyProject::ThemeWorkType ThemeWorkType() const;
    bool CanAging() const;

    // Completed stages, 0 to 40, read from the child at every call.
    int Progress() const;
    bool IsPlayed() const { return Progress() > 0; }
    bool IsNotPlayed() const { return Progress() < 1; }
    // The certificate is earned.
    bool IsCompleted() const { return Progress() == 40; }
    // Throws NullReferenceException for a theme that no folder lists.
    const std::string& ThemeWorkFolderId() const;
    // Per background id, its row, or the table's first row for an id the table lacks; worked out once.
    const std::vector<const ThemeWorkBackgroundMaster*>& WorkBackgroundMasters() const;

    // When the last stage was first completed; nothing before that.
    Platform::Task<std::optional<std::chrono::system_clock::time_point>> LoadFinishedAtAsync(const Platform::Component* owner) const;

private:
    MyProject::PlayerData* m_playerData;
    const MyProject::ThemeWorkMaster* m_themeWorkMaster;
    const MyProject::ThemeWorkFolderMaster* m_themeWorkFolderMaster = nullptr;
    mutable bool m_hasWorkBackgroundMasters = false;
    mutable std::vector<const ThemeWorkBackgroundMaster*> m_workBackgroundMasters;
};

}  // namespace MyProject
