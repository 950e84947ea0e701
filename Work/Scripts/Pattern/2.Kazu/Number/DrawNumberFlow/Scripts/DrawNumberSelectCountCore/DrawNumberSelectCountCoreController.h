#pragma once
#include <memory>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectCountCore/SpriteButtonWithNumberLayout.h"

namespace MyProject::DrawNumberSelectCountCore {

// Copies of one counting picture to count, and the count written by hand. As the kind of the work
// rows, the row's "count" says where the count comes from: "table", a count of the task row not yet
// drawn in the scene, or "task_id", the task id itself.
class DrawNumberSelectCountCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int number);

    // Counts 5 to 9 use the 5-to-9 limits and take m_scale0To4; every other count the others.
    static bool Is5To9(int number) { return number >= 5 && number <= 9; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<SpriteButtonWithNumberLayout> m_spriteButtonLayout;
    Platform::Ref<Platform::Node> m_spriteButtonBase;
    ColumnRowData m_maxColumnRowData0To4{2, 2};
    ColumnRowData m_maxColumnRowData5To9{3, 3};
    float m_scale0To4 = 1.0f;
    float m_scale5To9 = 1.5f;
    float m_layoutSpacing = 0.0f;
    PLATFORM_FIELDS(DrawNumberSelectCountCoreController, m_drawCharacterComponent, m_spriteButtonLayout, m_spriteButtonBase, m_scale0To4, m_scale5To9,
                    m_layoutSpacing)

private:
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    int m_number = 0;
};

}  // namespace MyProject::DrawNumberSelectCountCore
