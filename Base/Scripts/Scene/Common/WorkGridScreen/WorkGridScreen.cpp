#include "Base/Scripts/Scene/Common/WorkGridScreen/WorkGridScreen.h"
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderDatas.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleDisabledWork.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderDialog.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"

namespace MyProject::WorkGridScreen {

Menu::Menu() = default;
Menu::Menu(Menu&&) noexcept = default;
Menu& Menu::operator=(Menu&&) noexcept = default;
Menu::~Menu() = default;

Menu MakeMenu(const PlayerData& playerData) {
    const WorkDatas& workDatas = playerData.WorkDatas();
    const std::vector<std::string> hideWorkIds = playerData.GetHideWorkIds(workDatas.WorkMasters());
    Menu menu;
    menu.Folders = std::make_unique<WorkFolderDatas>(workDatas, hideWorkIds);
    menu.Cells = std::make_unique<WorkFileOrFolderDatas>(workDatas, *menu.Folders, VisibleDisabledWork::Value(), hideWorkIds);
    return menu;
}

Placement FindPlacement(const PlayerData& playerData, const Menu& menu, const WorkId& workId, bool isReset) {
    Placement placement;
    if (!workId.IsValid()) return placement;
    const WorkDatas& workDatas = playerData.WorkDatas();
    // Only a folder the menu shows holds the work for this screen: a work with a cell of its own, or listed by a
    // folder row the menu leaves out, is found in the main grid or nowhere.
    const WorkFolderData* folder = menu.Cells->FindByWorkId(workId) ? nullptr : menu.Folders->FindByWorkId(workId);
    if (folder && !menu.Cells->FindByWorkFolderId(folder->WorkFolderId())) folder = nullptr;
    // A hidden work is in no folder for the child, so nothing opens for it.
    if (folder && std::find(folder->WorkDatas().begin(), folder->WorkDatas().end(), workDatas.GetIdData(workId)) == folder->WorkDatas().end())
        folder = nullptr;
    placement.Folder = folder;

    // A work inside a folder is marked in the folder's own grid on a return, and by its folder on a fresh entry.
    if (!folder) placement.Mark = menu.Cells->FindByWorkId(workId);
    else if (isReset) placement.Mark = menu.Cells->FindByWorkFolderId(folder->WorkFolderId());
    else placement.FolderWork = workDatas.GetIdData(workId);
    return placement;
}

Platform::Task<void> OpenFolderAsync(WorkFolderDialog* dialog, WorkFileOrFolderButtonGridView* mainGrid, std::shared_ptr<PlayerData> playerData,
                                     const WorkFolderData* workFolderData, bool isPlayOpenAnimation, std::function<void(const WorkData&)> onChosen) {
    if (!dialog || !workFolderData || dialog->IsOpen()) co_return;
    Platform::Ref<WorkFolderDialog> ref(dialog);
    if (mainGrid) mainGrid->Stop();
    Platform::Task<const WorkData*> open = dialog->OpenAsync(std::move(playerData), workFolderData, isPlayOpenAnimation);
    const WorkData* chosen = co_await std::move(open);
    if (!ref) co_return;
    if (chosen) {
        if (onChosen) onChosen(*chosen);
        co_return;
    }
    Platform::Task<void> close = ref.Get()->CloseAsync();
    co_await std::move(close);
}

Platform::Task<void> OpenMissionSelectAsync(Platform::Component* owner, std::shared_ptr<PlayerData> playerData, WorkId workId,
                                            std::string workCategoryColorId, std::function<void()> onBack) {
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    Platform::Ref<Platform::Component> self(owner);
    // The cover starts at the tap and the missions are read meanwhile; the scene is then built under it.
    Platform::Task<> cover = Fade::FadeOutAsync();
    Platform::Task<std::vector<std::shared_ptr<MissionData>>> load = playerData->GetOrLoadMissionDataArrayAsync(owner, workId);
    std::vector<std::shared_ptr<MissionData>> missions;
    std::exception_ptr failure;
    try {
        missions = co_await std::move(load);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || !self) {
        // Nothing to open: the failure is reported once the screen is covered, the cover's own first.
        co_await std::move(cover);
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    auto record = std::make_shared<MissionSelectSceneData>(std::move(playerData), std::move(workId), std::move(workCategoryColorId), std::move(missions),
                                                           std::move(onBack), false, std::vector<const WorkData*>{});
    Platform::Task<void> open = SceneBaseLoader::LoadUnderFadeAsync(std::move(record));
    co_await std::move(open);
    co_await std::move(cover);
}

}  // namespace MyProject::WorkGridScreen
