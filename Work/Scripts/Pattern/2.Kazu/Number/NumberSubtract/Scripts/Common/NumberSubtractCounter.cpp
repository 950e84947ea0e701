/*
 * Turns presses of two buttons into judged values. A press stores the clamped value in the
 * Selectable, and its change callback starts OnValueAsync as a task that nobody awaits. That task
 * shows the value in both texts and, on the answer, goes on through marking, wait, hops and
 * report. Each run gets its own copy of the Screen, so its functions stay alive through the waits.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractCounter.h"
#include <algorithm>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractCounter {

// The callback and the buttons do not keep this alive; only the pointer returned by Start does.
struct Counter {
    Sorvel::Selectable<int> value{0};
    int correctNumber = 0;
};

namespace {
// One change of the value, under taps blocked until it ends.
Platform::Task<> OnValueAsync(Screen screen, int value, int correctNumber);
}  // namespace

std::shared_ptr<Counter> Start(Screen screen, ButtonEvent* plus, ButtonEvent* minus, int startNumber, int minNumber, int maxNumber, int correctNumber,
                               int step) {
    auto counter = std::make_shared<Counter>();
    // Stored without the callback, so the start number is neither spoken nor judged; the first run
    // comes with the first real change.
    counter->value.SetValueWithoutCallback(startNumber);
    counter->correctNumber = correctNumber;
    // Weak: the value holds its own callback, and the counter holds the value.
    counter->value.OnChange() = [screen = std::move(screen), weak = std::weak_ptr<Counter>(counter)] {
        // Value and answer go in as copies, so a run that has started no longer needs the counter.
        if (auto c = weak.lock()) OnValueAsync(screen, c->value.Value(), c->correctNumber).Forget();
    };
    Sorvel::Selectable<int>* value = &counter->value;
    // With step 10 and maxNumber 20, a press at 15 gives 25, is clamped to 20 and stored; the next
    // gives 30, again 20, and as that equals the stored value no callback runs. std::clamp
    // requires minNumber not to exceed maxNumber.
    plus->SetOnClick([value, minNumber, maxNumber, step] { value->SetValueIfNotEqual(std::clamp(value->Value() + step, minNumber, maxNumber)); });
    minus->SetOnClick([value, minNumber, maxNumber, step] { value->SetValueIfNotEqual(std::clamp(value->Value() - step, minNumber, maxNumber)); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{minus, plus});
    return counter;
}

namespace {
Platform::Task<> OnValueAsync(Screen screen, int value, int correctNumber) {
    // Lives in the coroutine's frame, so on the answer it lasts through both waits, the hops and
    // the report. Without it a press in that time could start a second run over this one.
    auto block = TapBlocker::Block("NumberSubtractCounter.OnValue");
    VoiceUtils::Play(screen.owner, value, screen.scene);
    CountingChoice::ShowNumber(screen.currentText, value);
    CountingChoice::ShowNumber(screen.questionText, value);
    Platform::Component* current = screen.currentText->AsComponent();
    Platform::Component* question = screen.questionText->AsComponent();
    SetColorComponentExtensionMethods::SetColor2(question, CommonSpriteColorType::BLACK);
    if (screen.follow) screen.follow(value);
    // Counting from 8 down to 5 by ones, the runs for 7 and 6 end in this branch and give the taps
    // back; only 5 goes on to the show.
    if (value != correctNumber) {
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(current);
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(question);
        co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(current);
    SetColorComponentExtensionMethods::MarkAsRed2(current);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    if (screen.markAnswer) screen.markAnswer();
    co_await WorkMixConst::DelayCorrectSeconds(screen.owner);
    if (screen.beforeHops) screen.beforeHops();
    // Called without a test, unlike follow, markAnswer and beforeHops, so it must be set: calling
    // an empty std::function throws.
    co_await screen.hopsAsync();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(screen.owner);
    co_await screen.scene->Answer();
}
}  // namespace

}  // namespace MyProject::NumberSubtractCounter
