#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/UI/SealSelect/ISealSelectDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"

namespace MyProject {
class PlayerData;
class SealMaster;
class ThemeWorkData;
class ThemeWorkStageData;

namespace ThemeWorkStageSelect {

// The stage map's seal choice: the seals of the page's background, or the child's own set, switched by
// the change button. The pick is stored on the stage and handed to the play-log callback.
class SealSelectDialogPanel final : public Sorvel::CacheableBehaviour, public ISealSelectDialog {
public:
    using Stages = std::vector<std::shared_ptr<ThemeWorkStageData>>;
    using OnUpdatePlayLog = std::function<void(int sealId)>;

    // The seal the child touched (also when it is the stage's old one).
    Platform::Task<const SealMaster*> OpenSelectSealDialogAsync(bool isCompleteOpen, int number, std::optional<int> oldSealId,
                                                                std::shared_ptr<PlayerData> currentPlayerData, const ThemeWorkData* themeWorkData,
                                                                Stages themeWorkStageDatas, OnUpdatePlayLog onUpdateThemeWorkPlayLog);
    Platform::Task<void> CloseAsync() override;

    // The ids each set offers for a stage.
    static std::vector<int> DefaultSealIds(const ThemeWorkData& themeWorkData, int number);
    static std::vector<int> CustomSealIds(const PlayerData& playerData);

    // Which set is shown; the child's last switch holds for the rest of the run.
    static Platform::EngineLocal<bool> IsCustom;
    SealSelectDialog* ShownDialog() const;
    ButtonEvent* ChangeButton() const { return m_changeButton.Get(); }

private:
    struct Request;
    void OpenStep(bool isCompleteOpen, bool isSkipVoice);
    Platform::Task<void> OpenStepAsync(std::shared_ptr<Request> request, bool isCompleteOpen, bool isSkipVoice, Platform::CancellationToken token);
    void OnClickChangeButton();
    static Platform::Task<void> UpdateSealAsync(const Platform::Component* owner, std::shared_ptr<Request> request, const SealMaster* seal);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<SealSelectDialog> m_defaultSealSelectDialog;
    Platform::Ref<SealSelectDialog> m_customSealSelectDialog;
    std::vector<Platform::Ref<SealSelectDialog>> m_sealSelectDialogs;
    Platform::Ref<ButtonEvent> m_changeButton;

    std::shared_ptr<Request> m_request;
    std::optional<Platform::CancellationTokenSource> m_cts;

public:
    PLATFORM_FIELDS(SealSelectDialogPanel, m_dialogAnimation, m_defaultSealSelectDialog, m_customSealSelectDialog, m_sealSelectDialogs,
                    m_changeButton)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject
