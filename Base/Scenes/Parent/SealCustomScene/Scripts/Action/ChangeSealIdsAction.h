#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Parent/Common/ListSettingActionBase.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::SealCustom {

// Back's save of the seal list; a list with an empty slot is refused.
class ChangeSealIdsAction final : public ListSettingActionBase {
public:
    // Starts the flow and returns at once; a press while one is under way is dropped.
    void Run(std::shared_ptr<PlayerData> playerData, std::vector<int> firstSealIds, std::vector<int> selectedSealIds, std::function<void()> onBack);
};

}  // namespace MyProject::SealCustom
