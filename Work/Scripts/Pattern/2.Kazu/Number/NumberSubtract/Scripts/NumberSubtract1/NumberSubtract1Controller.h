/*
 * Declares the component that ties the number buttons, the formula texts, the picture layout and
 * the closing effect together. SetupAsync is the entry point, and AnswerAsync is reached through
 * the callbacks it installs.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract1/SpriteButtonLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract1/TweenCorrect.h"

namespace MyProject::NumberSubtract {

// A one-digit subtraction with the first number as pictures: the child taps the result among three
// number buttons, and the right answer acts the subtraction out.
class NumberSubtract1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Builds a new list on each call and throws when the template does not supply exactly three
    // buttons.
    std::vector<NumberButton*> NumberButtons() const;

private:
    using Context = NumberSubtractPictureChoices::Problem;
    // Takes the context by value, so the coroutine shares ownership of it across its awaits.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    // Order matters: the button at index i shows and answers for choice i.
    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    Platform::Ref<Platform::TextBase> m_firstText;
    Platform::Ref<SpriteButtonLayout> m_firstSpriteButtonLayout;
    Platform::Ref<Platform::TextBase> m_secondText;
    // The answer slot; it receives the result once the right button has been tapped.
    Platform::Ref<Platform::TextBase> m_totalText;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    // Seconds between the button's closing hop and the report to the scene.
    float m_answerDelay = 0.5f;
    PLATFORM_FIELDS(NumberSubtract1Controller, m_numberButtons, m_firstText, m_firstSpriteButtonLayout, m_secondText, m_totalText, m_tweenCorrect,
                    m_answerDelay)
};

}  // namespace MyProject::NumberSubtract
