/*
 * Declares the title's child button, the data it is set up from and the row that clones it. The
 * data pairs a player with a click action; Setup hands both to the button, which from then on asks
 * the player itself for its rest state at each Update.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Declaring the class is enough here, since only shared pointers to it are held; code that calls
// the player needs its full header.
class PlayerData;

// One child's button on the title, fixed when made.
class PlayerButtonData final {
public:
    // The namespace is spelled out because the PlayerData method below hides the class name inside
    // this class.
    PlayerButtonData(std::shared_ptr<MyProject::PlayerData> playerData, std::function<void()> onClick)
        : m_playerData(std::move(playerData)), m_onClick(std::move(onClick)) {}
    const std::shared_ptr<MyProject::PlayerData>& PlayerData() const { return m_playerData; }
    const std::function<void()>& OnClick() const { return m_onClick; }

private:
    // Shared, not copied: the button has to see the player's rest time as it changes.
    std::shared_ptr<MyProject::PlayerData> m_playerData;
    std::function<void()> m_onClick;
};

// A child's button: avatar, name and, while the child rests, the minutes left.
class PlayerButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<PlayerButtonData> {
public:
    // Can be called again on the same button; it replaces the player and the click action and
    // forgets the minutes last shown.
    void Setup(const PlayerButtonData& data) override;
    // Null before Setup, and after it when the data carried no player.
    const std::shared_ptr<MyProject::PlayerData>& PlayerData() const { return m_playerData; }
    ButtonEvent* Button() const { return m_buttonEvent.Get(); }

protected:
    // Cheap enough to run each frame, as the text is left alone between minute changes.
    void Update() override { UpdateRestTime(); }

private:
    // Does nothing without a player. Outside a rest it hides the base and leaves the old text as
    // it is.
    void UpdateRestTime();

    Platform::Ref<PlayerIconInTitle> m_playerIcon;
    Platform::Ref<PlayerNameText> m_playerNameText;
    Platform::Ref<Platform::Node> m_leftRestTimeBase;
    Platform::Ref<TextIdComponent> m_leftRestTimeText;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    std::shared_ptr<MyProject::PlayerData> m_playerData;
    // The text is set only when the whole minutes change.
    std::optional<int> m_oldLeftRestTimeMinutes;

public:
    // Lists the references only; the player and the last minutes are running state that Setup
    // provides.
    PLATFORM_FIELDS(PlayerButton, m_playerIcon, m_playerNameText, m_leftRestTimeBase, m_leftRestTimeText, m_buttonEvent)
};

// The row of child buttons, one cloned per child.
class PlayerButtonArray final : public Sorvel::CloneableComponentLayoutBase<PlayerButton, PlayerButtonData> {};

}  // namespace MyProject
