/*
 * Declares the top block of the detail page, which has a static side and an instance side. The
 * static getters give listeners the tap events without needing a TopItem, while Initialize and
 * Setup push one child's data into the referenced parts. Taps reach the events only after Setup
 * has set the button handlers.
 */
#pragma once
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/HandedButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableAction.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::PlayerDetail {

// The top of the detail page: the child, the one-time limit, the rest time and the hand. Its buttons raise
// app-wide events; the page joins them for its own lifetime.
class TopItem final : public Sorvel::CacheableBehaviour {
public:
    // Being static, this event is shared: a handler joined here hears the taps of every TopItem
    // that has been set up, not of one instance.
    static Sorvel::IDisposableAction<>& OnClickPlayerButton();
    static Sorvel::IDisposableAction<>& OnClickTimeLimitOnceButton();
    static Sorvel::IDisposableAction<>& OnClickRestTimeButton();
    static Sorvel::IDisposableAction<>& OnClickLeftHandedButton();
    static Sorvel::IDisposableAction<>& OnClickRightHandedButton();

    // The hands pressed in at once.
    void Initialize(const PlayerData& playerData);
    void Setup(const PlayerData& playerData);

    // This and the two getters below return null when the ref is empty, so callers have to check.
    ButtonEvent* RestTimeButton() const { return m_restTimeButton.Get(); }
    HandedButton* LeftHandedButton() const { return m_leftHandedButton.Get(); }
    HandedButton* RightHandedButton() const { return m_rightHandedButton.Get(); }

private:
    Platform::Ref<ButtonEvent> m_playerButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayerNameText> m_playerNameText;
    Platform::Ref<ButtonEvent> m_timeLimitOnceButton;
    Platform::Ref<TextIdComponent> m_timeLimitOnceText;
    // The two limit labels are plain nodes that Setup switches on or off whole. The number texts
    // beside them are components, so Setup reaches their nodes through GetNode.
    Platform::Ref<Platform::Node> m_timeLimitOnceUnlimitedText;
    Platform::Ref<ButtonEvent> m_restTimeButton;
    Platform::Ref<TextIdComponent> m_restTimeText;
    Platform::Ref<Platform::Node> m_restTimeInvalidText;
    Platform::Ref<HandedButton> m_leftHandedButton;
    Platform::Ref<HandedButton> m_rightHandedButton;

public:
    // A new ref has to be added to this list as well as declared above.
    PLATFORM_FIELDS(TopItem, m_playerButton, m_playerIcon, m_playerNameText, m_timeLimitOnceButton, m_timeLimitOnceText, m_timeLimitOnceUnlimitedText,
                    m_restTimeButton, m_restTimeText, m_restTimeInvalidText, m_leftHandedButton, m_rightHandedButton)
};

}  // namespace MyProject::PlayerDetail
