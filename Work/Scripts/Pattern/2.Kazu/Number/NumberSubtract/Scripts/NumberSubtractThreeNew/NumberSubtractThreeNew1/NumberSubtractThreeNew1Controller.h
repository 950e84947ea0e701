/*
 * Declares the keypad form of a three-term subtraction screen. One SetupAsync overload fits the
 * pattern interface and gets just the setup data; the other is handed the Problem as well, so a
 * caller can fix the task. Scene, terms and result reach AnswerAsync in a shared Context, and the
 * typed answer comes as a plain int.
 */
#pragma once
#include <array>
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewScreen.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew1 {

// The formula first − second − third = with the result typed on the keypad, no pictures; a right
// result turns red and the formula is read out.
class NumberSubtractThreeNew1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem);

    // The method is const, yet it hands out a mutable keypad; the caller gets a bare pointer and
    // no ownership.
    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }

private:
    // Data of one task. The scene is a bare pointer that Context does not own.
    struct Context {
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        // First, second and third number in formula order: {9, 3, 2} goes with a correctNumber of
        // 4.
        std::array<int, 3> terms{};
    };
    // The context comes by value, so a running answer holds its own share of it.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);
    Screen::FormulaTexts Formula() const;

    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_minusText1;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_minusText2;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    // Names the references declared above, so a renamed member has to be renamed here too.
    PLATFORM_FIELDS(NumberSubtractThreeNew1Controller, m_firstNumberText, m_minusText1, m_secondNumberText, m_minusText2, m_thirdNumberText, m_equalText,
                    m_numberKeypad, m_resultNumber)
};

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew1
