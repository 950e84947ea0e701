/*
 * Carries the avatar choices of a form to its buttons. Each choice travels as a
 * PlayerIconButtonData, from which PlayerIconButton takes its mark, picture and tap action. The
 * entries have no setters, so a changed choice needs new entries and another setup. Disposing the
 * array reaches the pictures through the buttons.
 */
#pragma once
#include <functional>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// One avatar to choose in the form, fixed when made.
class PlayerIconButtonData final {
public:
    PlayerIconButtonData(const MyProject::PlayerIconMaster* playerIconMaster, bool isSelected, std::function<void()> onClick)
        : m_playerIconMaster(playerIconMaster), m_isSelected(isSelected), m_onClick(std::move(onClick)) {}
    // Inside this class the plain name PlayerIconMaster means this method, so the type has to be
    // written with MyProject:: in front.
    const MyProject::PlayerIconMaster* PlayerIconMaster() const { return m_playerIconMaster; }
    bool IsSelected() const { return m_isSelected; }
    const std::function<void()>& OnClick() const { return m_onClick; }

private:
    // Not owned: the row has to live at least until the button's Setup has read the picture path
    // from it.
    const MyProject::PlayerIconMaster* m_playerIconMaster;
    // Decides only whether the mark shows; keeping to one chosen entry is up to whoever builds the
    // row.
    bool m_isSelected;
    std::function<void()> m_onClick;
};

// An avatar choice: the picture, a mark on the chosen one, and the tap.
class PlayerIconButton final : public Sorvel::CacheableBehaviour,
                               public Sorvel::ICloneableComponent<PlayerIconButtonData>,
                               public Sorvel::IDisposable {
public:
    // Another call with the same avatar row updates the mark and the tap action but does not load
    // the picture again.
    void Setup(const PlayerIconButtonData& data) override;
    // Lets go of the picture only; the mark and the tap action stay as they are.
    void Dispose() override;

private:
    // A node and not a component, since the whole mark is switched on or off.
    Platform::Ref<Platform::Node> m_selectedImage;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<ButtonEvent> m_buttonEvent;

public:
    PLATFORM_FIELDS(PlayerIconButton, m_selectedImage, m_playerIcon, m_buttonEvent)
};

// The row of avatar choices, one button cloned per data entry.
class PlayerIconButtonArray final : public Sorvel::CloneableComponentLayoutBase<PlayerIconButton, PlayerIconButtonData>,
                                    public Sorvel::IDisposable {
public:
    // The buttons themselves stay; a later Setup loads their pictures again.
    void Dispose() override;
};

}  // namespace MyProject
