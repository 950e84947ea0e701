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

namespace MyProject::NumberAdditionCore::NumberAdditionCore10 {

// One grid of the total with the right part hidden; the child writes how many more make the total. The
// kind of the rows that draw their problem by NumberAdditionRowPicker; the title is the row's.
class NumberAdditionCore10Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                NumberEffectSpeedType numberEffectSpeedType);

private:
    struct AnswerContext {
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> spriteButtons;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
        int totalNumber = 0;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::TextBase> m_leftNumberText;  // may be left unset
    glm::vec2 m_spriteButtonLayoutSpacing{1.5f, 1.5f};
    int m_spriteButtonColumn = 5;
    PLATFORM_FIELDS(NumberAdditionCore10Controller, m_drawCharacterComponent, m_spriteButtonSource, m_leftNumberText, m_spriteButtonLayoutSpacing,
                    m_spriteButtonColumn)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore10
