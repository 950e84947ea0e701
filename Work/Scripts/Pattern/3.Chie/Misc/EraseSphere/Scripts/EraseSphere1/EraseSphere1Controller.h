#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Utils/IndexPoint.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/EraseSphere1CoreController.h"

namespace MyProject {
class WorkTaskPatternMaster;
class WorkEraseSphere1PatternMaster;
}  // namespace MyProject

namespace MyProject::EraseSphere::EraseSphere1 {

// Spheres in a basket and a sample of blocks: the child taps spheres away (those above drop a row)
// until the rest form the sample. No miss: a retry rebuilds the stage, and pulses once every sphere is gone.
class EraseSphere1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using C = CommonSpriteColorType;
    static constexpr std::array<std::array<C, 2>, 10> COLOR_2_TYPES_ARRAY{{{C::RED, C::GREEN}, {C::RED, C::BLUE}, {C::RED, C::ORANGE},
                                                                           {C::RED, C::PURPLE}, {C::GREEN, C::BLUE}, {C::GREEN, C::ORANGE},
                                                                           {C::GREEN, C::PURPLE}, {C::BLUE, C::ORANGE}, {C::BLUE, C::PURPLE},
                                                                           {C::ORANGE, C::PURPLE}}};
    static constexpr std::array<std::array<C, 3>, 6> COLOR_3_TYPES_ARRAY{{{C::RED, C::GREEN, C::BLUE}, {C::RED, C::GREEN, C::ORANGE},
                                                                          {C::RED, C::GREEN, C::PURPLE}, {C::GREEN, C::BLUE, C::ORANGE},
                                                                          {C::GREEN, C::BLUE, C::PURPLE}, {C::BLUE, C::ORANGE, C::PURPLE}}};
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkEraseSphere1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;
    void OnDestroy() override;

    // InvalidOperationException naming the table and task (and pattern) of the first task the screen
    // could not play: no pattern or one the table lacks; a stage text that does not read, is blank, or
    // whose stored size or cells differ from its text; a target of another size; a value outside the
    // colour set (0 to 2 with two colours, 0 to 3 with three); a stage with more rows than the scales.
    static void Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns, const std::string& patternTableName,
                         int scaleCount);

    EraseSphere1CoreController* Core() const { return m_coreController.Get(); }

    Platform::Ref<EraseSphere1CoreController> m_coreControllerPrefab;
    Platform::Ref<ButtonEvent> m_retryButton;
    Platform::Ref<Platform::Node> m_retryButtonTween;
    PLATFORM_FIELDS(EraseSphere1Controller, m_coreControllerPrefab, m_retryButton, m_retryButtonTween)

private:
    Platform::Task<> BuildAsync(bool isPlayEnter);
    void Pulse();

    std::optional<WorkMixPatternSetupData> m_setupData;
    Platform::Ref<EraseSphere1CoreController> m_coreController;
    Platform::Sequence m_tween;
    std::vector<int> m_cells;
    std::vector<int> m_correctCells;
    int m_count = 0;
    int m_column = 0;
    int m_row = 0;
    std::vector<CommonSpriteColorType> m_colorTypes;
    IndexPoint m_indexPoint;
};

}  // namespace MyProject::EraseSphere::EraseSphere1
