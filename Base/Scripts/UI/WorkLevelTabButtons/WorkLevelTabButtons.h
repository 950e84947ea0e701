#pragma once
#include <functional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/LevelTabButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The level tab row over a work grid: tab 0 is every level, tab k level k. A tap only reports its index;
// the screen answers with Setup.
class WorkLevelTabButtons final : public Sorvel::CacheableBehaviour {
public:
    const std::function<void(int)>& OnClick() const { return m_onClick; }
    void SetOnClick(std::function<void(int)> onClick) { m_onClick = std::move(onClick); }
    void Setup(int selectedIndex);
    int TabCount() const { return static_cast<int>(m_tabButtons.size()); }

protected:
    void Awake() override;

private:
    std::vector<Platform::Ref<LevelTabButton>> m_levelTabButtons;
    std::vector<Platform::Ref<TabButton>> m_tabButtons;
    std::function<void(int)> m_onClick;

public:
    PLATFORM_FIELDS(WorkLevelTabButtons, m_levelTabButtons, m_tabButtons)
};

}  // namespace MyProject
