#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyCoinCount.h"

namespace Platform {
class Component;
}

namespace MyProject {

class ClickableCharacterText;
class IWorkMixScene;
class MoneyButton;
class WorkVoicePlayer;
class WorkMixPatternSetupData;

// One group of pieces counted by touch and three amount buttons, one of them its total: the screen of
// the two how-much-in-all works.
class MoneyAmountChoices final : public std::enable_shared_from_this<MoneyAmountChoices> {
public:
    MoneyAmountChoices(Platform::Component* owner, const WorkMixPatternSetupData& setupData);

    // pieces[i] shows masters[i]; a null master leaves its piece hidden (an empty place).
    void SetupPieces(const std::vector<MoneyButton*>& pieces, const std::vector<const MoneyMaster*>& masters);
    // The buttons read the amount in ordinary digits (MoneyAmountText); an amount equal to the total is right.
    void SetupChoices(const std::vector<Platform::Ref<ClickableCharacterText>>& buttons, const std::vector<int>& choices, int total);
    void SetTitle(const WorkMixPatternSetupData& setupData) const;

private:
    Platform::Task<> AnswerAsync(int amount, ClickableCharacterText* button);

    Platform::Component* m_owner;
    IWorkMixScene* m_scene;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<MoneyButton*> m_pieces;
    MoneyCoinCount m_count;
    int m_total = 0;
};

}  // namespace MyProject
