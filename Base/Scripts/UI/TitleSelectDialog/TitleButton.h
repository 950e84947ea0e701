#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class PlayerTitleMaster;

// One title choice: the child's name followed by the title.
class TitleButtonData final {
public:
    TitleButtonData(std::string playerName, const PlayerTitleMaster* playerTitleMaster, bool isSelected, std::function<void()> onClick)
        : m_playerName(std::move(playerName)), m_playerTitleMaster(playerTitleMaster), m_isSelected(isSelected), m_onClick(std::move(onClick)) {}

    const std::string& PlayerName() const { return m_playerName; }
    const PlayerTitleMaster* PlayerTitleMasterRow() const { return m_playerTitleMaster; }
    bool IsSelected() const { return m_isSelected; }
    const std::function<void()>& OnClick() const { return m_onClick; }

private:
    std::string m_playerName;
    const PlayerTitleMaster* m_playerTitleMaster;
    bool m_isSelected;
    std::function<void()> m_onClick;
};

class TitleButton final : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<TitleButtonData> {
public:
    void Setup(const TitleButtonData& data) override;
    ButtonEvent* Button() const { return m_button.Get(); }
    bool IsSelectedLook() const;
    const std::string& Label() const;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_selectedBase;
    Platform::Ref<Platform::Node> m_unselectedBase;
    std::vector<Platform::Ref<Platform::Text>> m_texts;
    PLATFORM_FIELDS(TitleButton, m_button, m_selectedBase, m_unselectedBase, m_texts)
};

class TitleButtonArray final : public Sorvel::CloneableComponentLayoutBase<TitleButton, TitleButtonData> {};

}  // namespace MyProject
