/*
 * Declares a subtraction exercise answered on a keypad, with the scene references it needs and the
 * state it carries from setup to answer. Either SetupAsync builds a Context holding the scene, the
 * problem and the pictures. The keypad's callback shares that Context and passes each entered
 * number to AnswerAsync. The texts, the keypad and the result field belong to the component and
 * not to the Context.
 */
#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/Common/NumberSubtractTensAndOnes.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred9 {

// "L から R とると" over the minuend in tens and ones pictures, the result typed on the keypad; after the
// right one the sentence is read, R ones are taken away and the tens and the ones left are counted.
class NumberSubtractUpToHundred9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Lets a caller supply the row; the override above picks one and then comes through here, so
    // both ways build the same round.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& problem);

    // Gives access to the keypad that feeds AnswerAsync; the caller gets a plain pointer and no
    // ownership.
    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }

private:
    // Needs no list of choices, because the keypad delivers the number directly. The pictures are
    // kept since both the judging and the take-away use them.
    struct Context {
        IWorkMixScene* scene = nullptr;
        TensAndOnes::Problem problem;
        TensAndOnes::Groups groups;
    };
    // The shared pointer is a value parameter, so the pictures and the problem stay reachable
    // through all the waits of an answer.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_karaText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_torutoText;
    Platform::Ref<Platform::TextBase> m_remainText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_tenSpriteButtonColumn = 1;
    // With nine columns, up to nine ones stay in one row.
    int m_oneSpriteButtonColumn = 9;
    // Covers all data members of this class; one that is declared but not added here would be left
    // out of serialization.
    PLATFORM_FIELDS(NumberSubtractUpToHundred9Controller, m_leftNumberText, m_karaText, m_rightNumberText, m_torutoText, m_remainText,
                    m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_leftTenSpriteButtonParent, m_leftOneSpriteButtonParent, m_numberKeypad,
                    m_resultNumber, m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing, m_tenSpriteButtonColumn, m_oneSpriteButtonColumn)
};

}  // namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred9
