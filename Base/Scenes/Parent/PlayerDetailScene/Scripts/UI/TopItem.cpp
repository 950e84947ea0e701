/*
 * Fills the top block of a child's detail page from a PlayerData and turns taps on its buttons
 * into five static events. Setup ties each button to a fixed index, Raise invokes the event at
 * that index, and the public getters hand out the same events by the same numbers. Initialize and
 * Setup both skip an empty ref, so a template that lacks one part still shows the others.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TopItem.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(TopItem, PlayerDetailTopItem);

namespace {

// One array serves all TopItem instances and is built on the first call. There is no range check,
// so index must stay within 0 to 4.
Sorvel::DisposableAction<>& Event(int index) {
    static Sorvel::DisposableAction<> events[5];
    return events[index];
}

void Raise(int index) { Event(index).Invoke(); }

}  // namespace

// These numbers must match the ones Setup passes to Raise: a tap on the rest time button runs
// Raise(2), which reaches whoever joined OnClickRestTimeButton.
Sorvel::IDisposableAction<>& TopItem::OnClickPlayerButton() { return Event(0); }
Sorvel::IDisposableAction<>& TopItem::OnClickTimeLimitOnceButton() { return Event(1); }
Sorvel::IDisposableAction<>& TopItem::OnClickRestTimeButton() { return Event(2); }
Sorvel::IDisposableAction<>& TopItem::OnClickLeftHandedButton() { return Event(3); }
Sorvel::IDisposableAction<>& TopItem::OnClickRightHandedButton() { return Event(4); }

// The right button gets the negated flag, so one hand is always on and the other off.
void TopItem::Initialize(const PlayerData& playerData) {
    if (auto* left = m_leftHandedButton.Get()) left->Initialize(playerData.IsLeftHanded());
    if (auto* right = m_rightHandedButton.Get()) right->Initialize(!playerData.IsLeftHanded());
}

void TopItem::Setup(const PlayerData& playerData) {
    // The lambdas capture nothing, so a handler never refers back to this TopItem.
    if (auto* button = m_playerButton.Get()) button->SetOnClick([] { Raise(0); });
    if (auto* button = m_timeLimitOnceButton.Get()) button->SetOnClick([] { Raise(1); });
    if (auto* button = m_restTimeButton.Get()) button->SetOnClick([] { Raise(2); });
    if (auto* left = m_leftHandedButton.Get()) left->OnClick([] { Raise(3); });
    if (auto* right = m_rightHandedButton.Get()) right->OnClick([] { Raise(4); });
    if (auto* icon = m_playerIcon.Get()) icon->Setup(playerData);
    if (auto* name = m_playerNameText.Get()) name->Setup(playerData, false);

    // A stored value of no row still shows its minutes.
    const PlayerTimeLimitOnceMaster* once = playerData.TimeLimitOnceMaster();
    const PlayerRestTimeMaster* rest = playerData.RestTimeMaster();
    if (auto* text = m_timeLimitOnceText.Get()) text->SetText(once ? once->Value() : static_cast<int>(playerData.TimeLimitOnceMinutes()));
    if (auto* text = m_restTimeText.Get()) text->SetText(rest ? rest->Value() : static_cast<int>(playerData.RestTimeMinutes()));

    // Without a one-time limit there is no rest to set.
    const bool unlimited = playerData.IsTimeLimitOnceUnlimited();
    if (auto* text = m_timeLimitOnceText.Get()) text->GetNode()->SetActive(!unlimited);
    if (auto* label = m_timeLimitOnceUnlimitedText.Get()) label->SetActive(unlimited);
    if (auto* text = m_restTimeText.Get()) text->GetNode()->SetActive(!unlimited);
    if (auto* label = m_restTimeInvalidText.Get()) label->SetActive(unlimited);
    // Both calls run on every Setup with either value, so the button becomes usable again once a
    // limit is set.
    if (auto* button = m_restTimeButton.Get()) {
        button->SetGrayOut(unlimited);
        button->SetRaycastTarget(!unlimited);
    }

    if (auto* left = m_leftHandedButton.Get()) left->Setup(playerData.IsLeftHanded());
    if (auto* right = m_rightHandedButton.Get()) right->Setup(!playerData.IsLeftHanded());
}

}  // namespace MyProject::PlayerDetail
