/*
 * Declares the screen component that runs one addition task. SetupAsync takes the mission's setup
 * data, and AnswerAsync takes a tapped number with its button and the shared Context. The pictures
 * sit in two SpriteButtonLayout members, one per addend, while TweenCorrect::PlayAsync wants both
 * counts and a single list of pictures.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount4/SpriteButtonLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount4/TweenCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectTotalCount4 {

// An addition of two groups of one picture with a question in the result's place: the child taps the
// total among three numbers. The right answer shows it, reads the formula, gathers and counts.
class NumberSelectTotalCount4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The two limits are independent: two addends of 9 make 18, well past kLargestChoice, so
    // keeping each addend in range does not by itself keep the total in range.
    static constexpr int kLargestAddend = 9;
    static constexpr int kLargestChoice = 10;

private:
    // Declared only by name, which is enough for a shared_ptr parameter and keeps its members out
    // of this header.
    struct Context;
    // The context comes by value, so the coroutine's frame holds a share of it and it outlives any
    // wait inside the answer; the button pointer gives no such hold.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number, NumberButton* button);

    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    Platform::Ref<Platform::TextBase> m_firstText;
    Platform::Ref<SpriteButtonLayout> m_firstSpriteButtonLayout;
    Platform::Ref<Platform::TextBase> m_secondText;
    Platform::Ref<SpriteButtonLayout> m_secondSpriteButtonLayout;
    Platform::Ref<Platform::TextBase> m_totalText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<TweenFadeOutOneShot> m_totalBase;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    float m_answerDelay = 1.0f;
    PLATFORM_FIELDS(NumberSelectTotalCount4Controller, m_numberButtons, m_firstText, m_firstSpriteButtonLayout, m_secondText, m_secondSpriteButtonLayout,
                    m_totalText, m_questionText, m_totalBase, m_tweenCorrect, m_answerDelay)
};

}  // namespace MyProject::NumberSelectTotalCount4
