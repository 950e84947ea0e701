/*
 * Carries what one title button shows and does from the dialog to the button. TitleSelectDialog
 * builds a list of TitleButtonData and passes it to TitleButtonArray, and TitleButton::Setup reads
 * the label, selection and click handler from its entry.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ChoiceButton/ChoiceButtonBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"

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
    // Not owned, so the row must outlive this object. Null is allowed and leaves just the player's
    // name as the label.
    const PlayerTitleMaster* m_playerTitleMaster;
    // Fixed at construction; a new selection shows when the dialog builds the list again.
    bool m_isSelected;
    std::function<void()> m_onClick;
};

class TitleButton final : public ChoiceButtonBase, public Sorvel::ICloneableComponent<TitleButtonData> {
public:
    void Setup(const TitleButtonData& data) override;
};

// Gives the template instance a plain class name, under which it is registered as a component.
class TitleButtonArray final : public Sorvel::CloneableComponentLayoutBase<TitleButton, TitleButtonData> {};

}  // namespace MyProject
