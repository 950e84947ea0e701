/*
 * Declares a reusable grid cell. The row it holds serves three purposes: it is what a tap reports,
 * it tells a plain refresh from a new row, and it lets a finished load see whether its picture is
 * still wanted.
 */
#pragma once
#include <memory>
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/UI/WorkBackgroundCellGridView.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"

namespace MyProject::WorkBackgroundCustom {

// One background of the grid: its preview and, when chosen, the selection frame.
class WorkBackgroundCell final : public CellBase<const WorkBackgroundMaster*, WorkBackgroundCellGridViewContext> {
public:
    void UpdateContent(const WorkBackgroundMaster* const& row) override;
    // Null until the first UpdateContent with a row.
    const WorkBackgroundMaster* Row() const { return m_workBackgroundMaster; }
    // Reads the frame node's own active flag, not the selected list, so it tells what the last
    // UpdateContent drew.
    bool IsSelectedLook() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Keeps the bare row pointer across its wait, so the row has to outlive the load.
    Platform::Task<void> LoadAsync(const WorkBackgroundMaster* row);

    Platform::Ref<Platform::UI::Image> m_backgroundImage;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::UI::Image> m_selectedFrame;
    // Not owned; compared by address, so the same row must come with the same pointer each time.
    const WorkBackgroundMaster* m_workBackgroundMaster = nullptr;
    std::unique_ptr<ReusableAssetLoaderFromResources<Platform::Sprite>> m_spriteLoader;

public:
    PLATFORM_FIELDS(WorkBackgroundCell, m_backgroundImage, m_button, m_selectedFrame)
};

}  // namespace MyProject::WorkBackgroundCustom
