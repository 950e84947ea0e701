/*
 * Describes the cells of the hub's row as records and declares the components that show them. A
 * record is made by one of two factories, for an existing child or for the adding cell, and Setup
 * of the cell turns it into visible state. The cell keeps shared ownership of the child, so the
 * child stays alive while the cell shows it.
 */
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A forward declaration is enough here, because shared_ptr can hold an incomplete type.
class PlayerData;

// The hub's row of children; the title has a row of its own with the same short names.
namespace Parental {

// One cell of the row: a child leading to its detail page, or the cell that adds a child.
class PlayerButtonData final {
public:
    // Equals an adding cell without a handler: no child and both functions empty.
    PlayerButtonData() = default;
    // The create handler stays empty, since this kind of cell leads to the detail page.
    static PlayerButtonData CreateExist(std::shared_ptr<MyProject::PlayerData> playerData, std::function<void()> onClickDetailButton) {
        return PlayerButtonData(true, std::move(playerData), std::move(onClickDetailButton), {});
    }
    static PlayerButtonData CreateNotExist(std::function<void()> onClickCreateButton) {
        return PlayerButtonData(false, nullptr, {}, std::move(onClickCreateButton));
    }
    bool IsExist() const { return m_isExist; }
    // The method hides the class of the same name inside this scope, which is why the type is
    // written MyProject::PlayerData.
    const std::shared_ptr<MyProject::PlayerData>& PlayerData() const { return m_playerData; }
    const std::function<void()>& OnClickDetailButton() const { return m_onClickDetailButton; }
    const std::function<void()>& OnClickCreateButton() const { return m_onClickCreateButton; }

private:
    // Private, so that a filled record comes from the factories, and neither of them sets both
    // handlers.
    PlayerButtonData(bool isExist, std::shared_ptr<MyProject::PlayerData> playerData, std::function<void()> onClickDetailButton,
                     std::function<void()> onClickCreateButton)
        : m_isExist(isExist),
          m_playerData(std::move(playerData)),
          m_onClickDetailButton(std::move(onClickDetailButton)),
          m_onClickCreateButton(std::move(onClickCreateButton)) {}

    bool m_isExist = false;
    std::shared_ptr<MyProject::PlayerData> m_playerData;
    std::function<void()> m_onClickDetailButton;
    std::function<void()> m_onClickCreateButton;
};

class PlayerButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<PlayerButtonData> {
public:
    void Setup(const PlayerButtonData& data) override;
    void SetRaycastTarget(bool raycastTarget);
    // Null before the first Setup and for an adding cell. The reference follows the member, so a
    // later Setup changes what it shows; copy the pointer to keep the child.
    const std::shared_ptr<MyProject::PlayerData>& PlayerData() const { return m_playerData; }

private:
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayerNameText> m_playerNameText;
    Platform::Ref<Platform::Node> m_existBase;
    Platform::Ref<Platform::Node> m_notExistBase;
    Platform::Ref<ButtonEvent> m_detailButton;
    Platform::Ref<ButtonEvent> m_createButton;
    std::shared_ptr<MyProject::PlayerData> m_playerData;

public:
    // m_playerData is left out of the list because Setup supplies it at run time.
    PLATFORM_FIELDS(PlayerButton, m_playerIcon, m_playerNameText, m_existBase, m_notExistBase, m_detailButton, m_createButton)
};

class PlayerButtonArray final : public Sorvel::CloneableComponentLayoutBase<PlayerButton, PlayerButtonData> {
public:
    // Reaches the cells that exist at the time of the call; cells made later are not covered by
    // it.
    void SetRaycastTarget(bool raycastTarget);
};

}  // namespace Parental
}  // namespace MyProject
