/*
 * Fills a child's button from its data and keeps the rest display current. Setup does the first
 * refresh itself and Update repeats it.
 */
#include "Base/Scenes/TitleScene/Scripts/UI/PlayerButton.h"
#include <algorithm>
#include <cmath>
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerButton, PlayerButton);
PLATFORM_REGISTER_COMPONENT(PlayerButtonArray, PlayerButtonArray);

void PlayerButton::Setup(const PlayerButtonData& data) {
    m_playerData = data.PlayerData();
    // Forgotten so that a button set up again writes its text even if the new child has the same
    // minutes left as the last one.
    m_oldLeftRestTimeMinutes.reset();
    if (m_playerData) {
        if (auto* name = m_playerNameText.Get()) name->Setup(*m_playerData, false);
        if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_playerData);
    }
    if (auto* button = m_buttonEvent.Get()) button->SetOnClick(data.OnClick());
    UpdateRestTime();
}

void PlayerButton::UpdateRestTime() {
    if (!m_playerData) return;
    const bool isRest = m_playerData->IsRestTime();
    if (auto* base = m_leftRestTimeBase.Get()) base->SetActive(isRest);
    if (!isRest) return;
    // Rounded up, so the last seconds still count as a minute: 61 seconds give 2, 60 give 1, and a
    // time already past gives 0.
    const int minutes = std::max(0, static_cast<int>(std::ceil(m_playerData->LeftRestTime() / 60.0)));
    // An empty optional equals no number, so the first refresh during a rest after Setup writes
    // the text.
    if (m_oldLeftRestTimeMinutes == minutes) return;
    m_oldLeftRestTimeMinutes = minutes;
    if (auto* text = m_leftRestTimeText.Get()) text->SetText(minutes, MyProjectUtils::GetMinutesUnitText(minutes));
}

}  // namespace MyProject
