/*
 * Shows one cell of the children's row from its record and switches touch input for a cell or the
 * whole row. Setup picks the base node and hands over both tap handlers, then fills name and icon
 * only when the record carries a child.
 */
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/PlayerButton.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Parental {

// The second argument carries the Parental prefix, which tells these classes from the title's row
// with the same short names.
PLATFORM_REGISTER_COMPONENT(PlayerButton, ParentalPlayerButton);
PLATFORM_REGISTER_COMPONENT(PlayerButtonArray, ParentalPlayerButtonArray);

void PlayerButton::Setup(const PlayerButtonData& data) {
    // Stored before the early return below, so a cell that turns into the adding one drops its
    // former child.
    m_playerData = data.PlayerData();
    if (auto* base = m_existBase.Get()) base->SetActive(data.IsExist());
    if (auto* base = m_notExistBase.Get()) base->SetActive(!data.IsExist());
    if (auto* button = m_detailButton.Get()) button->SetOnClick(data.OnClickDetailButton());
    if (auto* button = m_createButton.Get()) button->SetOnClick(data.OnClickCreateButton());
    if (!m_playerData) return;
    if (auto* name = m_playerNameText.Get()) name->Setup(*m_playerData, true);
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_playerData);
}

void PlayerButton::SetRaycastTarget(bool raycastTarget) {
    if (auto* button = m_detailButton.Get()) button->SetRaycastTarget(raycastTarget);
    if (auto* button = m_createButton.Get()) button->SetRaycastTarget(raycastTarget);
}

void PlayerButtonArray::SetRaycastTarget(bool raycastTarget) {
    // Without a list nothing happens, and empty cells are skipped.
    if (const auto* list = Elements())
        for (const auto& cell : *list)
            if (auto* button = cell.Get()) button->SetRaycastTarget(raycastTarget);
}

}  // namespace MyProject::Parental
