/*
 * Lets the parent pick a row of a limit table and waits for the answer. OpenAsync highlights the
 * old row, and each click moves m_selectedMaster, whose change callback rebuilds the buttons. The
 * Change button returns the selected row; the caller then calls CloseAsync.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TimeChoiceDialog.h"
#include <memory>
#include <vector>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/UI/Dialog/DialogAnswer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(PlayCountLimitDialog, PlayerDetailPlayCountLimitDialog);
PLATFORM_REGISTER_COMPONENT(RestTimeDialog, PlayerDetailRestTimeDialog);
PLATFORM_REGISTER_COMPONENT(TimeLimitOnceDialog, PlayerDetailTimeLimitOnceDialog);

namespace {

// The rest time has no unlimited row.
bool IsUnlimited(const PlayCountLimitMaster& row) { return row.IsUnlimited(); }
bool IsUnlimited(const PlayerRestTimeMaster&) { return false; }
bool IsUnlimited(const PlayerTimeLimitOnceMaster& row) { return row.IsUnlimited(); }

// The pointer argument is never read; its type alone picks the table, which lets the template call
// one name for all three.
const std::vector<PlayCountLimitMaster>& Rows(const PlayCountLimitMaster*) { return PlayCountLimitMasterTable::All(); }
const std::vector<PlayerRestTimeMaster>& Rows(const PlayerRestTimeMaster*) { return PlayerRestTimeMasterTable::All(); }
const std::vector<PlayerTimeLimitOnceMaster>& Rows(const PlayerTimeLimitOnceMaster*) { return PlayerTimeLimitOnceMasterTable::All(); }

}  // namespace

template <class TMaster>
void TimeChoiceDialog<TMaster>::Rebuild() {
    Platform::Ref<TimeChoiceDialog> self(this);
    std::vector<TimeButtonData> list;
    // Rows are compared and returned by address, so the table must stay in place while the dialog
    // is open.
    for (const TMaster& row : Rows(static_cast<const TMaster*>(nullptr))) {
        const TMaster* rowPtr = &row;
        // Clicking B while A is selected triggers one rebuild with B highlighted; clicking B again
        // changes nothing.
        list.emplace_back(row.Value(), IsUnlimited(row), rowPtr == m_selectedMaster.Value(), [self, rowPtr] {
            if (auto* dialog = self.Get()) dialog->m_selectedMaster.SetValueIfNotEqual(rowPtr);
        });
    }
    m_timeButtonArray->Setup(list);
}

template <class TMaster>
Platform::Task<const TMaster*> TimeChoiceDialog<TMaster>::OpenAsync(const TMaster* oldMaster) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_changeButton || !m_timeButtonArray) throw Platform::NullReferenceException();
    Platform::Ref<TimeChoiceDialog> self(this);
    m_dialogAnimation->Open();
    // Set without the callback, as the list is built directly below. A null oldMaster highlights
    // no row.
    m_selectedMaster.SetValueWithoutCallback(oldMaster);
    Rebuild();

    DialogAnswer<const TMaster*> answer(this, m_dialogFade.Get(), m_closeButton.Get(), nullptr);
    // Reads the selection at the press, not at opening.
    m_changeButton->SetOnClick([result = answer.Result(), self]() mutable {
        if (auto* dialog = self.Get()) result.TrySetResult(dialog->m_selectedMaster.Value());
    });
    m_selectedMaster.OnChange() = [self] {
        if (auto* dialog = self.Get()) dialog->Rebuild();
    };

    Platform::Task<const TMaster*> wait = answer.WaitAsync();
    const TMaster* chosen = co_await std::move(wait);
    // The dialog was destroyed while waiting, which is reported as a cancellation and not as a
    // choice.
    if (!self) throw Platform::OperationCanceledException();
    co_return chosen;
}

template <class TMaster>
Platform::Task<void> TimeChoiceDialog<TMaster>::CloseAsync() {
    if (!m_dialogAnimation) co_return;
    Platform::Task<void> close = m_dialogAnimation->CloseAsync();
    co_await std::move(close);
}

// The member definitions live in this file, so each table type used must be instantiated here.
template class TimeChoiceDialog<PlayCountLimitMaster>;
template class TimeChoiceDialog<PlayerRestTimeMaster>;
template class TimeChoiceDialog<PlayerTimeLimitOnceMaster>;

}  // namespace MyProject::PlayerDetail
