#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/System/CellView/CellGridViewBase.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class WorkData;
class WorkFileOrFolderButtonCell;
class WorkFileOrFolderData;
class WorkFolderData;

// Shared by the cells of the main work grid.
struct WorkFileOrFolderButtonGridViewContext {
    // The marked entry: the first cell that shows it prepares a scale-in and clears it.
    const WorkFileOrFolderData* PlayWorkFileOrFolderData = nullptr;
    std::function<void(const WorkData&)> OnClickWorkFileButton;
    std::function<void(const WorkFolderData&)> OnClickWorkFolderButton;
};

// The main work grid: a cell per work or folder; nullptr entries are empty cells that fill a group's row.
class WorkFileOrFolderButtonGridView final : public CellGridViewBase<const WorkFileOrFolderData*, WorkFileOrFolderButtonGridViewContext> {
    using Base = CellGridViewBase<const WorkFileOrFolderData*, WorkFileOrFolderButtonGridViewContext>;

public:
    void SetPlayWorkFileOrFolderData(const WorkFileOrFolderData* data) { Context().PlayWorkFileOrFolderData = data; }
    void SetOnClickWorkFileButton(std::function<void(const WorkData&)> action) { Context().OnClickWorkFileButton = std::move(action); }
    void SetOnClickWorkFolderButton(std::function<void(const WorkFolderData&)> action) { Context().OnClickWorkFolderButton = std::move(action); }

    void JumpToIndex(const std::vector<const WorkFileOrFolderData*>& entries, const WorkId& workId);
    // The shown cells fade in in reading order, empty cells left out.
    void PlayFadeIn();
    // The first cell holding a prepared scale-in plays it; nothing without one.
    void PlayScaleIn();
    // The cells on screen, in reading order.
    std::vector<WorkFileOrFolderButtonCell*> Cells() const;

private:
    TweenFadeInPlayerSetting m_tweenFadeInPlayerSetting;

public:
    PLATFORM_FIELDS_BASE(WorkFileOrFolderButtonGridView, Base, m_tweenFadeInPlayerSetting)
};

}  // namespace MyProject
