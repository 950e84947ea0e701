/*
 * Runs one card-memorising task as a chain of taps: setup lays out the cards and hides the
 * choices, the memory button turns one card down and brings the choices in, and a tap on a choice
 * is judged. The stages share a single Context held by shared_ptr, which the click handlers and
 * coroutines keep alive after SetupAsync has returned. The row's picker supplies the cards, the
 * choices and the hidden index, and the correct index is worked out from them before the layout
 * starts. A wrong answer reports a miss and ends there; a right one turns the hidden card back up
 * before the scene is told.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardCore1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/Common/MemoryCardScreen.h"

namespace MyProject::MemoryCard::MemoryCardCore1 {

PLATFORM_REGISTER_COMPONENT(MemoryCardCore1Controller, MemoryCardCore1Controller);

// State of one task, made anew by each SetupAsync. The setup data is a copy, since taps arrive
// after the caller's reference may be gone. The raw pointers refer to laid-out components that
// this struct does not own.
struct MemoryCardCore1Controller::Context {
    explicit Context(const WorkMixPatternSetupData& given) : setupData(given) {}
    WorkMixPatternSetupData setupData;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // Kept whole because AnswerAsync reads draw.choices with the same index as choiceButtons; the
    // two lists must stay in step.
    CardDraw draw;
    // True when the row's "look" is "picture"; it switches on the tints, the name text and the
    // spoken name.
    bool named = false;
    int correctIndex = 0;
    MemoryCardComponent* hidden = nullptr;
    std::vector<ButtonEvent*> choiceButtons;
};

Platform::Task<> MemoryCardCore1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    const Picker& picker = PickerOf(given);
    // The check comes before the draw, so a row it refuses throws before a card is drawn or laid
    // out.
    given.Tables().CheckOnce([&] { picker.check(given); });
    auto context = std::make_shared<Context>(given);
    context->scene = given.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->named = given.Row().Is("look", "picture");
    context->draw = picker.draw(given);
    // Also proves that hideIndex lies within the cards, which the lookup of the hidden card below
    // depends on.
    context->correctIndex = CorrectIndex(context->draw, given);
    const CardDraw& draw = context->draw;
    const int count = static_cast<int>(draw.cards.size());
    std::vector<CommonSpriteColorType> tints;
    if (context->named) {
        // One tint is asked for per card, so 5 cards with 4 colours are refused here. Playing
        // cards skip this and pass an empty tint list.
        if (static_cast<size_t>(count) > m_colorTypes.size()) throw Platform::InvalidOperationException(Where(given) + ": more cards than card colours");
        tints = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    }
    const Sources sources{m_memoryCardSource.Get(), m_choiceButtonSource.Get(), m_memoryCardLayoutSpacing, m_choiceButtonLayoutSpacing};
    LaidOut laidOut = co_await LayOutAsync(this, sources, draw.cards, draw.choices, tints);
    // Relies on the laid-out cards keeping the order of draw.cards, as hideIndex counts in that
    // order.
    context->hidden = laidOut.cards.at(static_cast<size_t>(draw.hideIndex));
    context->choiceButtons = std::move(laidOut.choices);
    m_memoryButtonBase->SetActive(true);
    m_choiceButtonBase->SetActive(false);
    // The handler's copy of the shared_ptr keeps the context alive; Forget lets the coroutine run
    // on without being awaited.
    m_memoryButton->SetOnClick([this, context] { OnClickMemoryButton(context).Forget(); });
    context->setupData.SetRowTitle("memorise", {});
}

Platform::Task<> MemoryCardCore1Controller::OnClickMemoryButton(std::shared_ptr<Context> context) {
    // Held until the coroutine ends, so a second tap cannot turn the card or bring in the choices
    // again midway.
    auto block = TapBlocker::Block("MemoryCardCore1.Memory");
    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const Groups groups{m_memoryButton.Get(), m_memoryButtonBase.Get(), m_choiceButtonBase.Get()};
    const std::vector<MemoryCardComponent*> turned{context->hidden};
    co_await TurnDownAsync(this, groups, context->setupData, *context->voicePlayer, turned, m_hideRotateDuration, m_hideRotateEase);
    co_await PopInAsync(this, context->draw.interval, context->choiceButtons);
    // Comes last, so the choices take answers once the card is down and they have popped in. The
    // index passed on is the choice's place in choiceButtons.
    Ask(context->choiceButtons, [this, context](int i) { AnswerAsync(context, i).Forget(); }, context->setupData, *context->scene);
}

// Judges the tapped choice by its index. The context comes by value, so the coroutine holds its
// own reference across the awaits.
Platform::Task<> MemoryCardCore1Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    auto block = TapBlocker::Block("MemoryCardCore1.Answer");
    ButtonEvent* button = context->choiceButtons.at(static_cast<size_t>(index));
    const Card& choice = context->draw.choices.at(static_cast<size_t>(index));
    const bool isCorrect = index == context->correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    if (context->named) {
        // Stops the name text on all choices, the tapped one included, so a name still animating
        // from an earlier wrong answer does not run beside the new one.
        for (ButtonEvent* other : context->choiceButtons) TweenTextInOutExtensionMethods::StopTweenTextInOut(other);
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (const Platform::Component* back = SideFeedback(context->hidden->BackBase())) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(back, isCorrect);
    // A catalogue choice has its name spoken even when it is wrong, so the miss below is reported
    // after this await. Otherwise any voice still playing is cut off.
    if (context->named && choice.named) co_await context->voicePlayer->PlayAsync(*choice.named);
    else context->voicePlayer->Stop();
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Waits for the voice player's current task, so the card does not turn up over a voice that is
    // still running.
    co_await context->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Turning back to 0 brings the front up, which is why the feedback below goes to the front
    // while the earlier one went to the back.
    co_await TurnAsync(this, context->hidden, 0.0f, m_showRotateDuration, m_showRotateEase);
    SeTypeExtensionMethods::Play(true);
    if (const Platform::Component* front = SideFeedback(context->hidden->FrontBase())) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(front);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::MemoryCard::MemoryCardCore1
