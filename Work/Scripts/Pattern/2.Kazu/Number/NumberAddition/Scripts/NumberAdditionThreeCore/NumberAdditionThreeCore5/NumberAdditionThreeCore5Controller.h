/*
 * Declares a screen component for adding three numbers whose total is entered on a keypad. Set-up
 * can begin from the setup data alone or with a problem the caller has already chosen. What
 * belongs to one task sits in a Context, apart from the serialized references to the screen's
 * texts and keypad, and the answer step receives that Context together with the entered number.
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"

namespace MyProject {
// Forward declarations are enough here, because the header uses both classes only through a
// pointer or a reference.
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore5 {

// The formula first + second + third = with the total typed on the keypad, no pictures; a right total
// turns red and the formula is read out with it.
class NumberAdditionThreeCore5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Not an override: this overload takes the problem from the caller, so only the one above can
    // be reached through IWorkMixPatternBase.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem);

    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }

private:
    struct Context {
        // A plain pointer: Context does not own the scene and never deletes it.
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        std::array<int, 3> addends{};
        NumberAdditionThree::Screen::FormulaVoices voices;
    };
    // The context comes by value, so the coroutine frame holds its own share and the Context stays
    // alive across suspensions even if the caller drops its pointer.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);
    NumberAdditionThree::Screen::FormulaTexts Formula() const;

    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_plusText1;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_plusText2;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    PLATFORM_FIELDS(NumberAdditionThreeCore5Controller, m_firstNumberText, m_plusText1, m_secondNumberText, m_plusText2, m_thirdNumberText, m_equalText,
                    m_numberKeypad, m_resultNumber)
};

}  // namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore5
