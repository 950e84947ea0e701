#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/TitleScene/Scripts/Action/ImportantNewsAction.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/ParticleStar.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/TweenRainbow.h"
#include "Base/Scenes/TitleScene/Scripts/UI/NeedUpdateDialog.h"
#include "Base/Scenes/TitleScene/Scripts/UI/PlayerButton.h"
#include "Base/Scenes/TitleScene/Scripts/UI/RestEndPanel.h"
#include "Base/Scenes/TitleScene/Scripts/UI/RestTimeDialog.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateDialog.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventSystem.h"

namespace MyProject {

class OpenStorePage;
class PlayerData;
class UserData;

// The hub every road returns to: completes the start-up after the splash, shows one button per child
// (or the first-run buttons), the update or news messages, and the rest state of the children.
class TitleScene final : public MenuSceneBase<TitleScene, TitleSceneData> {
public:
    // The account service belongs to another backend than this build's.
    class UnintendedServerException final : public Platform::Exception {
    public:
        UnintendedServerException() : Platform::Exception("Exception of type 'TitleScene.UnintendedServerException' was thrown.") {}
    };

    static constexpr const char* X_URL = "https://x.com/";
    static constexpr const char* INSTAGRAM_URL = "https://www.instagram.com/";

    // The Back callback handed to mode select and the parent area; playerData is the child to return with.
    void OnBack(Platform::Component* component, std::shared_ptr<PlayerData> playerData);
    Platform::Task<void> OpenRestTimeDialogAsync();
    void PlayBgm();
    void UpdateIsRestAny();
    static OpenStorePage CreateOpenStorePage();

    bool IsRestAny() const { return m_isRestAny; }
    bool IsOpenAnyDialog() const { return m_isOpenAnyDialog; }
    bool IsOpenRestEndPanel() const { return m_isOpenRestEndPanel; }
    const std::shared_ptr<UserData>& User() const { return m_userData; }
    const std::vector<std::shared_ptr<PlayerData>>& PlayerDatas() const { return m_playerDatas; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}
    void Update() override;

private:
    Platform::Task<void> InitializeDirectAsync(Platform::CancellationToken ct);
    Platform::Task<void> RequestNotificationPermissionAsync();
    Platform::Task<void> LoadPlayersAsync(Platform::CancellationToken ct);
    void Setup();
    void SetupPlayerButtons();
    void SetupButtons();
    void CheckNeedUpdate();
    // A road started by a button; a press while another road runs is ignored.
    void RunRoad(Platform::Task<void> (TitleScene::*road)());
    Platform::Task<void> RunRoadAsync(Platform::Task<void> (TitleScene::*road)());
    Platform::Task<void> OnClickPlayerButtonAsync(std::shared_ptr<PlayerData> playerData);
    Platform::Task<void> OnClickStartButtonAsync();
    Platform::Task<void> OnClickHaveAccountButtonAsync();
    Platform::Task<void> OnClickParentPageButtonAsync();
    Platform::Task<void> OnClickContactButtonAsync();
    Platform::Task<void> OnClickXButtonAsync();
    Platform::Task<void> OnClickInstagramButtonAsync();
    Platform::Task<void> OpenSnsAsync(std::string url, std::string snsName);
    // Whether the adult passed the title's gate (false without one); a failed gate has closed itself.
    Platform::Task<bool> PassGateAsync();
    Platform::Task<void> CloseGateAsync();
    // The way back from mode select or the parent area; it outlives the title that handed it out.
    static Platform::Task<void> BackToTitleAsync(Platform::Component* component, std::shared_ptr<UserData> userData,
                                                 std::shared_ptr<PlayerData> playerData);
    Platform::Task<void> PlayRestEndPanelAsync();

    Platform::Ref<PlayerButtonArray> m_playerButtonArray;
    Platform::Ref<ButtonEvent> m_parentPageButton;
    Platform::Ref<ButtonEvent> m_contactButton;
    Platform::Ref<ButtonEvent> m_startButton;
    Platform::Ref<ButtonEvent> m_haveAccountButton;
    Platform::Ref<TextIdComponent> m_versionText;
    Platform::Color m_versionTextColor = Platform::Color(0.35f, 0.3f, 0.4f, 1.0f);
    Platform::Ref<ParentalGateDialog> m_parentalGateDialog;
    Platform::Ref<NeedUpdateDialog> m_needUpdateDialog;
    Platform::Ref<ImportantNewsAction> m_importantNewsAction;
    Platform::Ref<RestTimeDialog> m_restTimeDialog;
    Platform::Ref<RestEndPanel> m_restEndPanel;
    Platform::Ref<TweenRainbow> m_tweenRainbow;
    Platform::Ref<ParticleStar> m_particleStar1;
    Platform::Ref<ParticleStar> m_particleStar2;
    std::vector<Platform::Ref<Platform::Node>> m_defaultPanels;
    std::vector<Platform::Ref<Platform::Node>> m_restPanels;
    Platform::Ref<Platform::EventSystem> m_eventSystem;
    Platform::Ref<ButtonEvent> m_deprecatedDeviceButton;
    Platform::Ref<ButtonEvent> m_xButton;
    Platform::Ref<ButtonEvent> m_instagramButton;
    Platform::Ref<Platform::Node> m_dialogParent;

    std::shared_ptr<UserData> m_userData;
    std::vector<std::shared_ptr<PlayerData>> m_playerDatas;
    bool m_isRestAny = false;
    bool m_isOpenRestEndPanel = false;
    bool m_isOpenAnyDialog = false;
    bool m_isRunningRoad = false;

public:
    PLATFORM_FIELDS(TitleScene, m_playerButtonArray, m_parentPageButton, m_contactButton, m_startButton, m_haveAccountButton, m_versionText,
                    m_versionTextColor, m_parentalGateDialog, m_needUpdateDialog, m_importantNewsAction, m_restTimeDialog, m_restEndPanel,
                    m_tweenRainbow, m_particleStar1, m_particleStar2, m_defaultPanels, m_restPanels, m_eventSystem, m_deprecatedDeviceButton,
                    m_xButton, m_instagramButton, m_dialogParent)
};

}  // namespace MyProject
