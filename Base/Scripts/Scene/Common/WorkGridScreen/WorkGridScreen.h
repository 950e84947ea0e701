#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;
class WorkData;
class WorkFileOrFolderButtonGridView;
class WorkFileOrFolderData;
class WorkFileOrFolderDatas;
class WorkFolderData;
class WorkFolderDatas;
class WorkFolderDialog;

// What the screens with a work grid and a folder dialog share: where a work they open at is shown, and
// the folder dialog's flow.
namespace WorkGridScreen {

// The child's menu: its folders and the grid's cells, hidden works left out.
struct Menu {
    std::unique_ptr<WorkFolderDatas> Folders;
    std::unique_ptr<WorkFileOrFolderDatas> Cells;
    Menu();
    Menu(Menu&&) noexcept;
    Menu& operator=(Menu&&) noexcept;
    ~Menu();
};
Menu MakeMenu(const PlayerData& playerData);

struct Placement {
    // A folder the menu shows that holds the work: a return reopens it.
    const WorkFolderData* Folder = nullptr;
    // The main grid's cell to scale in: the work's own cell, or on a fresh entry its folder.
    const WorkFileOrFolderData* Mark = nullptr;
    // The work to scale in inside the reopened folder.
    const WorkData* FolderWork = nullptr;
};
// Nothing for an empty id, a work the menu does not show, or a work hidden from the child.
Placement FindPlacement(const PlayerData& playerData, const Menu& menu, const WorkId& workId, bool isReset);

// Opens the folder (unless the dialog is already open) and hands a chosen work to onChosen; a dismissal
// closes the dialog. The main grid's entrance stops first.
Platform::Task<void> OpenFolderAsync(WorkFolderDialog* dialog, WorkFileOrFolderButtonGridView* mainGrid, std::shared_ptr<PlayerData> playerData,
                                     const WorkFolderData* workFolderData, bool isPlayOpenAnimation, std::function<void(const WorkData&)> onChosen);

// Loads the work's missions under the fade and builds mission select for it there, shown as the cover lifts;
// nothing when owner is gone before the missions are read.
Platform::Task<void> OpenMissionSelectAsync(Platform::Component* owner, std::shared_ptr<PlayerData> playerData, WorkId workId,
                                            std::string workCategoryColorId, std::function<void()> onBack);

}  // namespace WorkGridScreen
}  // namespace MyProject
