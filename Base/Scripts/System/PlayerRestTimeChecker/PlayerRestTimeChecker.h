#pragma once
#include <memory>
#include "Base/Scripts/System/PlayerRestTimeChecker/IRestStartDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class PlayerData;

// Run by the menus: keeps the child's play time up to date every frame and, once the child has to
// rest, shows the rest dialog and then goes back to the title, where a resting child cannot be chosen.
class PlayerRestTimeChecker final : public Sorvel::CacheableBehaviour {
public:
    // Only the first call has an effect; checks at once, so IsOpening can be read straight after.
    void Play(std::shared_ptr<PlayerData> currentPlayerData, IRestStartDialog* restStartDialog);
    void PlayIf(bool condition, std::shared_ptr<PlayerData> currentPlayerData, IRestStartDialog* restStartDialog) {
        if (condition) Play(std::move(currentPlayerData), restStartDialog);
    }
    // The scene is leaving: from now on nothing is checked or updated.
    void Stop() { m_isMovingOut = true; }
    void StopIf(bool condition) {
        if (condition) Stop();
    }

    // Once set it stays set until the scene is replaced.
    bool IsOpening() const { return m_isOpening; }
    bool IsMeasureOnly() const { return m_isMeasureOnly; }

protected:
    void Update() override { Check(); }

private:
    void Check();

    // Set in the scene layout: only keep the play time up to date, never show the dialog.
    bool m_isMeasureOnly = false;
    PLATFORM_FIELDS(PlayerRestTimeChecker, m_isMeasureOnly)

    std::shared_ptr<PlayerData> m_currentPlayerData;
    // The dialog is an engine object: the reference empties when it is destroyed.
    Platform::Ref<IRestStartDialog> m_restStartDialog;
    bool m_isStarted = false;
    bool m_isMovingOut = false;
    bool m_isOpening = false;
};

}  // namespace MyProject
