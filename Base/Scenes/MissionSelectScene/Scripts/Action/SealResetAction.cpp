/*
 * Takes the seals off a work's missions once the parental gate is passed and the reset dialog is
 * confirmed. Run starts RunAsync and lets go of it; RunAsync awaits the gate, the dialog and the
 * reset in turn and reports back through onSetup. The gate is still open when the dialog opens, so
 * both are closed together at the end.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/Action/SealResetAction.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/SealResetDialog.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/MissionDataExtensionMethods.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateDialog.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SealResetAction, SealResetAction);

void SealResetAction::Run(std::shared_ptr<PlayerData> playerData, const WorkData* workData, std::vector<std::shared_ptr<MissionData>> missionDatas,
                          std::function<void()> onSetup) {
    RunAsync(std::move(playerData), workData, std::move(missionDatas), std::move(onSetup)).Forget();
}

// Reads both Refs afresh, so a dialog that went away during the run is simply left out.
Platform::Task<void> SealResetAction::CloseBothAsync() {
    std::vector<Platform::Task<void>> closes;
    if (auto* gate = m_parentalGateDialog.Get()) closes.push_back(gate->CloseAsync());
    if (auto* dialog = m_sealResetDialog.Get()) closes.push_back(dialog->CloseAsync());
    co_await Platform::WhenAll(std::move(closes));
}

Platform::Task<void> SealResetAction::RunAsync(std::shared_ptr<PlayerData>, const WorkData* workData,
                                               std::vector<std::shared_ptr<MissionData>> missionDatas, std::function<void()> onSetup) {
    ParentalGateDialog* gate = m_parentalGateDialog.Get();
    SealResetDialog* dialog = m_sealResetDialog.Get();
    // Nothing opens unless both are there, so a missing gate cannot let the reset through.
    if (!gate || !dialog) co_return;
    const bool passed = co_await gate->OpenAsync();
    if (!passed) co_return;
    const bool yes = co_await dialog->OpenAsync();
    if (yes) {
        co_await MissionDataExtensionMethods::ResetSealIdsAsync(missionDatas, this);
        AnalyticsHelperWrapper::LogEventWithLog("reset_seal", workData ? workData->WorkId().Value() : std::string());
        // Runs after the reset has finished but before the dialogs close, so the caller has
        // redrawn by the time they go.
        if (onSetup) onSetup();
    }
    co_await CloseBothAsync();
}

}  // namespace MyProject
