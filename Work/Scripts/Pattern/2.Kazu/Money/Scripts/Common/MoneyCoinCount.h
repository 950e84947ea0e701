#pragma once
#include <optional>
#include <vector>

namespace MyProject {

class MoneyMaster;

// The running totals of a group of pieces counted by touch, in any order: a newly touched piece adds
// its value to the largest total so far, a piece touched again shows its old total.
class MoneyCoinCount final {
public:
    MoneyCoinCount() = default;
    explicit MoneyCoinCount(std::vector<const MoneyMaster*> moneyMasters);
    // The total of piece i (0-based); IndexOutOfRangeException outside the group.
    int Get(int i);

private:
    std::vector<const MoneyMaster*> m_moneyMasters;
    std::vector<std::optional<int>> m_datas;
};


}  // namespace MyProject

namespace MyProject {

class MoneyButton;
class WorkVoicePlayer;

// The counting touch on a piece once its total is known: the checkmark under it, its label popping
// the total, the total read aloud (nothing waits; a new touch stops the last voice).
namespace MoneyCounting {
void Show(MoneyButton* piece, int total, WorkVoicePlayer& voicePlayer);
}  // namespace MoneyCounting

}  // namespace MyProject
