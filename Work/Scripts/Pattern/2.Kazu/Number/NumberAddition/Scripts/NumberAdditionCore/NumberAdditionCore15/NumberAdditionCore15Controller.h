#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore15 {

// The formula "left and ? make the total" over the left group; the child writes the missing part.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the grid has the row's
// "grid_places" (0: the total) in "grid_columns"; the title is the row's.
class NumberAdditionCore15Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // layoutPositionCount places of spriteButtonColumn columns hold the left group (at least the larger
    // addend); the gathered grid has correctLayoutPositionCount places (at least the total).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int layoutPositionCount,
                                int correctLayoutPositionCount, NumberEffectSpeedType numberEffectSpeedType, int spriteButtonColumn);

private:
    struct AnswerContext {
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
        int correctLayoutPositionCount = 0;
        int leftNumber = 0;
        int rightNumber = 0;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<Platform::Node> m_totalSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.2f, 1.2f};
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    float m_correctSpriteButtonOffsetY = 1.0f;
    PLATFORM_FIELDS(NumberAdditionCore15Controller, m_drawCharacterComponent, m_formulaBase, m_leftNumberText, m_andText, m_questionText, m_equalText,
                    m_totalNumberText, m_spriteButtonSource, m_leftSpriteButtonParent, m_rightSpriteButtonParent, m_totalSpriteButtonParent,
                    m_spriteButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale,
                    m_correctSpriteButtonOffsetY)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore15
