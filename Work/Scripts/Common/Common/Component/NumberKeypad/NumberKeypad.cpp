/*
 * Collects typed digits until there are as many as the right number has, then reports the whole
 * number. Setup builds the places and wires the keys; a key goes through BeforeKey and Type into
 * m_numbers, whose change handler redraws the places and calls onClear or onEnd. The keypad does
 * not judge the answer: the caller does, and calls Clear after a miss. Clear raises the hint count
 * and starts a delayed emptying, which m_tcs represents while it runs and which the next key press
 * cuts short.
 */
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypadCopies.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberKeypad, NumberKeypad);

// Digits 3, 0 give 3, then 30. An empty list gives 0, the same as a single 0.
int NumberKeypad::GetNumber(const std::vector<int>& digits) {
    int n = 0;
    for (int d : digits) n = n * 10 + d;
    return n;
}

NumberKeypadNumberButton* NumberKeypad::NumberButton(int i) const {
    if (i < 0 || i >= static_cast<int>(m_numberButtons.size())) return nullptr;
    return m_numberButtons[static_cast<size_t>(i)].Get();
}

void NumberKeypad::SetupAsyncEnd(int correctNumber, OnEndAsync onEnd, OnChanged onChanged, std::function<void()> onClear,
                                 bool isIgnoreTimeScale) {
    Setup(
        correctNumber,
        [onEnd = std::move(onEnd)](int number) {
            if (onEnd) onEnd(number).Forget();
        },
        std::move(onChanged), std::move(onClear), isIgnoreTimeScale);
}

void NumberKeypad::Setup(int correctNumber, OnEnd onEnd, OnChanged onChanged, std::function<void()> onClear, bool isIgnoreTimeScale) {
    // Checked before anything is changed, so a rejected number leaves the previous task's setup in
    // place.
    if (correctNumber < 0) throw Platform::ArgumentOutOfRangeException("correctNumber");
    m_onEnd = std::move(onEnd);
    m_onChanged = std::move(onChanged);
    m_onClear = std::move(onClear);
    m_isIgnoreTimeScale = isIgnoreTimeScale;
    m_correctDigits.clear();
    // 30 becomes the digits 3 and 0, which makes two places.
    for (char c : std::to_string(correctNumber)) m_correctDigits.push_back(c - '0');
    m_digits = static_cast<int>(m_correctDigits.size());
    m_numberTexts = NumberKeypadCopies::Replace(m_numberTextSource.Get(), m_numberTexts, m_digits, m_layoutSpacing);
    if (auto* r = m_resultNumber.Get()) r->Setup(correctNumber);

    for (size_t i = 0; i < m_numberButtons.size(); ++i) {
        if (auto* key = m_numberButtons[i].Get()) key->OnClick([this, digit = static_cast<int>(i) + 1] { Type(digit); });
    }
    if (auto* zero = m_zeroButton.Get()) {
        zero->OnClick([this] {
            BeforeKey();
            // An entry cannot start with 0. BeforeKey has to come first: during a clear wait it
            // empties the old entry, so this check sees the empty one.
            if (m_numbers.Count() > 0) Type(0);
        });
    }
    if (auto* clear = m_clearButton.Get()) {
        clear->SetOnClick([this] {
            BeforeKey();
            m_numbers.Clear();
        });
    }
    // A wait left from the previous task's miss must not empty this task's entry.
    m_tcs.reset();
    // Emptied silently, so that starting a task does not run the new onClear; Redraw below is
    // called directly instead.
    m_numbers.ClearWithoutCallback();
    m_numbers.OnChange() = [this] { OnNumbersChanged(); };
    Redraw();
}

// Counts the digit as already added, so it must run after m_numbers.Add. For a three-digit answer
// typed 3, 4, 5 it gives 300, 40 and 5.
int NumberKeypad::PlaceValue(int digit) const {
    int value = digit;
    for (int place = m_numbers.Count(); place < m_digits; ++place) value *= 10;
    return value;
}

void NumberKeypad::Type(int digit) {
    BeforeKey();
    // A full entry ignores further keys, but one waiting to be cleared was just emptied by
    // BeforeKey, so the key then becomes its first digit.
    if (m_numbers.Count() >= m_digits) return;
    // Works on a copy because the digit is added only below: adding it can complete the number and
    // call onEnd, and onChanged has to come before that.
    std::vector<int> typed = m_numbers.ToList();
    typed.push_back(digit);
    if (m_onChanged) m_onChanged(typed);
    if (auto* q = m_questionText.Get()) q->GetNode()->SetActive(false);
    if (auto* r = m_resultNumber.Get()) r->Play(typed);
    m_numbers.Add(digit);
    const int count = m_numbers.Count();
    if (count <= static_cast<int>(m_numberTexts.size()))
        if (auto* slot = m_numberTexts[static_cast<size_t>(count - 1)].Get()) slot->PlayScale();
    // A 0 is typed silently: "thirty" already says the place of the 0 that follows the 3.
    if (digit == 0) return;
    Sorvel::MessageBroker::Send(StopWorkVoiceSignal{});
    VoiceUtils::Play(this, PlaceValue(digit), nullptr, m_isIgnoreTimeScale);
}

void NumberKeypad::Redraw() {
    const int count = m_numbers.Count();
    // The miss count outlives a task; a shorter answer after it must still leave its last place to the child.
    const int hints = std::min(m_missCount, m_digits - 1);
    if (auto* zero = m_zeroButton.Get()) zero->Setup(count > 0);
    // Typed digits take precedence over hints. With answer 345, two misses and 3 typed, place 0
    // shows the 3, place 1 is a hint and place 2 stays empty.
    for (int i = 0; i < static_cast<int>(m_numberTexts.size()); ++i) {
        auto* slot = m_numberTexts[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        const int correct = m_correctDigits[static_cast<size_t>(i)];
        if (i < count) slot->Setup(m_numbers[i], false, correct);
        else slot->Setup(NumberKeypadNumberText::EMPTY, i < hints, correct);
    }
}

void NumberKeypad::OnNumbersChanged() {
    Redraw();
    const int count = m_numbers.Count();
    if (count == 0) {
        if (m_onClear) m_onClear();
        if (auto* q = m_questionText.Get()) q->GetNode()->SetActive(true);
        if (auto* r = m_resultNumber.Get()) r->Clear();
    }
    if (count == m_digits && m_onEnd) {
        int number = GetNumber(m_numbers.ToList());
        if (WorkAgingTest::IsEnable()) {
            // During the aging test the reported number is swapped at random for the right one;
            // the typed digits stay as they are.
            if (Sorvel::RandomUtils::FalseOrTrue()) number = GetNumber(m_correctDigits);
        }
        m_onEnd(number);
    }
}

void NumberKeypad::Clear() { ClearAsync().Forget(); }

// The raised count is not drawn here; the new hint appears when emptying the entry leads to
// Redraw.
Platform::Task<> NumberKeypad::ClearAsync() {
    // Never the last place: the child always types at least one digit alone.
    m_missCount = std::min(m_digits - 1, m_missCount + 1);
    // The local pointer identifies this wait. After a second Clear, m_tcs holds another source, so
    // the first wait returns without emptying anything.
    auto tcs = std::make_shared<Platform::TaskCompletionSource<void>>();
    m_tcs = tcs;
    auto firstOf = Platform::WhenAny(Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, CLEAR_WAIT_SECONDS), tcs->GetTask());
    co_await firstOf;
    // A key press has emptied the entry already and may have typed into it since, or a later miss
    // has started a wait of its own.
    if (m_tcs != tcs) co_return;
    m_tcs.reset();
    m_numbers.Clear();
}

void NumberKeypad::BeforeKey() {
    FinishClearWait();
    if (auto* feedback = m_tweenSpriteCorrect.Get()) feedback->Stop();
}

void NumberKeypad::FinishClearWait() {
    if (!m_tcs) return;
    // m_tcs is emptied before the result is set, so the resumed ClearAsync finds that its wait is
    // no longer current and does not clear the digit this key is about to type.
    auto tcs = std::move(m_tcs);
    m_numbers.Clear();
    tcs->TrySetResult();
}

void NumberKeypad::OnDestroy() {
    m_numbers.Dispose();
    // Ends a wait that is still running, so it does not outlast the keypad.
    if (auto tcs = std::move(m_tcs)) tcs->TrySetCanceled();
}

}  // namespace MyProject
