/*
 * Fills the work dialog, opens it and wires the ways to close it. OpenCommon does the part shared
 * by both kinds of record, and each Open then sets the progress parts. Each widget is checked
 * before use, so a layout lacking some of them still shows the rest.
 */
#include "Base/Scripts/UI/WorkDetail/WorkDetailDialog.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkDetailDialog, WorkDetailDialog);

void WorkDetailDialog::Open(const WorkMaster& workMaster) {
    // The row itself is passed as the thumbnail source, so the last three arguments are
    // placeholders that OpenCommon does not read.
    OpenCommon(workMaster.WorkIdText(), workMaster.WorkLevel(), workMaster.WorkTypeColor(), workMaster.WorkTypeName(),
               workMaster.WorkNameWithoutNewLine(), workMaster.WorkDetail(), &workMaster, false, {}, 1.0f);
    // Hidden explicitly because an earlier Open for a child's work may have left the progress
    // parts active.
    if (auto* bar = m_workProgressBar.Get()) bar->GetNode()->SetActive(false);
    if (auto* text = m_workProgressText.Get()) text->GetNode()->SetActive(false);
}

void WorkDetailDialog::OpenCommon(const std::string& workId, int workLevel, const Platform::Color& typeColor, const std::string& typeName,
                                  const std::string& name, const std::string& detail, const IHasThumbnailSpriteResourcesPath* thumbnail,
                                  bool hasThumbnail, const std::string& thumbnailPath, float thumbnailScale) {
    AnalyticsHelperWrapper::LogEventWithLog(EVENT_NAME, workId);
    if (auto* animation = m_dialogAnimation.Get()) animation->Open();
    if (auto* level = m_levelIcon.Get()) level->Setup(workLevel);
    if (auto* base = m_levelIconBase.Get()) base->SetColor(typeColor);
    if (auto* text = m_workTypeText.Get()) text->SetText(typeName);
    if (auto* text = m_workNameText.Get()) text->Setup(name);
    if (auto* text = m_workDetailText.Get()) text->SetText(detail);
    if (auto* image = m_workThumbnailImage.Get()) {
        // A non-null source wins over the separate thumbnail values.
        if (thumbnail) image->Setup(*thumbnail, false);
        else image->Setup(hasThumbnail, thumbnailPath, thumbnailScale, false);
    }
    // Paired with the Remove in Close, which uses the same owner.
    if (auto* close = m_closeButton.Get()) AndroidBackKey::Add(this, close);
    // The handler holds a Ref and checks it on each click instead of keeping a bare pointer to the
    // dialog.
    auto onClose = [self = Platform::Ref<WorkDetailDialog>(this)] {
        if (auto* dialog = self.Get()) dialog->Close();
    };
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(onClose);
    if (auto* close = m_closeButton.Get()) close->SetOnClick(onClose);
}

void WorkDetailDialog::Close() {
    if (auto* animation = m_dialogAnimation.Get()) animation->Close();
    AndroidBackKey::Remove(this);
}

}  // namespace MyProject
