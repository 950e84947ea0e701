/*
 * Declares the action that resets a work's seals: it holds the gate and the dialog it asks in
 * turn, and calls back when the seals are off.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/MissionSelectScene/Scripts/UI/SealResetDialog.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class MissionData;
class PlayerData;
class WorkData;

// Behind the parental gate, takes every seal off a finished work so that the child collects them again.
class SealResetAction final : public Sorvel::CacheableBehaviour {
public:
    // Returns without waiting for the outcome. onSetup may be empty and is called only after a
    // confirmed reset.
    void Run(std::shared_ptr<PlayerData> playerData, const WorkData* workData, std::vector<std::shared_ptr<MissionData>> missionDatas,
             std::function<void()> onSetup);
    Platform::Task<void> RunAsync(std::shared_ptr<PlayerData> playerData, const WorkData* workData,
                                  std::vector<std::shared_ptr<MissionData>> missionDatas, std::function<void()> onSetup);

    // Asked first; a refusal ends the run before the reset dialog opens.
    Platform::Ref<ParentalGateDialog> m_parentalGateDialog;
    Platform::Ref<SealResetDialog> m_sealResetDialog;

private:
    // Waits until both dialogs have closed, whichever answer the reset dialog gave.
    Platform::Task<void> CloseBothAsync();
    PLATFORM_FIELDS(SealResetAction, m_parentalGateDialog, m_sealResetDialog)
};

}  // namespace MyProject
