/*
 * Shows one work in a dialog through two Open overloads that share OpenCommon and differ in how
 * they pass the thumbnail and treat the progress parts. The template reads its values by accessor
 * name, so its record types need no common base class. Both overloads set the active state of the
 * progress nodes, because the same dialog may next be opened for the other kind of record.
 */
#pragma once
#include <string>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/Work/WorkProgressBar.h"
#include "Base/Scripts/UI/Work/WorkProgressText.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A forward declaration is enough here, since the row is only taken by reference; the source file
// needs the full type to read it.
class WorkMaster;

// One work shown large: level, type, name, description, thumbnail and, for a child's work, its
// progress. The backdrop, the close button and the Back key close it; it can open again any time.
class WorkDetailDialog final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* EVENT_NAME = "open_work_detail_dialog";

    // A child's work: WorkId, WorkLevel, WorkTypeColor, WorkTypeName, WorkNameWithoutNewLine,
    // WorkDetail, Progress, ProgressAmount and a thumbnail.
    template <class T>
    void Open(const T& workData);
    // A work row: no progress is shown.
    void Open(const WorkMaster& workMaster);

private:
    // The thumbnail comes in one of two forms: a non-null pointer, which is used during the call
    // and not stored, or, when it is null, the last three values. Progress is left to the callers.
    void OpenCommon(const std::string& workId, int workLevel, const Platform::Color& typeColor, const std::string& typeName,
                    const std::string& name, const std::string& detail, const IHasThumbnailSpriteResourcesPath* thumbnail,
                    bool hasThumbnail, const std::string& thumbnailPath, float thumbnailScale);
    void Close();

    // These references may be empty; the code tests each one before using it.
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<WorkThumbnailImage> m_workThumbnailImage;
    Platform::Ref<WorkProgressBar> m_workProgressBar;
    Platform::Ref<WorkProgressText> m_workProgressText;
    Platform::Ref<Platform::UI::Image> m_levelIconBase;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<Platform::Text> m_workTypeText;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<Platform::Text> m_workDetailText;

public:
    PLATFORM_FIELDS(WorkDetailDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_workThumbnailImage, m_workProgressBar,
                    m_workProgressText, m_levelIconBase, m_levelIcon, m_workTypeText, m_workNameText, m_workDetailText)
};

// Defined in the header because it is instantiated for whatever record type the caller passes. A
// plain WorkMaster argument picks the non-template overload instead.
template <class T>
void WorkDetailDialog::Open(const T& workData) {
    // The null pointer selects the separate thumbnail values. The explicit strings let accessors
    // return any type that std::string can be built from.
    OpenCommon(std::string(workData.WorkId()), workData.WorkLevel(), workData.WorkTypeColor(), std::string(workData.WorkTypeName()),
               std::string(workData.WorkNameWithoutNewLine()), std::string(workData.WorkDetail()), nullptr, workData.HasThumbnail(),
               std::string(workData.ThumbnailSpriteResourcesPath()), workData.ThumbnailScale());
    if (auto* bar = m_workProgressBar.Get()) {
        // Activated again because opening a work row switches this node off.
        bar->GetNode()->SetActive(true);
        bar->Setup(workData);
    }
    if (auto* text = m_workProgressText.Get()) {
        text->GetNode()->SetActive(true);
        text->Setup(workData);
    }
}

}  // namespace MyProject
