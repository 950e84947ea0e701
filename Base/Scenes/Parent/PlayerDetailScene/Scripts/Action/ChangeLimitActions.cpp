/*
 * Lets the parent pick a new play count, rest time or time limit for a child and saves it. Each
 * Run passes its own Limit table, dialog and parent to StartChange, which checks them and starts
 * the shared coroutine ChangeAsync. That coroutine awaits the dialog's choice, saves a changed
 * one, then logs and refreshes or shows the failure, and closes the dialog at the end. The tables
 * hold only function pointers and an event name, so a further limit needs a table and a small Run,
 * not a new flow.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/Action/ChangeLimitActions.h"
#include <string>
#include <utility>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(ChangePlayCountLimitAction, ChangePlayCountLimitAction);
PLATFORM_REGISTER_COMPONENT(ChangeRestTimeAction, ChangeRestTimeAction);
PLATFORM_REGISTER_COMPONENT(ChangeTimeLimitOnceAction, ChangeTimeLimitOnceAction);

namespace {

// What one limit reads, saves, logs and says on failure; the flow is the same for all three.
template <class TMaster>
struct Limit {
    // The row in force now; compared by address with the chosen one.
    const TMaster* (*current)(const PlayerData&);
    // The component is passed along as the owner of the save; the result tells whether the value
    // was stored.
    Platform::Task<bool> (*save)(PlayerData&, const Platform::Component*, const TMaster&);
    const char* eventName;
    // Read after the save.
    int (*eventValue)(const PlayerData&, const TMaster&);
    // A function rather than a text, called only after a refused save.
    const Sorvel::TextId& (*failureText)();
};

// This save takes the plain number, and the log uses the chosen row, while the other two limits
// save the row itself and log the minutes read back from the child.
const Limit<PlayCountLimitMaster> kPlayCountLimit{
    [](const PlayerData& p) { return p.PlayCountLimitMaster(); },
    [](PlayerData& p, const Platform::Component* o, const PlayCountLimitMaster& row) { return p.SavePlayCountLimitAsync(o, row.Value()); },
    "change_play_count_limit",
    [](const PlayerData&, const PlayCountLimitMaster& row) { return row.Value(); },
    &TextIds::PLAYER_DETAIL_FAILURE_CHANGE_PLAY_COUNT_LIMIT,
};

// The logged minutes come from the child, so they are right only once the save has finished.
const Limit<PlayerRestTimeMaster> kRestTime{
    [](const PlayerData& p) { return p.RestTimeMaster(); },
    [](PlayerData& p, const Platform::Component* o, const PlayerRestTimeMaster& row) { return p.SaveRestTimeMinutesAsync(o, row); },
    "change_rest_time",
    [](const PlayerData& p, const PlayerRestTimeMaster&) { return static_cast<int>(p.RestTimeMinutes()); },
    &TextIds::PLAYER_DETAIL_FAILURE_CHANGE_REST_TIME,
};

const Limit<PlayerTimeLimitOnceMaster> kTimeLimitOnce{
    [](const PlayerData& p) { return p.TimeLimitOnceMaster(); },
    [](PlayerData& p, const Platform::Component* o, const PlayerTimeLimitOnceMaster& row) { return p.SaveTimeLimitOnceMinutesAsync(o, row); },
    "change_time_limit",
    [](const PlayerData& p, const PlayerTimeLimitOnceMaster&) { return static_cast<int>(p.TimeLimitOnceMinutes()); },
    &TextIds::PLAYER_DETAIL_FAILURE_CHANGE_TIME_LIMIT_ONCE,
};

// limit stays a reference across the awaits, so it must name an object that outlives the flow, as
// the constants above do. playerData is taken by value and keeps the child alive until the end.
template <class TMaster>
Platform::Task<void> ChangeAsync(const Limit<TMaster>& limit, Platform::Component* owner, TimeChoiceDialog<TMaster>* dialog,
                                 DialogParent* dialogParent, std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup) {
    // Dialog and parent can be destroyed during an await, so after one they are reached through
    // these Refs and tested first.
    Platform::Ref<TimeChoiceDialog<TMaster>> dialogRef(dialog);
    Platform::Ref<DialogParent> parentRef(dialogParent);
    // Read before the dialog opens. If the child has the 30 minute row and 30 is picked again,
    // chosen equals old: nothing is saved, logged or refreshed. If old is null, each picked row
    // counts as new.
    const TMaster* old = limit.current(*playerData);
    Platform::Task<const TMaster*> open = dialog->OpenAsync(old);
    // A null choice skips the save and goes straight to the close.
    const TMaster* chosen = co_await std::move(open);
    // The rows are single instances: the same value is the same row.
    if (chosen && chosen != old) {
        Platform::Task<bool> save = limit.save(*playerData, owner, *chosen);
        if (co_await std::move(save)) {
            AnalyticsHelperWrapper::LogEventWithLog(limit.eventName, limit.eventValue(*playerData, *chosen));
            if (onSetup) onSetup();
        } else if (auto* parent = parentRef.Get()) {
            Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(limit.failureText(), parent);
            // Awaited, so the choice dialog stays open behind the message until that is done.
            co_await std::move(message);
        }
    }
    // Reached on each normal path: no choice, same choice, saved or refused.
    if (auto* shown = dialogRef.Get()) {
        Platform::Task<void> close = shown->CloseAsync();
        co_await std::move(close);
    }
}

template <class TMaster>
void StartChange(const Limit<TMaster>& limit, Platform::Component* owner, TimeChoiceDialog<TMaster>* dialog, DialogParent* dialogParent,
           std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup) {
    // Checked outside the coroutine, so that a missing reference throws out of Run to its caller
    // instead of ending up in a forgotten task.
    if (!dialog || !dialogParent) throw Platform::NullReferenceException();
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    ChangeAsync(limit, owner, dialog, dialogParent, std::move(playerData), std::move(onSetup)).Forget();
}

}  // namespace

void ChangePlayCountLimitAction::Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup) {
    StartChange(kPlayCountLimit, this, m_playCountLimitDialog.Get(), m_dialogParent.Get(), std::move(playerData), std::move(onSetup));
}

void ChangeRestTimeAction::Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup) {
    StartChange(kRestTime, this, m_restTimeDialog.Get(), m_dialogParent.Get(), std::move(playerData), std::move(onSetup));
}

void ChangeTimeLimitOnceAction::Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup) {
    StartChange(kTimeLimitOnce, this, m_timeLimitOnceDialog.Get(), m_dialogParent.Get(), std::move(playerData), std::move(onSetup));
}

}  // namespace MyProject::PlayerDetail
