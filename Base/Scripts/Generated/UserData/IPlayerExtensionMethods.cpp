/*
 * Gives each wrapped IPlayer call two overloads that run it under a counted "Network" handle. The
 * token overloads hand the player, the member's name and pointer, and the arguments to
 * CountedCall::Run, which holds the handle while the member works. The owner overloads go through
 * CountedCall::WithOwner, which turns the component into its destroy token and calls back into the
 * token overload of the same name, so the handle is taken in one place. No state is kept here
 * between calls.
 */
#include "Base/Scripts/Generated/UserData/IPlayerExtensionMethods.h"

#include <utility>

#include "Base/Scripts/Generated/UserData/CountedCall.h"
#include "Base/Scripts/UserData/Interface/IPlayerAchievement.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"

namespace MyProject {

// The string and the member pointer are separate arguments that the compiler does not tie
// together: the string names the handle, the pointer picks the call. A rename has to touch both,
// or the handle carries a stale name.
Platform::Task<bool> IPlayerExtensionMethods::AddCollectionViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                            std::vector<std::string> achievementIds,
                                                                                            Platform::CancellationToken cancellationToken) {
    // Run deduces its result type from the member pointer, so the member must be non-const and
    // return a Platform::Task. A second overload of that kind in IPlayer would make the deduction
    // ambiguous.
    return CountedCall::Run(std::move(self), "AddCollectionViewedAchievementIdsAsync", std::move(cancellationToken),
                            &IPlayer::AddCollectionViewedAchievementIdsAsync, std::move(achievementIds));
}

// The owner is judged at the moment of the call, since WithOwner is an ordinary function and not a
// coroutine. Without a live owner the player is not looked at either, so a null self goes
// unnoticed on that path.
Platform::Task<bool> IPlayerExtensionMethods::AddCollectionViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                            const Platform::Component* component,
                                                                                            std::vector<std::string> achievementIds) {
    // Capturing by reference works because WithOwner calls the lambda at most once and before it
    // returns, while the parameters still exist. A stored or repeated callback would read dead or
    // moved-from values.
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        // The token in last place selects the token overload. The owner overload wants a component
        // pointer in second place, so this call cannot recurse into itself.
        return AddCollectionViewedAchievementIdsAsyncWithLog(std::move(self), std::move(achievementIds), std::move(token));
    });
}

// A member without a result still reports failure: Run keeps a bool only as its own success
// marker, then ends the task with nothing or rethrows what the member threw.
Platform::Task<void> IPlayerExtensionMethods::AddComprehensionTestPlayLogWithLog(std::shared_ptr<IPlayer> self,
                                                                                 std::string comprehensionTestId,
                                                                                 int32_t correctAnswerCount,
                                                                                 Platform::CancellationToken cancellationToken) {
    // The id is moved into Run's coroutine frame, because this function's parameters are gone once
    // it returns, possibly while the member is still waiting. The integer is simply copied.
    return CountedCall::Run(std::move(self), "AddComprehensionTestPlayLog", std::move(cancellationToken),
                            &IPlayer::AddComprehensionTestPlayLog, std::move(comprehensionTestId), correctAnswerCount);
}

// An owner destroyed during the call does not stop the member: it runs to its end, and only then
// does the fired token turn the outcome into a cancellation. A cancelled task is therefore no
// proof that nothing was stored.
Platform::Task<void> IPlayerExtensionMethods::AddComprehensionTestPlayLogWithLog(std::shared_ptr<IPlayer> self,
                                                                                 const Platform::Component* component,
                                                                                 std::string comprehensionTestId,
                                                                                 int32_t correctAnswerCount) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return AddComprehensionTestPlayLogWithLog(std::move(self), std::move(comprehensionTestId), correctAnswerCount, std::move(token));
    });
}

// The AddPlayLogResult reaches the caller only if the token has not fired by the time the member
// succeeds. Otherwise it is dropped, and a caller that retries after the cancellation calls a
// member that has already run once.
Platform::Task<AddPlayLogResult> IPlayerExtensionMethods::AddSelectionWorkPlayLogWithLog(
    std::shared_ptr<IPlayer> self, std::string workId, int32_t missionNumber, WorkResult result,
    std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord, Platform::CancellationToken cancellationToken) {
    // The record is shared, not cloned: the coroutine frame holds a reference until the call ends,
    // so the record outlives a caller that lets go of it, and changes made to it meanwhile are
    // visible on both sides.
    return CountedCall::Run(std::move(self), "AddSelectionWorkPlayLog", std::move(cancellationToken), &IPlayer::AddSelectionWorkPlayLog,
                            std::move(workId), missionNumber, result, std::move(selectionWorkRecord));
}

// Owner overloads take the component right after the player, while token overloads take the token
// last. Switching a call site between the forms means moving an argument as well as changing its
// type.
Platform::Task<AddPlayLogResult> IPlayerExtensionMethods::AddSelectionWorkPlayLogWithLog(
    std::shared_ptr<IPlayer> self, const Platform::Component* component, std::string workId, int32_t missionNumber, WorkResult result,
    std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return AddSelectionWorkPlayLogWithLog(std::move(self), std::move(workId), missionNumber, result, std::move(selectionWorkRecord),
                                              std::move(token));
    });
}

// The two ids share a type, and so do the two numbers, so a swapped pair compiles. The arguments
// "a", 2, "b", 3 reach the member as themeId "a", stageNumber 2, workId "b" and missionNumber 3.
Platform::Task<AddPlayLogResult> IPlayerExtensionMethods::AddThemeWorkPlayLogWithLog(std::shared_ptr<IPlayer> self, std::string themeId,
                                                                                     int32_t stageNumber, std::string workId,
                                                                                     int32_t missionNumber, WorkResult result,
                                                                                     std::shared_ptr<IThemeWorkRecord> themeWorkRecord,
                                                                                     Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "AddThemeWorkPlayLog", std::move(cancellationToken), &IPlayer::AddThemeWorkPlayLog,
                            std::move(themeId), stageNumber, std::move(workId), missionNumber, result, std::move(themeWorkRecord));
}

Platform::Task<AddPlayLogResult> IPlayerExtensionMethods::AddThemeWorkPlayLogWithLog(
    std::shared_ptr<IPlayer> self, const Platform::Component* component, std::string themeId, int32_t stageNumber, std::string workId,
    int32_t missionNumber, WorkResult result, std::shared_ptr<IThemeWorkRecord> themeWorkRecord) {
    // The strings and the record pointer are moved, not copied, through both overloads. Once the
    // lambda has run, these parameters are moved-from and must not be read.
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return AddThemeWorkPlayLogWithLog(std::move(self), std::move(themeId), stageNumber, std::move(workId), missionNumber, result,
                                          std::move(themeWorkRecord), std::move(token));
    });
}

// An empty id list is no shortcut: the member is still called with it, and the handle is still
// taken for that time.
Platform::Task<bool> IPlayerExtensionMethods::AddUnlockEffectViewedAchievementIdsAsyncWithLog(
    std::shared_ptr<IPlayer> self, std::vector<std::string> achievementIds, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "AddUnlockEffectViewedAchievementIdsAsync", std::move(cancellationToken),
                            &IPlayer::AddUnlockEffectViewedAchievementIdsAsync, std::move(achievementIds));
}

// The two forms treat a token that has already fired differently. Here the member is not called at
// all; the token overload would still call it and cancel only afterwards.
Platform::Task<bool> IPlayerExtensionMethods::AddUnlockEffectViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                              const Platform::Component* component,
                                                                                              std::vector<std::string> achievementIds) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return AddUnlockEffectViewedAchievementIdsAsyncWithLog(std::move(self), std::move(achievementIds), std::move(token));
    });
}

// Both lists go to the member untouched. Lengths, order and duplicates are not looked at on the
// way, so a rule that ties one list to the other is not enforced at this level.
Platform::Task<void> IPlayerExtensionMethods::CompleteSelectionWorkForDebugWithLog(std::shared_ptr<IPlayer> self,
                                                                                   std::vector<std::string> workIds,
                                                                                   std::vector<int32_t> progresses,
                                                                                   Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "CompleteSelectionWorkForDebug", std::move(cancellationToken),
                            &IPlayer::CompleteSelectionWorkForDebug, std::move(workIds), std::move(progresses));
}

// With a live owner, a failure of the member comes out of the returned task when it is awaited,
// not out of this function, because Run is a coroutine and rethrows inside its own body.
Platform::Task<void> IPlayerExtensionMethods::CompleteSelectionWorkForDebugWithLog(std::shared_ptr<IPlayer> self,
                                                                                   const Platform::Component* component,
                                                                                   std::vector<std::string> workIds,
                                                                                   std::vector<int32_t> progresses) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return CompleteSelectionWorkForDebugWithLog(std::move(self), std::move(workIds), std::move(progresses), std::move(token));
    });
}

Platform::Task<void> IPlayerExtensionMethods::CompleteThemeWorkForDebugWithLog(std::shared_ptr<IPlayer> self,
                                                                               std::vector<std::string> themeIds,
                                                                               std::vector<int32_t> progresses,
                                                                               Platform::CancellationToken cancellationToken) {
    // CompleteSelectionWorkForDebug takes the same argument types, so the compiler would accept
    // its pointer here, and the theme ids would then be read as work ids.
    return CountedCall::Run(std::move(self), "CompleteThemeWorkForDebug", std::move(cancellationToken), &IPlayer::CompleteThemeWorkForDebug,
                            std::move(themeIds), std::move(progresses));
}

Platform::Task<void> IPlayerExtensionMethods::CompleteThemeWorkForDebugWithLog(std::shared_ptr<IPlayer> self,
                                                                               const Platform::Component* component,
                                                                               std::vector<std::string> themeIds,
                                                                               std::vector<int32_t> progresses) {
    // The lambda's return type sets WithOwner's, so the cancelled task made for a missing owner is
    // a Task<void> too, and callers await both outcomes in the same way.
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return CompleteThemeWorkForDebugWithLog(std::move(self), std::move(themeIds), std::move(progresses), std::move(token));
    });
}

// With nothing but the player to pass, Run's argument pack is empty. The loaded logs are moved out
// to the caller; if the token has fired by then, they are discarded even though the load
// succeeded.
Platform::Task<IPlayerExtensionMethods::SelectionWorkPlayLogs> IPlayerExtensionMethods::LoadSelectionWorkPlayLogWithLog(
    std::shared_ptr<IPlayer> self, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "LoadSelectionWorkPlayLog", std::move(cancellationToken), &IPlayer::LoadSelectionWorkPlayLog);
}

// Awaiting code gets the logs only if the owner still lives when the member finishes. Otherwise it
// sees a cancellation, which keeps it from going on to use a destroyed component.
Platform::Task<IPlayerExtensionMethods::SelectionWorkPlayLogs> IPlayerExtensionMethods::LoadSelectionWorkPlayLogWithLog(
    std::shared_ptr<IPlayer> self, const Platform::Component* component) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return LoadSelectionWorkPlayLogWithLog(std::move(self), std::move(token)); });
}

// A null record would be an ordinary result: Run tells success by the absence of an exception, not
// by the value, so a null pointer arrives as it is and the caller has to test for it.
Platform::Task<std::shared_ptr<ISelectionWorkRecord>> IPlayerExtensionMethods::LoadSelectionWorkRecordWithLog(
    std::shared_ptr<IPlayer> self, std::string workId, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "LoadSelectionWorkRecord", std::move(cancellationToken), &IPlayer::LoadSelectionWorkRecord,
                            std::move(workId));
}

// A live owner leads to one handle, taken in the token overload, not one for each overload passed
// through.
Platform::Task<std::shared_ptr<ISelectionWorkRecord>> IPlayerExtensionMethods::LoadSelectionWorkRecordWithLog(
    std::shared_ptr<IPlayer> self, const Platform::Component* component, std::string workId) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return LoadSelectionWorkRecordWithLog(std::move(self), std::move(workId), std::move(token));
    });
}

// The count stays int64_t all the way. Storing it in an int32_t at the call site would narrow
// values above 2147483647.
Platform::Task<int64_t> IPlayerExtensionMethods::LoadSelectionWorkRecordCountWithLog(std::shared_ptr<IPlayer> self,
                                                                                     Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "LoadSelectionWorkRecordCount", std::move(cancellationToken),
                            &IPlayer::LoadSelectionWorkRecordCount);
}

// A missing or destroyed owner gives a cancellation, not a count of 0, so it cannot be mistaken
// for an empty store.
Platform::Task<int64_t> IPlayerExtensionMethods::LoadSelectionWorkRecordCountWithLog(std::shared_ptr<IPlayer> self,
                                                                                     const Platform::Component* component) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return LoadSelectionWorkRecordCountWithLog(std::move(self), std::move(token));
    });
}

Platform::Task<IPlayerExtensionMethods::SelectionWorkRecords> IPlayerExtensionMethods::LoadSelectionWorkRecordsWithLog(
    std::shared_ptr<IPlayer> self, Platform::CancellationToken cancellationToken) {
    // One letter separates this member from the single-record load, in the string as well as in
    // the pointer. The pointer alone decides what is called; a wrong string would only mislabel
    // the handle.
    return CountedCall::Run(std::move(self), "LoadSelectionWorkRecords", std::move(cancellationToken), &IPlayer::LoadSelectionWorkRecords);
}

Platform::Task<IPlayerExtensionMethods::SelectionWorkRecords> IPlayerExtensionMethods::LoadSelectionWorkRecordsWithLog(
    std::shared_ptr<IPlayer> self, const Platform::Component* component) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return LoadSelectionWorkRecordsWithLog(std::move(self), std::move(token)); });
}

// Overlapping loads do not share a handle. Each Run takes its own and disposes it at its own end,
// so when this load finishes first, the handle of the other stays held.
Platform::Task<IPlayerExtensionMethods::ThemeWorkPlayLogs> IPlayerExtensionMethods::LoadThemeWorkPlayLogWithLog(
    std::shared_ptr<IPlayer> self, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "LoadThemeWorkPlayLog", std::move(cancellationToken), &IPlayer::LoadThemeWorkPlayLog);
}

Platform::Task<IPlayerExtensionMethods::ThemeWorkPlayLogs> IPlayerExtensionMethods::LoadThemeWorkPlayLogWithLog(
    std::shared_ptr<IPlayer> self, const Platform::Component* component) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return LoadThemeWorkPlayLogWithLog(std::move(self), std::move(token)); });
}

// Asks by theme alone: no stage or work is named, unlike AddThemeWorkPlayLogWithLog, which takes
// both.
Platform::Task<std::shared_ptr<IThemeWorkRecord>> IPlayerExtensionMethods::LoadThemeWorkRecordWithLog(
    std::shared_ptr<IPlayer> self, std::string themeId, Platform::CancellationToken cancellationToken) {
    // Moving self into Run's frame keeps the player alive until the member is done, even when the
    // caller drops its own reference right after the call.
    return CountedCall::Run(std::move(self), "LoadThemeWorkRecord", std::move(cancellationToken), &IPlayer::LoadThemeWorkRecord,
                            std::move(themeId));
}

Platform::Task<std::shared_ptr<IThemeWorkRecord>> IPlayerExtensionMethods::LoadThemeWorkRecordWithLog(std::shared_ptr<IPlayer> self,
                                                                                                      const Platform::Component* component,
                                                                                                      std::string themeId) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return LoadThemeWorkRecordWithLog(std::move(self), std::move(themeId), std::move(token));
    });
}

// The date is passed on as a plain string, with no parsing or format check, so a value in an
// unexpected form gets as far as the member.
Platform::Task<std::shared_ptr<IWorkPlayCount>> IPlayerExtensionMethods::LoadWorkPlayCountWithLog(
    std::shared_ptr<IPlayer> self, std::string date, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "LoadWorkPlayCount", std::move(cancellationToken), &IPlayer::LoadWorkPlayCount,
                            std::move(date));
}

// If the owner is destroyed and the member fails as well, the member's failure wins, because the
// token is looked at only after a successful call. Callers that ignore cancellations must still
// expect other exceptions.
Platform::Task<std::shared_ptr<IWorkPlayCount>> IPlayerExtensionMethods::LoadWorkPlayCountWithLog(std::shared_ptr<IPlayer> self,
                                                                                                  const Platform::Component* component,
                                                                                                  std::string date) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return LoadWorkPlayCountWithLog(std::move(self), std::move(date), std::move(token));
    });
}

// The result type is IPlayer's own alias, so changing it in the interface changes this signature
// too.
Platform::Task<IPlayer::WorkPlayCounts> IPlayerExtensionMethods::LoadWorkPlayCountsWithLog(std::shared_ptr<IPlayer> self,
                                                                                           Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "LoadWorkPlayCounts", std::move(cancellationToken), &IPlayer::LoadWorkPlayCounts);
}

Platform::Task<IPlayer::WorkPlayCounts> IPlayerExtensionMethods::LoadWorkPlayCountsWithLog(std::shared_ptr<IPlayer> self,
                                                                                           const Platform::Component* component) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return LoadWorkPlayCountsWithLog(std::move(self), std::move(token)); });
}

// A false from the member passes through as a normal result, since only an exception counts as
// failure in Run. Callers have to look at the value as well as handle exceptions.
Platform::Task<bool> IPlayerExtensionMethods::RemoveCollectionViewedAchievementIdsAsyncWithLog(
    std::shared_ptr<IPlayer> self, std::vector<std::string> achievementIds, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "RemoveCollectionViewedAchievementIdsAsync", std::move(cancellationToken),
                            &IPlayer::RemoveCollectionViewedAchievementIdsAsync, std::move(achievementIds));
}

Platform::Task<bool> IPlayerExtensionMethods::RemoveCollectionViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                               const Platform::Component* component,
                                                                                               std::vector<std::string> achievementIds) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return RemoveCollectionViewedAchievementIdsAsyncWithLog(std::move(self), std::move(achievementIds), std::move(token));
    });
}

// With a null self, Run throws NullReferenceException inside its try block, after taking the
// handle, so the handle is given back before the exception reaches the awaiting caller.
Platform::Task<bool> IPlayerExtensionMethods::RemoveUnlockEffectViewedAchievementIdsAsyncWithLog(
    std::shared_ptr<IPlayer> self, std::vector<std::string> achievementIds, Platform::CancellationToken cancellationToken) {
    // Four pairs take a list of achievement ids and return a bool: add and remove, for collection
    // and for unlock effect. A body copied among them compiles with any of the four pointers, so
    // the pointer is the thing to check.
    return CountedCall::Run(std::move(self), "RemoveUnlockEffectViewedAchievementIdsAsync", std::move(cancellationToken),
                            &IPlayer::RemoveUnlockEffectViewedAchievementIdsAsync, std::move(achievementIds));
}

Platform::Task<bool> IPlayerExtensionMethods::RemoveUnlockEffectViewedAchievementIdsAsyncWithLog(std::shared_ptr<IPlayer> self,
                                                                                                 const Platform::Component* component,
                                                                                                 std::vector<std::string> achievementIds) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return RemoveUnlockEffectViewedAchievementIdsAsyncWithLog(std::move(self), std::move(achievementIds), std::move(token));
    });
}

// No value is passed, so anything to be saved has to be set on the player before the call.
Platform::Task<bool> IPlayerExtensionMethods::SavePreferenceWithLog(std::shared_ptr<IPlayer> self,
                                                                    Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "SavePreference", std::move(cancellationToken), &IPlayer::SavePreference);
}

// Called for a component whose destroy token has fired, this does not run SavePreference. A save
// that must still happen at that point needs the token overload, with a token that lives longer.
Platform::Task<bool> IPlayerExtensionMethods::SavePreferenceWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return SavePreferenceWithLog(std::move(self), std::move(token)); });
}

// The handle is held until SaveState finishes, not until the token fires, so a cancelled save
// still counts as network activity while it runs.
Platform::Task<bool> IPlayerExtensionMethods::SaveStateWithLog(std::shared_ptr<IPlayer> self,
                                                               Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "SaveState", std::move(cancellationToken), &IPlayer::SaveState);
}

Platform::Task<bool> IPlayerExtensionMethods::SaveStateWithLog(std::shared_ptr<IPlayer> self, const Platform::Component* component) {
    return CountedCall::WithOwner(component,
                                  [&](Platform::CancellationToken token) { return SaveStateWithLog(std::move(self), std::move(token)); });
}

// The mission number and the seal are neighbours of the same type, so their order matters: 2, 5
// reaches the member as missionNumber 2 and seal 5, and 5, 2 would compile just as well. Neither
// is range-checked here.
Platform::Task<bool> IPlayerExtensionMethods::UpdateSelectionWorkMissionSealWithLog(
    std::shared_ptr<IPlayer> self, std::string workId, int32_t missionNumber, int32_t seal,
    std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "UpdateSelectionWorkMissionSeal", std::move(cancellationToken),
                            &IPlayer::UpdateSelectionWorkMissionSeal, std::move(workId), missionNumber, seal,
                            std::move(selectionWorkRecord));
}

// A null selectionWorkRecord is passed on unchecked; of the two shared pointers, only the player
// is tested before the member call.
Platform::Task<bool> IPlayerExtensionMethods::UpdateSelectionWorkMissionSealWithLog(
    std::shared_ptr<IPlayer> self, const Platform::Component* component, std::string workId, int32_t missionNumber, int32_t seal,
    std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return UpdateSelectionWorkMissionSealWithLog(std::move(self), std::move(workId), missionNumber, seal,
                                                     std::move(selectionWorkRecord), std::move(token));
    });
}

// The first integer is a stage here, not a mission as in UpdateSelectionWorkMissionSealWithLog,
// and the compiler cannot tell one from the other.
Platform::Task<bool> IPlayerExtensionMethods::UpdateThemeWorkStageSealWithLog(std::shared_ptr<IPlayer> self, std::string themeId,
                                                                              int32_t stageNumber, int32_t seal,
                                                                              std::shared_ptr<IThemeWorkRecord> themeWorkRecord,
                                                                              Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "UpdateThemeWorkStageSeal", std::move(cancellationToken), &IPlayer::UpdateThemeWorkStageSeal,
                            std::move(themeId), stageNumber, seal, std::move(themeWorkRecord));
}

Platform::Task<bool> IPlayerExtensionMethods::UpdateThemeWorkStageSealWithLog(std::shared_ptr<IPlayer> self,
                                                                              const Platform::Component* component, std::string themeId,
                                                                              int32_t stageNumber, int32_t seal,
                                                                              std::shared_ptr<IThemeWorkRecord> themeWorkRecord) {
    // The lambda returns the task without awaiting it and has to stay that way. As a coroutine it
    // could resume after this function has returned, when its reference captures are dead.
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return UpdateThemeWorkStageSealWithLog(std::move(self), std::move(themeId), stageNumber, seal, std::move(themeWorkRecord),
                                               std::move(token));
    });
}

// Updates for the same date are neither queued nor merged at this level: two overlapping calls
// both reach the member. Await the first where the order matters.
Platform::Task<bool> IPlayerExtensionMethods::UpdateWorkPlayCountWithLog(std::shared_ptr<IPlayer> self, std::string date,
                                                                         std::shared_ptr<IWorkPlayCount> workPlayCount,
                                                                         Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(std::move(self), "UpdateWorkPlayCount", std::move(cancellationToken), &IPlayer::UpdateWorkPlayCount,
                            std::move(date), std::move(workPlayCount));
}

// A cancellation can mean two things that the outcome alone does not tell apart: there was no live
// owner at the start and the member was not called, or the owner was destroyed during the call and
// the member had already succeeded.
Platform::Task<bool> IPlayerExtensionMethods::UpdateWorkPlayCountWithLog(std::shared_ptr<IPlayer> self,
                                                                         const Platform::Component* component, std::string date,
                                                                         std::shared_ptr<IWorkPlayCount> workPlayCount) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return UpdateWorkPlayCountWithLog(std::move(self), std::move(date), std::move(workPlayCount), std::move(token));
    });
}

}  // namespace MyProject
