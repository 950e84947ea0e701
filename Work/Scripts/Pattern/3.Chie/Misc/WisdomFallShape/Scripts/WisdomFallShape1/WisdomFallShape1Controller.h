#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/WisdomFallShapeUtils.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomFallShape/Scripts/WisdomFallShape1/ShapeButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"

namespace MyProject {

class IWorkMixScene;
class WorkWisdomFallShape1Master;
class WorkWisdomFallShape1PatternMaster;

namespace WisdomFallShape1 {

// The balls of one colour vanish and the rest fall: the child picks which of two baskets shows
// what remains.
class WisdomFallShape1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using IncorrectType = WisdomFallShape1::IncorrectType;
    using TaskTable = MasterTableObject<WorkWisdomFallShape1Master>;
    using PatternTable = MasterTableObject<WorkWisdomFallShape1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // InvalidOperationException naming the table and task (and pattern) of the first task the screen
    // could not play: no pattern or one the pattern table lacks, a sample without balls, a colour
    // without a ball shadow, too few other colours, or a wrong-basket kind list that is empty, holds a
    // kind outside 1 to 3 or none that the fallen grid allows.
    static void Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns, const std::string& patternTableName);

    Platform::Ref<SampleShapePanel> m_sampleShapePanel;
    Platform::Ref<ShapeButton> m_shapeButtonSource;
    glm::vec2 m_spriteButtonLayoutSpacing{8.4f, 0.0f};
    glm::vec2 m_shapeSpriteLayoutSpacing{0.8f, 0.8f};
    float m_basketPositionY = -0.1f;
    float m_basketSize = 0.8f;
    glm::vec2 m_basketSizeOffset{0.5f, 0.5f};
    float m_moveDuration = 0.4f;
    float m_moveDurationRate = 0.1f;
    Platform::Ease m_moveEase = Platform::Ease::OutBounce;
    float m_fadeInDuration = 0.3f;
    float m_moveInEndValue = 1.5f;
    float m_moveInDuration = 0.5f;
    float m_moveInInterval = 0.05f;
    PLATFORM_FIELDS(WisdomFallShape1Controller, m_sampleShapePanel, m_shapeButtonSource, m_spriteButtonLayoutSpacing, m_shapeSpriteLayoutSpacing,
                    m_basketPositionY, m_basketSize, m_basketSizeOffset, m_moveDuration, m_moveDurationRate, m_moveEase, m_fadeInDuration,
                    m_moveInEndValue, m_moveInDuration, m_moveInInterval)

private:
    Platform::Task<> AnswerAsync(ShapeButton* button, const FaceShapeData* shapeData);

    IWorkMixScene* m_scene = nullptr;
    // The right grid; a tap is right on this very object.
    const FaceShapeData* m_correct = nullptr;
    std::vector<FaceShapeData> m_grids;
    std::vector<ShapeButton*> m_buttons;
    Platform::Sequence m_tween;
};

}  // namespace WisdomFallShape1
}  // namespace MyProject
