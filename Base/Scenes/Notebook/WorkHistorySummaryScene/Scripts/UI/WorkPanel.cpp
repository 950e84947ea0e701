/*
 * Fills one panel for a played work, or blanks it when the id is empty or has no master row. Setup
 * looks the work up once, switches all the content parts on or off together, and sets the tap
 * handler to match. IsShown and CountText read the state back from the widgets, not from stored
 * copies.
 */
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/UI/WorkPanel.h"
#include <utility>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"

namespace MyProject::WorkHistorySummary {

PLATFORM_REGISTER_COMPONENT(WorkPanel, WorkPanel);

void WorkPanel::Setup(const std::string& workId, int count, std::function<void()> onClick) {
    // An empty id skips the table lookup; callers pass one to blank a spare panel.
    const WorkMaster* work = workId.empty() ? nullptr : WorkMasterTable::FindByWorkIdCanBeNull(WorkId(workId));
    const bool isShown = work != nullptr;
    // Generic because the parts have different component types; missing parts are skipped.
    auto show = [isShown](auto& ref) {
        if (auto* part = ref.Get()) part->GetNode()->SetActive(isShown);
    };
    show(m_thumbnailBackImage);
    show(m_workThumbnailImage);
    show(m_workNameText);
    show(m_levelIcon);
    show(m_workTypeImage);
    show(m_countText);
    // Setting null on a hidden panel replaces the handler of an earlier Setup, so a blank panel
    // cannot open the previous work.
    if (auto* button = m_button.Get()) button->SetOnClick(isShown ? std::move(onClick) : nullptr);
    // The hidden parts keep their old contents, which the next successful Setup overwrites.
    if (!work) return;
    if (auto* text = m_countText.Get()) text->SetText(count);
    if (auto* thumbnail = m_workThumbnailImage.Get()) thumbnail->Setup(*work);
    if (auto* name = m_workNameText.Get()) name->Setup(work->WorkName());
    if (auto* level = m_levelIcon.Get()) level->Setup(work->WorkLevel());
    if (auto* type = m_workTypeImage.Get()) type->Setup(work->WorkType());
}

// The name stands for the whole panel, since Setup switches all the parts together. Without a name
// widget this is false even if other parts show.
bool WorkPanel::IsShown() const {
    auto* name = m_workNameText.Get();
    return name && name->GetNode()->ActiveSelf();
}

// Reads the Text component on the same node as the count widget, so it gives the string as
// displayed; empty when either is missing.
std::string WorkPanel::CountText() const {
    auto* text = m_countText.Get();
    auto* label = text ? text->GetNode()->GetComponent<Platform::Text>() : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace MyProject::WorkHistorySummary
