#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypadNumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypadNumberText.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

// The keypad of works that take a number as the answer: one place per digit of the right number,
// each pressed digit read aloud by its place value, the whole number handed to the work, and after
// a miss one more leading place showing its right digit.
class NumberKeypad final : public Sorvel::CacheableBehaviour {
public:
    using OnEnd = std::function<void(int)>;
    using OnEndAsync = std::function<Platform::Task<>(int)>;
    using OnChanged = std::function<void(const std::vector<int>&)>;

    static constexpr double CLEAR_WAIT_SECONDS = 1.5;

    // Once per task. onEnd gets the number when every place is typed; onChanged the digits typed so
    // far, the pressed one included; onClear runs whenever the entry becomes empty. A negative
    // number is an ArgumentOutOfRangeException.
    void Setup(int correctNumber, OnEnd onEnd, OnChanged onChanged = {}, std::function<void()> onClear = {}, bool isIgnoreTimeScale = false);
    // The same with an onEnd whose task is started and not awaited.
    void SetupAsyncEnd(int correctNumber, OnEndAsync onEnd, OnChanged onChanged = {}, std::function<void()> onClear = {},
                       bool isIgnoreTimeScale = false);

    // After a wrong answer: one more hint place, then the entry is emptied 1.5 s later, or at once
    // when a key is pressed first.
    void Clear();

    int CurrentNumber() const { return GetNumber(m_numbers.ToList()); }
    static int GetNumber(const std::vector<int>& digits);

    int Digits() const { return m_digits; }
    int MissCount() const { return m_missCount; }
    const std::vector<Platform::Ref<NumberKeypadNumberText>>& NumberTexts() const { return m_numberTexts; }
    NumberKeypadZeroButton* ZeroButton() const { return m_zeroButton.Get(); }
    // Key i types i + 1.
    NumberKeypadNumberButton* NumberButton(int i) const;
    ButtonEvent* ClearButton() const { return m_clearButton.Get(); }
    Platform::Text* QuestionText() const { return m_questionText.Get(); }
    // The keypad's right/wrong feedback; the controller plays it, every key stops it.
    TweenSpriteCorrect* FeedbackTween() const { return m_tweenSpriteCorrect.Get(); }

protected:
    void OnDestroy() override;

private:
    void Type(int digit);
    void OnNumbersChanged();
    void Redraw();
    // Ends a running clear wait now, emptying the entry before the key's own effect.
    void FinishClearWait();
    // What every key does first.
    void BeforeKey();
    Platform::Task<> ClearAsync();
    int PlaceValue(int digit) const;

    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<NumberKeypadNumberText> m_numberTextSource;
    Platform::Ref<NumberKeypadZeroButton> m_zeroButton;
    std::vector<Platform::Ref<NumberKeypadNumberButton>> m_numberButtons;
    Platform::Ref<ButtonEvent> m_clearButton;
    Platform::Ref<Platform::Text> m_questionText;
    Platform::Ref<ResultNumber> m_resultNumber;
    float m_layoutSpacing = 0.9375f;
    PLATFORM_FIELDS(NumberKeypad, m_tweenSpriteCorrect, m_numberTextSource, m_zeroButton, m_numberButtons, m_clearButton, m_questionText, m_resultNumber,
                    m_layoutSpacing)

    Sorvel::SelectableList<int> m_numbers;
    int m_missCount = 0;
    int m_digits = 0;
    std::vector<int> m_correctDigits;
    std::shared_ptr<Platform::TaskCompletionSource<void>> m_tcs;
    std::vector<Platform::Ref<NumberKeypadNumberText>> m_numberTexts;
    OnEnd m_onEnd;
    OnChanged m_onChanged;
    std::function<void()> m_onClear;
    bool m_isIgnoreTimeScale = false;
};

}  // namespace MyProject
