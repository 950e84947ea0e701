/*
 * Watches a child's play time and, when rest is due, opens the rest dialog and then loads the
 * title scene. Play stores the child and the dialog and runs Check at once; the frame update then
 * repeats Check. The dialog and title steps run as a detached task that does not touch the
 * checker.
 */
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include <optional>
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerRestTimeChecker, PlayerRestTimeChecker);

namespace {

// Holds the child and the dialog itself, so it runs on whatever becomes of the checker.
Platform::Task<void> RestAsync(std::shared_ptr<PlayerData> playerData, IRestStartDialog* restStartDialog) {
    Platform::Task<void> open = restStartDialog->OpenAsync(playerData->RestTimeMinutes());
    co_await std::move(open);
    auto entryData = std::make_shared<TitleSceneData>(playerData, nullptr, false, false, std::nullopt);
    Platform::Task<void> load = SceneBaseLoader::LoadWithFadeAsync(std::move(entryData));
    co_await std::move(load);
}

}  // namespace

void PlayerRestTimeChecker::Play(std::shared_ptr<PlayerData> currentPlayerData, IRestStartDialog* restStartDialog) {
    // A null child throws before the flag is set, so a later call can still start the checker.
    if (m_isStarted) return;
    if (!currentPlayerData) throw Platform::ArgumentNullException("currentPlayerData");
    m_isStarted = true;
    currentPlayerData->UpdatePlayTime();
    m_currentPlayerData = std::move(currentPlayerData);
    m_restStartDialog = restStartDialog;
    Check();
}

void PlayerRestTimeChecker::Check() {
    if (m_isMovingOut) return;
    if (m_currentPlayerData) m_currentPlayerData->UpdatePlayTime();
    // Tested after the update above, so play time still counts in measure-only mode and while the
    // dialog is open.
    if (m_isMeasureOnly || !m_isStarted || m_isOpening) return;
    if (!m_currentPlayerData->IsRestTime()) return;
    IRestStartDialog* dialog = m_restStartDialog.Get();
    // With no dialog, m_isOpening stays false and the next frame tries again.
    if (!dialog) return;
    // Set before the task starts, so later frames cannot open a second dialog.
    m_isOpening = true;
    AnalyticsHelperWrapper::LogEventWithLog("come_rest_time");
    RestAsync(m_currentPlayerData, dialog).Forget();
}

}  // namespace MyProject
