/*
 * Declares the pattern that asks for the missing part of a split number and the helper that reads
 * the solved split out. The controller sets what the texts say, while TweenCorrect moves the parts
 * and has them spoken. Both name their parts alike but hold different component types, so the two
 * sets of references have to be assigned separately and kept matching.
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
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::DrawNumberSubtraction2 {

// The solved split read out in reading order: the whole, "は", the given part, "と", the missing part.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // The arguments keep the order of the subtraction: the whole, the given part, the missing
    // part, as in 7, 3, 4.
    Platform::Task<> PlayAsync(int firstNumber, int secondNumber, int correctNumber);

    // A hop tween despite its name; the controller's field of the same name is the text.
    Platform::Ref<TweenJumpOneShot> m_totalNumberText;
    // The particles have tweens here but no text field in the controller, which never changes
    // their wording.
    Platform::Ref<TweenJumpOneShot> m_haText;
    Platform::Ref<TweenJumpOneShot> m_leftNumberText;
    Platform::Ref<TweenJumpOneShot> m_toText;
    Platform::Ref<TweenJumpOneShot> m_rightNumberText;
    PLATFORM_FIELDS(TweenCorrect, m_totalNumberText, m_haText, m_leftNumberText, m_toText, m_rightNumberText)
};

// A number split into a given part and a missing one under a question mark; the child writes the
// missing part.
class DrawNumberSubtraction2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    // Contains the answer as soon as SetupAsync has run, so m_questionText must stay active until
    // the reveal.
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    // Switched off by PlayCorrectAsync; SetupAsync does not switch it on.
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    PLATFORM_FIELDS(DrawNumberSubtraction2Controller, m_drawCharacterComponent, m_totalNumberText, m_leftNumberText, m_rightNumberText, m_questionText,
                    m_tweenScaleOneShot, m_tweenCorrect)

private:
    Platform::Task<> PlayCorrectAsync();

    // Set at the start of SetupAsync and needed by PlayCorrectAsync to reach the scene.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    // The whole, the given part and the missing part, kept from setup for the read-out.
    int m_first = 0;
    int m_second = 0;
    int m_correct = 0;
};

}  // namespace MyProject::DrawNumberSubtraction2
