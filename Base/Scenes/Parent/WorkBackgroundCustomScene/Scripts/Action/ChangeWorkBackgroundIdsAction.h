#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Parent/Common/ListSettingActionBase.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::WorkBackgroundCustom {

// Back's save of the background choice, stored ascending; an empty choice is refused. A saved choice
// empties the background bag, so the next work draws from it.
class ChangeWorkBackgroundIdsAction final : public ListSettingActionBase {
public:
    void Run(std::shared_ptr<PlayerData> playerData, std::vector<int> firstWorkBackgroundIds, std::vector<int> selectedWorkBackgroundIds,
             std::function<void()> onBack);
};

}  // namespace MyProject::WorkBackgroundCustom
