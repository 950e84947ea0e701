/*
 * Declares the folder button that a work grid cell drives: the cell registers a click handler
 * once, then calls Setup for a folder or Dispose when it shows a work instead. The button knows
 * nothing of the grid or its context, so the click handler takes no argument and the cell supplies
 * the folder.
 */
#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Work/WorkFileImage.h"
#include "Base/Scripts/UI/Work/WorkNewIcon.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Base/Scripts/UI/Work/WorkUpdateIcon.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderLevelIcons.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderProgress.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/CanvasGroup.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"

namespace MyProject {

class WorkFolderData;

// A folder of works in the work grid: its type frame, level icons, thumbnail, progress dots and badges.
class WorkFolderButton final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void SetOnClick(std::function<void()> action);
    // Only changes the canvas group; the folder and its pictures stay as they are until Setup or
    // Dispose.
    void SetVisible(bool isVisible);
    // The same folder again does nothing, so scrolling does not reload its pictures.
    void Setup(const WorkFolderData& workFolderData);
    void Dispose() override;
    // Null before the first Setup and after Dispose.
    const WorkFolderData* Shown() const { return m_workFolderData; }

private:
    // Shows or hides the whole button at once.
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<Sorvel::UIAgingButton> m_agingButton;
    Platform::Ref<WorkFileImage> m_workTypeImage;
    Platform::Ref<WorkFolderLevelIcons> m_workFolderLevelIcons;
    Platform::Ref<WorkThumbnailImage> m_thumbnailImage;
    Platform::Ref<WorkFolderProgress> m_workFolderProgress;
    Platform::Ref<WorkNewIcon> m_workNewIcon;
    Platform::Ref<WorkUpdateIcon> m_workUpdateIcon;
    // Not owned, and left out of the field list below because it is run-time state rather than a
    // set-up reference.
    const WorkFolderData* m_workFolderData = nullptr;

public:
    PLATFORM_FIELDS(WorkFolderButton, m_canvasGroup, m_buttonEvent, m_agingButton, m_workTypeImage, m_workFolderLevelIcons, m_thumbnailImage,
                    m_workFolderProgress, m_workNewIcon, m_workUpdateIcon)
};

}  // namespace MyProject
