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
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore7 {

// How many more make the total, answered by dragging the card of that many pictures onto the target.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the cards are the right number
// and one below the total (the fixed sets within ten where "choices_below" is 10); the title is the row's.
class NumberAdditionCore7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

private:
    struct AnswerContext {
        int correctNumber = 0;
        std::vector<DraggableNumberSpriteCard*> numberCards;
        std::vector<SpriteButtonWithNumberSimple*> spriteButtons;
        IWorkMixScene* workMixScene = nullptr;
        bool isLeftHanded = false;
        int totalNumber = 0;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, DraggableNumberSpriteCard* card);

    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_spriteButtonLayoutSpacing{1.75f, 1.75f};
    int m_spriteButtonColumn = 5;
    float m_numberCardLayoutSpacing = 4.0f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.5f, 1.5f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 0.8f;
    PLATFORM_FIELDS(NumberAdditionCore7Controller, m_dropComponent, m_totalNumberText, m_leftNumberText, m_spriteButtonParent, m_spriteButtonSource,
                    m_numberCardSource, m_tweenSpriteCorrects, m_dragTutorial, m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing,
                    m_spriteButtonColumn, m_numberCardLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore7
