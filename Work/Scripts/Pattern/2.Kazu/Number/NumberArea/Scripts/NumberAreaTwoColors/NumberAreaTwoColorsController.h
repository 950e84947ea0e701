#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ScreenHelpers/ColumnRowScaleData.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::NumberArea {

// The whole hidden grid, every square shown: the random shape in one colour (colour 1), the rest in the
// other (colour 0). The row's question: by how many squares the larger colour is larger ("difference",
// three numbers), which colour is larger ("larger", the two colour names) or how many squares each
// covers ("each", a row of three numbers per colour, both to be answered).
class NumberAreaTwoColorsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    enum class Question { Difference, Larger, Each };
    static Question QuestionOf(const WorkMixPatternSetupData& setupData);

    // The colours' squares counted: [0] the grid's zeros, [1] its ones.
    static std::vector<int> ColourCounts(const std::vector<int>& cells);
    // The larger colour's index and the smaller's (0 for both on equal counts).
    static std::pair<int, int> LargerAndSmaller(const std::vector<int>& counts);

private:
    struct Task;
    Platform::Task<> AnswerDifferenceAsync(std::shared_ptr<Task> task, int index);
    Platform::Task<> AnswerLargerAsync(std::shared_ptr<Task> task, int index);
    Platform::Task<> AnswerEachAsync(std::shared_ptr<Task> task, int colour, int index);
    // One colour's squares numbered, at the quicker pace, the last read aloud.
    Platform::Task<> CountColourAsync(const Task& task, size_t colour);
    // Colour 0's squares then colour 1's fill the grid's places row by row.
    Platform::Task<> SortByColourAsync(const Task& task);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<SetColorComponent> m_cellTransformSource;
    Platform::Ref<ButtonEvent> m_answerButtonSource;
    TweenJumpSetting m_tweenJumpSetting;
    std::vector<Platform::Ref<Platform::Node>> m_answerButtonParents;
    std::vector<Platform::Ref<SetColorComponent>> m_sampleCellTransforms;
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<CorrectNumberEffect> m_correctNumberSource;
    std::vector<Platform::Ref<Platform::Node>> m_correctParents;
    float m_cellTransformLayoutSpacing = 1.439453f;
    float m_answerButtonLayoutSpacing = 2.25f;
    // x and y after a right answer to the difference; the sorts use x.
    glm::vec2 m_correctMoveLayoutSpacing{1.6875f, 1.0f};
    std::vector<ColumnRowScaleData> m_scaleDatas;
    PLATFORM_FIELDS(NumberAreaTwoColorsController, m_workVoicePlayer, m_cellTransformSource, m_answerButtonSource, m_tweenJumpSetting,
                    m_answerButtonParents, m_sampleCellTransforms, m_scaleTransform, m_correctNumberSource, m_correctParents,
                    m_cellTransformLayoutSpacing, m_answerButtonLayoutSpacing, m_correctMoveLayoutSpacing, m_scaleDatas)
};

}  // namespace MyProject::NumberArea
