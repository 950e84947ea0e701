#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/LoginMethodDialog.h"
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/ParentalGateTypeButton.h"
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/PlayerButton.h"
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/VolumeSlider.h"
#include "Base/Scripts/System/SaveData/ParentalGateDialogType.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Toggle/SlideToggle.h"
#include "Base/Scripts/UI/WebView/WebViewDialog.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

class PlayerData;
class ScrollPositionSaver;
class UserData;

// The parent page: the account's children, the account area, the news and the way to the other
// parent-area screens. Reached from the title behind the parental gate, and again from every screen
// it opens.
class ParentalScene final : public MenuSceneBase<ParentalScene, ParentalSceneData> {
public:
    using PlayerDataList = std::vector<std::shared_ptr<PlayerData>>;

    // Opens the hub again with this visit's account, children and Back, keeping the scroll position.
    void OnBack();
    void SaveScrollPosition();
    void OnClickDetailButton(const std::shared_ptr<PlayerData>& playerData);
    void OnClickCreateButton();
    void OnClickAccountCreateButton();
    void SetupParentalGateTypeButton();
    void OnClickParentalGateTypeButton(ParentalGateDialogType type);
    // The three volumes and the silent-mode switch together, written without waiting.
    void SaveOptionSaveData();
    void OnClickLoginMethodButton();
    // Runs once per start, after the fade-in; a handled request starts the played-works count again.
    Platform::Task<void> RequestReviewAsync();

    const std::shared_ptr<MyProject::UserData>& UserData() const { return m_userData; }
    const PlayerDataList& PlayerDatas() const { return m_playerDatas; }

    // Outlive the scene: where the page was scrolled to, and the account banner chosen for this run.
    static ScrollPositionSaver& ScrollPositionSaverInstance();
    static Platform::EngineLocal<std::optional<int>> m_accountCreatePanelIndex;
    // Only there does the silent-mode switch mean anything; elsewhere the audio note shows.
    static Platform::EngineLocal<bool> IsIPhone;

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    Platform::Task<void> InitializeAsync();
    void Setup();
    void SetupAccountCreateButtonBase(int index);
    void SetupNews(bool hasNews);
    void Wire();
    void SetTapTargets(bool raycastTarget);
    // An address of the parent area: in the browser, else an app page inside, else a message.
    void OpenPage(const std::string& url);
    void WireSettings();
    void SetupAudio();
    Platform::Task<void> ResetRestAsync();
    // Loads the hub again from what this visit holds; kept by value, it runs after the hub is gone.
    std::function<void()> Reopen() const;

    std::shared_ptr<MyProject::UserData> m_userData;
    PlayerDataList m_playerDatas;
    std::function<void(Platform::Component*)> m_onBack;

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<Parental::PlayerButtonArray> m_playerButtonArray;
    std::vector<Platform::Ref<Platform::Node>> m_accountCreateButtonBases;
    std::vector<Platform::Ref<ButtonEvent>> m_accountCreateButtons;
    std::vector<int> m_accountCreateOffsets;
    int m_accountOffset = 0;
    std::vector<std::string> m_accountCreateEventNames;
    Platform::Ref<Platform::RectTransform> m_accountBase;
    Platform::Ref<Platform::Node> m_accountPanel;
    Platform::Ref<Platform::Node> m_accountCreatePanel;
    Platform::Ref<MailAddressText> m_mailAddressText;
    Platform::Ref<ButtonEvent> m_accountSettingButton;
    Platform::Ref<ButtonEvent> m_walkThroughButton;
    Platform::Ref<Platform::RectTransform> m_newsBase;
    Platform::Ref<Platform::Text> m_newsDateText;
    Platform::Ref<Platform::Text> m_newsMessageText;
    Platform::Ref<ButtonEvent> m_newsButton;
    Platform::Ref<Platform::RectTransform> m_belowNewsBase;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    Platform::Ref<Platform::EventSystem> m_eventSystem;
    Platform::Ref<DialogParent> m_dialogParent;
    Platform::Ref<VolumeSlider> m_bgmVolumeSlider;
    Platform::Ref<VolumeSlider> m_seVolumeSlider;
    Platform::Ref<VolumeSlider> m_voiceVolumeSlider;
    Platform::Ref<SlideToggle> m_silentModeToggle;
    Platform::Ref<Platform::Node> m_silentModeBase;
    Platform::Ref<Platform::Node> m_audioDetailText;
    std::vector<Platform::Ref<ParentalGateTypeButton>> m_parentalGateTypeButtons;
    Platform::Ref<ButtonEvent> m_resetRestButton;
    std::vector<Platform::Ref<ButtonEvent>> m_loginMethodButtons;
    Platform::Ref<LoginMethodDialog> m_loginMethodDialog;
    Platform::Ref<ButtonEvent> m_faqButton;
    Platform::Ref<ButtonEvent> m_contactButton;
    Platform::Ref<ButtonEvent> m_creditButton;
    Platform::Ref<ButtonEvent> m_licenseButton;
    Platform::Ref<WebViewDialog> m_webViewDialog;

public:
    PLATFORM_FIELDS(ParentalScene, m_backButton, m_playerButtonArray, m_accountCreateButtonBases, m_accountCreateButtons, m_accountCreateOffsets,
                    m_accountOffset, m_accountCreateEventNames, m_accountBase, m_accountPanel, m_accountCreatePanel, m_mailAddressText,
                    m_accountSettingButton, m_walkThroughButton, m_newsBase, m_newsDateText, m_newsMessageText, m_newsButton, m_belowNewsBase,
                    m_scrollRect, m_eventSystem, m_dialogParent, m_bgmVolumeSlider, m_seVolumeSlider, m_voiceVolumeSlider, m_silentModeToggle,
                    m_silentModeBase, m_audioDetailText, m_parentalGateTypeButtons, m_resetRestButton, m_loginMethodButtons, m_loginMethodDialog,
                    m_faqButton, m_contactButton, m_creditButton, m_licenseButton, m_webViewDialog)
};

}  // namespace MyProject
