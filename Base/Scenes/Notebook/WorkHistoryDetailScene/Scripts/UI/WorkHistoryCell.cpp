/*
 * Fills one reusable row of the dated study list and reports its click to the list's context.
 * UpdateContent keeps the current row in m_row, and the click handler set once in Awake reads it
 * at click time, so it follows whichever play the cell shows.
 */
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/UI/WorkHistoryCell.h"
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkHistoryDetail {

PLATFORM_REGISTER_COMPONENT(WorkHistoryCell, WorkHistoryCell);
PLATFORM_REGISTER_COMPONENT(WorkHistoryCellScrollRect, WorkHistoryCellScrollRect);

namespace {
// Work, mission number and play time together identify a play; the other fields take no part.
bool SamePlay(const WorkHistoryData& a, const WorkHistoryData& b) {
    return a.WorkId() == b.WorkId() && a.MissionNumber().Value() == b.MissionNumber().Value() && a.PlayDateTime() == b.PlayDateTime();
}
}  // namespace

void WorkHistoryCell::Awake() {
    Platform::Ref<WorkHistoryCell> self(this);
    // Captures a Ref rather than this, so a click after the cell is gone does nothing. A cell that
    // was never filled has no row and ignores clicks too.
    if (auto* button = m_button.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (!cell || !cell->m_row) return;
        auto* context = cell->Context();
        if (context && context->OnClick) context->OnClick(*cell->m_row);
    });
}

void WorkHistoryCell::UpdateContent(const WorkHistoryData& row) {
    // The number depends on the place in the list, which a reused cell may change without the row.
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(Index() + 1));
    // The same play is already on show, so the texts, icons and thumbnail are not set up again.
    if (m_row && SamePlay(*m_row, row)) return;
    m_row = row;
    const WorkMaster* work = row.WorkMaster();
    if (!work) return;
    if (auto* name = m_workNameText.Get()) name->Setup(work->WorkName());
    if (auto* level = m_levelIcon.Get()) level->Setup(work->WorkLevel());
    if (auto* thumbnail = m_workThumbnailImage.Get()) thumbnail->Setup(*work);
    if (auto* seal = m_sealIcon.Get()) {
        // Switched both ways, because a reused cell may still show the seal of its previous row.
        seal->GetNode()->SetActive(row.SealMaster() != nullptr);
        if (row.SealMaster()) seal->Setup(row.SealMaster(), false);
    }
    if (auto* text = m_missionNumberText.Get()) text->SetText(std::to_string(row.MissionNumber().Value()));
    if (auto* back = m_missionNumberBackImage.Get()) back->SetColor(m_workTypeColorSetting.GetColor(work->WorkType()));
    // Stored as an instant; the parent reads it on the device's clock.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(row.PlayDateTime());
    std::tm local{};
    // Writes into the local struct, unlike localtime, which shares one static buffer.
    localtime_r(&seconds, &local);
    // The text table's formatter ignores format parts, so the minutes come padded.
    char minutes[4];
    // Minutes run from 0 to 59, so two digits and the terminator fit; 5 becomes "05".
    std::snprintf(minutes, sizeof minutes, "%02d", local.tm_min);
    // tm_mon counts from 0, so March arrives as 2 and is shown as 3. The hour is on the 24-hour
    // clock and goes in unpadded.
    if (auto* text = m_dateTimeText.Get())
        text->SetText(TextIds::WORK_HISTORY_DETAIL_DATE_TEXT().FormatWith(local.tm_mon + 1, local.tm_mday, local.tm_hour, std::string(minutes)).Value());
}

// Reads back the text on show; empty when the cell has no number text.
std::string WorkHistoryCell::NumberText() const {
    auto* text = m_numberText.Get();
    return text ? text->text() : std::string();
}

std::string WorkHistoryCell::DateText() const {
    auto* text = m_dateTimeText.Get();
    return text ? text->text() : std::string();
}

}  // namespace MyProject::WorkHistoryDetail
