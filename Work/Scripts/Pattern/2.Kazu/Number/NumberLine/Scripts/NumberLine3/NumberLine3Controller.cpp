/*
 * Runs the screen on which the ordered one of two number rows is tapped. SetupAsync draws a first
 * number, makes the ordered list and a copy with one neighbouring pair exchanged, and shuffles
 * pointers to the two lists over two buttons. Each button passes its pointer to AnswerAsync, which
 * judges by the address of the list and not by its contents. The Context owns both lists, so the
 * pointers are good only as long as it lives.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/NumberLine3/NumberLine3Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Master/Generated/Scripts/Runtime/WorkNumberLine1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject::NumberLine::NumberLine3 {

PLATFORM_REGISTER_COMPONENT(NumberLine3Controller, NumberLine3Controller);

// The click handlers point at correct and wrong inside this object, so it must be shared and not
// copied: a copy's lists would have other addresses and no row would match.
struct NumberLine3Controller::Context {
    std::vector<int> correct;
    std::vector<int> wrong;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberLine3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberLine1Master& row = NumberLineRows::TaskRow(setupData, false);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // Only the first number makes one task another; the mission asks each once.
    context->correct = NumberLineRows::Numbers(
        AskedInScene::DrawNew([&] { return NumberLineRows::DrawFirstNumber(row); }, [](int first) { return "line-order:" + std::to_string(first); }));
    // Each entry is the left place of a neighbouring pair. It stops at 9, which pairs with 10; a
    // 10 would make SwappedAt throw.
    const std::vector<int> pairs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // On a line from 20, drawing 3 gives 20, 21, 22, 24, 23, 25 and so on.
    context->wrong = NumberLineRows::SwappedAt(context->correct, Sorvel::EnumerableExtensionMethods::ElementAtRandom(pairs));

    // The same lists the answer compares by identity: the right row is the correct list itself.
    std::vector<const std::vector<int>*> rows{&context->correct, &context->wrong};
    // Only the pointers change order; the lists stay where they are, so the address test still
    // finds the right one.
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    const std::vector<NumberLineButton*> buttons =
        CloneExtensionMethods::Clone(m_numberLineButtonSource.Get(), 2, 1, glm::vec2(m_numberLineButtonLayoutSpacing));
    // rows is indexed by button without a bounds check, so a larger clone count above needs as
    // many entries in rows.
    for (size_t i = 0; i < buttons.size(); ++i) {
        NumberLineButton* button = buttons[i];
        const std::vector<int>* numbers = rows[i];
        // The handler captures the context along with the pointer into it, which keeps the list
        // alive for as long as the button can be tapped.
        button->Setup(NumberLineRows::kCount, *numbers, [this, context, button, numbers] { AnswerAsync(context, button, numbers).Forget(); });
    }

    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    co_return;
}

Platform::Task<> NumberLine3Controller::AnswerAsync(std::shared_ptr<Context> context, NumberLineButton* button, const std::vector<int>* numbers) {
    // Held until the coroutine returns, so the other row cannot be tapped while this one is being
    // judged.
    auto block = TapBlocker::Block("NumberLine3.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    // True for just one of the two buttons, wherever the shuffle put it.
    const bool isCorrect = numbers == &context->correct;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        // The return ends the tap block and nothing here disables the buttons, so the child can
        // choose again.
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Leaves the feedback and checkmark time to show before the scene is told.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberLine::NumberLine3
