/*
 * Declares the pattern that asks for the result of a subtraction and the helper that reads the
 * solved formula out. The controller owns the numbers and the order of events; TweenCorrect keeps
 * no numbers and gets them with each call. The formula is split over two texts, so the result can
 * change while the left side stays as it is.
 */
#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::DrawNumberSubtraction1 {

// The solved formula read out: its first number, minus sign, second number and equals sign hop
// character by character, then the result.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // Ends when the last of the five parts has been played, so the caller can await the whole
    // read-out.
    Platform::Task<> PlayAsync(int firstNumber, int secondNumber, int correctNumber);

    // Moves single characters of the formula by index, 0 to 3.
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    // Moves the result, which is not part of the indexed formula text.
    Platform::Ref<TweenJumpOneShot> m_tweenJumpOneShot;
    PLATFORM_FIELDS(TweenCorrect, m_charTweenerJump, m_tweenJumpOneShot)
};

// A subtraction within 9 as "7-3=" and a coloured "?"; the child writes the result.
class DrawNumberSubtraction1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    // Played once when the result is revealed, ahead of the read-out.
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    Platform::Ref<Platform::TextBase> m_defaultFormulaText;
    // Holds the question mark until PlayCorrectAsync writes the result into it.
    Platform::Ref<Platform::TextBase> m_correctFormulaText;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    PLATFORM_FIELDS(DrawNumberSubtraction1Controller, m_drawCharacterComponent, m_tweenScaleOneShot2, m_defaultFormulaText, m_correctFormulaText,
                    m_tweenCorrect)

private:
    Platform::Task<> PlayCorrectAsync();

    // Null until SetupAsync has run; PlayCorrectAsync dereferences it without a test.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    int m_first = 0;
    int m_second = 0;
    int m_correct = 0;
};

}  // namespace MyProject::DrawNumberSubtraction1
