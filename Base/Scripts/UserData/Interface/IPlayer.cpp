/*
 * Gives the player contract its default bodies, so a partial implementation compiles and fails at
 * once when asked for something it did not override. Nearly all bodies go through one throwing
 * helper, while the three debug calls that force the play clock do nothing. No default calls
 * another member, so overriding one never makes a related one work.
 */
#include "Base/Scripts/UserData/Interface/IPlayer.h"

#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// [[noreturn]] lets the bodies below, even those that return references, end without a return
// statement. The type thrown is the one in Platform; the MyProject struct of the same name is a
// different type, and a handler for it does not match.
[[noreturn]] void Missing() { throw Platform::NotImplementedException(); }
}  // namespace

IPlayerPreference& IPlayer::Preference() { Missing(); }
IPlayerState& IPlayer::State() { Missing(); }
IPlayerAchievement& IPlayer::Achievement() { Missing(); }
const IReadOnlyPlayTime& IPlayer::ReadOnlyPlayTime() const { Missing(); }
double IPlayer::LeftRestTime() const { Missing(); }
// Not forwarded to Preference(): a class that overrides only Preference() still throws here, and
// the same goes for the level, type and hidden-work lists below.
bool IPlayer::IsLeftHanded() const { Missing(); }
int32_t IPlayer::MaxWorkLevel() const { Missing(); }
const IPlayerPreference::IntList& IPlayer::CanPlayWorkLevels() const { Missing(); }
const IPlayerPreference::IntList& IPlayer::CanPlayWorkTypes() const { Missing(); }
const IPlayerPreference::IntList& IPlayer::CanPlayThemeWorkLevels() const { Missing(); }
const IPlayerPreference::IntList& IPlayer::CanPlayThemeWorkTypes() const { Missing(); }
const IPlayerPreference::TextList& IPlayer::HideWorkIds() const { Missing(); }
int32_t IPlayer::GetSelectionWorkProgress(const std::string&) const { Missing(); }
int32_t IPlayer::GetThemeWorkProgress(const std::string&) const { Missing(); }
int32_t IPlayer::GetComprehensionTestCorrectAnswerCount(const std::string&) const { Missing(); }
// None of the task members here is a coroutine, so the exception leaves the call itself and no
// task is ever returned. A caller that only looks at a task's outcome will not see it.
Platform::Task<bool> IPlayer::SavePreference() { Missing(); }
Platform::Task<bool> IPlayer::SaveState() { Missing(); }
Platform::Task<std::shared_ptr<ISelectionWorkRecord>> IPlayer::LoadSelectionWorkRecord(std::string) { Missing(); }
Platform::Task<AddPlayLogResult> IPlayer::AddSelectionWorkPlayLog(std::string, int32_t, WorkResult, std::shared_ptr<ISelectionWorkRecord>) { Missing(); }
Platform::Task<bool> IPlayer::UpdateSelectionWorkMissionSeal(std::string, int32_t, int32_t, std::shared_ptr<ISelectionWorkRecord>) { Missing(); }
Platform::Task<std::shared_ptr<IThemeWorkRecord>> IPlayer::LoadThemeWorkRecord(std::string) { Missing(); }
Platform::Task<AddPlayLogResult> IPlayer::AddThemeWorkPlayLog(std::string, int32_t, std::string, int32_t, WorkResult, std::shared_ptr<IThemeWorkRecord>) {
    Missing();
}
Platform::Task<bool> IPlayer::UpdateThemeWorkStageSeal(std::string, int32_t, int32_t, std::shared_ptr<IThemeWorkRecord>) { Missing(); }
// Does not fall back on AddSelectionWorkPlayLog followed by UpdateWorkPlayCount, since two
// separate writes would break the all-or-nothing promise of the combined call.
Platform::Task<AddPlayLogResult> IPlayer::AddSelectionWorkPlayLogAndCount(std::string, int32_t, WorkResult, std::shared_ptr<ISelectionWorkRecord>,
                                                                          std::string, std::shared_ptr<IWorkPlayCount>) {
    Missing();
}
Platform::Task<AddPlayLogResult> IPlayer::AddThemeWorkPlayLogAndCount(std::string, int32_t, std::string, int32_t, WorkResult,
                                                                      std::shared_ptr<IThemeWorkRecord>, std::string, std::shared_ptr<IWorkPlayCount>) {
    Missing();
}
Platform::Task<std::vector<std::shared_ptr<ISelectionWorkPlayLog>>> IPlayer::LoadSelectionWorkPlayLog() { Missing(); }
Platform::Task<std::vector<std::shared_ptr<IThemeWorkPlayLog>>> IPlayer::LoadThemeWorkPlayLog() { Missing(); }
void IPlayer::StartPlay(bool) { Missing(); }
void IPlayer::UpdatePlayTime() { Missing(); }
void IPlayer::EndPlay() { Missing(); }
// Empty rather than throwing, so debug tools can call it on any player. The overload with seconds
// is a separate virtual: a class that overrides just one of the two hides the other from calls
// made through its own type.
void IPlayer::ForceRest_Debug() {}
void IPlayer::ForceIdle() { Missing(); }
void IPlayer::ForceStarting_Debug(int32_t) {}
void IPlayer::ForceRest_Debug(int32_t) {}
Platform::Task<std::shared_ptr<IWorkPlayCount>> IPlayer::LoadWorkPlayCount(std::string) { Missing(); }
Platform::Task<bool> IPlayer::UpdateWorkPlayCount(std::string, std::shared_ptr<IWorkPlayCount>) { Missing(); }
// The return type stands before the class scope is entered, so the alias needs its IPlayer::
// prefix.
Platform::Task<IPlayer::WorkPlayCounts> IPlayer::LoadWorkPlayCounts() { Missing(); }
Platform::Task<int64_t> IPlayer::LoadSelectionWorkRecordCount() { Missing(); }
Platform::Task<std::vector<std::shared_ptr<ISelectionWorkRecord>>> IPlayer::LoadSelectionWorkRecords() { Missing(); }
Platform::Task<bool> IPlayer::AddUnlockEffectViewedAchievementIdsAsync(std::vector<std::string>) { Missing(); }
Platform::Task<bool> IPlayer::RemoveUnlockEffectViewedAchievementIdsAsync(std::vector<std::string>) { Missing(); }
Platform::Task<bool> IPlayer::AddCollectionViewedAchievementIdsAsync(std::vector<std::string>) { Missing(); }
Platform::Task<bool> IPlayer::RemoveCollectionViewedAchievementIdsAsync(std::vector<std::string>) { Missing(); }
std::optional<std::chrono::system_clock::time_point> IPlayer::GetAchievementUnlockDateTime(const std::string&) const { Missing(); }
Platform::Task<void> IPlayer::AddComprehensionTestPlayLog(std::string, int32_t) { Missing(); }
Platform::Task<void> IPlayer::CompleteSelectionWorkForDebug(std::vector<std::string>, std::vector<int32_t>) { Missing(); }
Platform::Task<void> IPlayer::CompleteThemeWorkForDebug(std::vector<std::string>, std::vector<int32_t>) { Missing(); }

}  // namespace MyProject
