/*
 * Declares a pattern component whose two setup overloads lead to one handwriting task. The
 * overload from the base interface finds a problem itself, while the other takes one the caller
 * has already picked. What the answer step needs later travels in a shared context, and the m_
 * members hold the node references and layout values.
 */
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
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore5 {

// Two groups of one picture with their counts; the child writes the total by hand.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; the title is the row's.
class NumberAdditionCore5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // State of one task, made anew by each setup and shared with the canvas callback.
    struct AnswerContext {
        // Gets the same value as totalNumber: this one is the expected answer and the spoken
        // number, while totalNumber is used for the gathering.
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        // Plain pointers: the lists do not keep the clones alive.
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
        int totalNumber = 0;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    // Grid of each group during the question; the three m_correct values below lay out the joined
    // pictures after the answer.
    glm::vec2 m_spriteButtonLayoutSpacing{1.75f, 1.75f};
    int m_spriteButtonColumn = 5;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.5f, 1.5f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 0.8f;
    // Names each m_ member declared above; keep the two in step when a member is added or renamed.
    PLATFORM_FIELDS(NumberAdditionCore5Controller, m_drawCharacterComponent, m_spriteButtonSource, m_leftSpriteButtonParent, m_rightSpriteButtonParent,
                    m_leftNumberText, m_rightNumberText, m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing, m_spriteButtonColumn,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore5
