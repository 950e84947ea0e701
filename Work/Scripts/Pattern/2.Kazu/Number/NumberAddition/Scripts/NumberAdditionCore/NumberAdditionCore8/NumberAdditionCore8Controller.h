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
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore8 {

// The left number and how many more make the total, answered by buttons that show their number as
// pictures; the right one's pictures join the left ones.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the buttons are the right number
// and one below the total, small below the row's "large_buttons_from"; the title is the row's.
class NumberAdditionCore8Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType, bool isSmallButton);

private:
    struct AnswerContext {
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<SpriteButtonWithNumberSimple*> spriteButtons;
        int totalNumber = 0;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, NumberSpriteButton* button, int number);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSourceLarge;
    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSourceSmall;
    glm::vec2 m_spriteButtonLayoutSpacing{1.75f, 1.75f};
    int m_spriteButtonColumn = 5;
    float m_numberButtonLayoutSpacing = 0.25f;
    PLATFORM_FIELDS(NumberAdditionCore8Controller, m_leftNumberText, m_totalNumberText, m_spriteButtonParent, m_spriteButtonSource,
                    m_numberSpriteButtonSourceLarge, m_numberSpriteButtonSourceSmall, m_spriteButtonLayoutSpacing, m_spriteButtonColumn,
                    m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore8
