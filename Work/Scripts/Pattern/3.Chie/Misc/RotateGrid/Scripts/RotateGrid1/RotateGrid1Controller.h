#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/AnswerButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/RotateGrid1Model.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/ShapePanel.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::RotateGrid::RotateGrid1 {

// What does the sample look like turned right (or left) by some quarter turns? Answer grids show the
// sample's cells turned and their wrong rearrangements; a wrong tap is a miss and leaves the task open,
// the right one turns the sample until it matches and answers. Tables "tasks": WorkRotateGrid1Master,
// "patterns": WorkRotateGrid1PatternMaster.
class RotateGrid1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const RotateGridTask& Task() const { return m_task; }
    const std::vector<AnswerButton*>& AnswerButtons() const { return m_answerButtons; }
    ShapePanel* Sample() const { return m_sampleShapePanel.Get(); }

private:
    Platform::Task<> AnswerAsync(int index, AnswerButton* answerButton);
    // The screen's lists hold an entry for every grid side, choice count and kind count the rows ask for.
    void CheckSettings(const MasterTableObject<WorkRotateGrid1Master>& tasks, const std::string& tasksName) const;

    Platform::Ref<Platform::SpriteRenderer> m_leftArrowSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_rightArrowSpriteRenderer;
    Platform::Ref<ShapePanel> m_sampleShapePanel;
    Platform::Ref<AnswerButton> m_answerButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_shapeSpriteLayoutSpacing = 1.4375f;
    glm::vec2 m_answerButtonLayoutSpacing{1.68f, 1.68f};
    std::vector<float> m_scales;
    float m_borderSize = 1.4375f;
    std::vector<std::string> m_commonLayoutNames;
    std::vector<CommonSpriteColorType> m_colorTypes;
    float m_darkness = 0.3f;
    std::vector<float> m_outlineSizes;

    IWorkMixScene* m_scene = nullptr;
    RotateGridTask m_task;
    std::vector<AnswerButton*> m_answerButtons;

public:
    PLATFORM_FIELDS(RotateGrid1Controller, m_leftArrowSpriteRenderer, m_rightArrowSpriteRenderer, m_sampleShapePanel, m_answerButtonSource,
                    m_tweenSpriteCorrect, m_shapeSpriteLayoutSpacing, m_answerButtonLayoutSpacing, m_scales, m_borderSize, m_commonLayoutNames,
                    m_colorTypes, m_darkness, m_outlineSizes)
};

}  // namespace MyProject::RotateGrid::RotateGrid1
