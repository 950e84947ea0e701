/*
 * Runs one memory task in which the cards are turned face down and then named in order by picking
 * their pictures. SetupAsync draws the task, lays it out and fills a shared Context; the memory
 * button starts OnClickMemoryButton, and once that has called Ask, each tap on a choice starts
 * AnswerAsync. The handlers and coroutines hold the Context by shared pointer, so it lives as long
 * as one of them needs it. Progress is a single index that grows by one per right pick, and the
 * scene is answered when it reaches the number of cards.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardAll1/MemoryCardAll1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/Common/MemoryCardScreen.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardAll1/MemoryCardAll1Draw.h"

namespace MyProject::MemoryCard::MemoryCardAll1 {

PLATFORM_REGISTER_COMPONENT(MemoryCardAll1Controller, MemoryCardAll1Controller);

namespace {
// The same row goes in twice, as the picture to show and as the row whose name a choice displays.
std::vector<Card> AsCards(const std::vector<const CommonSpriteMaster*>& pictures) {
    std::vector<Card> out;
    for (const CommonSpriteMaster* picture : pictures) out.push_back({picture, picture});
    return out;
}
}  // namespace

// The drawn part of the cursor, which fades; the cursor node itself moves and pulses.
const SetAlphaComponent* MemoryCardAll1Controller::CursorMark() const {
    const SetAlphaComponent* mark = m_cursorSpriteRenderer->GetComponentInChildren<SetAlphaComponent>(true);
    // SetupAsync already asks for the mark, so a template without one fails there and not in the
    // middle of a task.
    if (!mark) throw Platform::InvalidOperationException("memorise-all: the cursor has no fading mark");
    return mark;
}

// The state of one task, held in two orders. cards and correctIndexes follow the order in which
// the cards are asked; choices and choiceRows follow the shuffled order on screen. correctIndexes
// leads from the first order to the second, so reordering one list without its partner breaks the
// answers.
struct MemoryCardAll1Controller::Context {
    explicit Context(const WorkMixPatternSetupData& given) : setupData(given) {}
    // A copy, because the handlers read it long after the reference given to SetupAsync may have
    // ended.
    WorkMixPatternSetupData setupData;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    std::vector<const CommonSpriteMaster*> choiceRows;
    std::vector<MemoryCardComponent*> cards;
    std::vector<ButtonEvent*> choices;
    float interval = 0.0f;
    // For each card, the choice that shows its picture.
    std::vector<int> correctIndexes;
    // Position in cards of the card being asked; the cards before it have been named. It equals
    // the number of cards once the task is done.
    int currentIndex = 0;
    Platform::Tween cursorMove;
};

Platform::Task<> MemoryCardAll1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The tables are checked before anything is drawn, so a bad row stops the setup before a card
    // is copied.
    given.Tables().CheckOnce([&] { Check(given); });
    auto context = std::make_shared<Context>(given);
    context->scene = given.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    const AllDraw draw = Draw(given);
    context->interval = draw.interval;
    context->choiceRows = Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafeIfMoreThan3(draw.cards);
    const int count = static_cast<int>(draw.cards.size());
    // Each card takes a colour of its own, so five cards with only four entries in m_colorTypes
    // are refused here, before the colours are drawn.
    if (static_cast<size_t>(count) > m_colorTypes.size()) throw Platform::InvalidOperationException(Where(given) + ": more cards than card colours");
    // Finds each card's place among the choices by comparing row pointers, which works because
    // both lists point at the same rows. Cards A, B, C with choices C, A, B give 1, 2, 0.
    for (const CommonSpriteMaster* card : draw.cards)
        context->correctIndexes.push_back(static_cast<int>(std::find(context->choiceRows.begin(), context->choiceRows.end(), card) - context->choiceRows.begin()));
    const std::vector<CommonSpriteColorType> tints = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);

    const Sources sources{m_memoryCardSource.Get(), m_choiceButtonSource.Get(), m_memoryCardLayoutSpacing, m_choiceButtonLayoutSpacing};
    LaidOut laidOut = co_await LayOutAsync(this, sources, AsCards(draw.cards), AsCards(context->choiceRows), tints);
    context->cards = std::move(laidOut.cards);
    context->choices = std::move(laidOut.choices);
    m_memoryButtonBase->SetActive(true);
    m_choiceButtonBase->SetActive(false);
    SetAlphaComponentExtensionMethods::SetAlpha2(CursorMark(), 0.0f);
    // Set only after the layout has been awaited, so the handler finds the cards and choices
    // already in the context.
    m_memoryButton->SetOnClick([this, context] { OnClickMemoryButton(context).Forget(); });
    context->setupData.SetRowTitle("memorise", {});
}

// The context is taken by value on purpose: TurnDownAsync clears the button's handler, which held
// a pointer of its own, and the coroutine still needs the context afterwards.
Platform::Task<> MemoryCardAll1Controller::OnClickMemoryButton(std::shared_ptr<Context> context) {
    auto block = TapBlocker::Block("MemoryCardAll1.Memory");
    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const Groups groups{m_memoryButton.Get(), m_memoryButtonBase.Get(), m_choiceButtonBase.Get()};
    const std::vector<MemoryCardComponent*> turned = context->cards;
    co_await TurnDownAsync(this, groups, context->setupData, *context->voicePlayer, turned, m_hideRotateDuration, m_hideRotateEase);
    Platform::Node* cursor = m_cursorSpriteRenderer.Get();
    // Needs at least one card, which Check ensures. The whole position is copied here; later moves
    // change only x, since the cards stand in one row.
    cursor->SetLocalPosition(context->cards.front()->GetNode()->LocalPosition());
    // The pulse runs until the screen goes.
    Platform::DOScale(cursor, glm::vec3(0.25f), 0.5f).SetRelative().SetEase(Platform::Ease::OutCubic).SetLoops(-1, Platform::LoopType::Yoyo).SetLink(GetNode());
    co_await PopInAsync(this, context->interval, context->choices);
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(CursorMark());
    // Comes last, so that the choices have popped in and the cursor has begun to show before a tap
    // can count.
    Ask(context->choices, [this, context](int i) { AnswerAsync(context, i).Forget(); }, context->setupData, *context->scene);
}

// Handles a tap in one of three ways. A picture named before is only replayed, a wrong one counts
// as a miss and leaves the same card asked, and a right one turns the card up and moves on.
Platform::Task<> MemoryCardAll1Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    auto block = TapBlocker::Block("MemoryCardAll1.Answer");
    ButtonEvent* button = context->choices.at(static_cast<size_t>(index));
    const CommonSpriteMaster& row = *context->choiceRows.at(static_cast<size_t>(index));
    const auto found = context->correctIndexes.begin() + context->currentIndex;
    // Searches only the cards already named; a result equal to found means the picture is not
    // among them. With correctIndexes 1, 2, 0 and currentIndex 2, choice 2 is found at position 1
    // and replays that card, while choice 0 is not found earlier and matches *found, so it is
    // right.
    const auto earlier = std::find(context->correctIndexes.begin(), found, index);
    TweenTextInOutExtensionMethods::StopTweenTextInOut(context->choices);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    // A picture found before: its hop and name again, no miss.
    if (earlier != found) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
        if (const Platform::Component* front = SideFeedback(context->cards.at(static_cast<size_t>(earlier - context->correctIndexes.begin()))->FrontBase()))
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(front);
        co_await context->voicePlayer->PlayAsync(row);
        co_return;
    }
    // Reached only for a picture not yet named. With all pictures different, a tap after the last
    // card would match an earlier one and return above, so neither this lookup nor *found goes
    // past the end.
    MemoryCardComponent* card = context->cards.at(static_cast<size_t>(context->currentIndex));
    const bool isCorrect = index == *found;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    const Platform::Component* back = SideFeedback(card->BackBase());
    // The asked card still lies face down, so the miss tween sits on its back. It is stopped on a
    // right pick too, before the card turns.
    if (back) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(back);
    co_await context->voicePlayer->PlayAsync(row);
    if (!isCorrect) {
        if (back) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(back);
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The turn is not awaited, so the cursor sets off while the card is still turning.
    TweenAddToExtensionMethods::AddTo(TurnTween(card, 0.0f, m_showRotateDuration, m_showRotateEase), this).Forget();
    // The card was fetched before this step, so the turn belongs to the card just named and the
    // code below works with the next one.
    ++context->currentIndex;
    Platform::Node* cursor = m_cursorSpriteRenderer.Get();
    if (context->currentIndex < static_cast<int>(context->cards.size())) {
        // A move still running stops where it stands; the cursor goes on from there.
        if (context->cursorMove.IsActive()) context->cursorMove.Kill();
        const float x = context->cards.at(static_cast<size_t>(context->currentIndex))->GetNode()->LocalPosition().x;
        // Kept in the context so that the next right pick can stop it if it is still running.
        context->cursorMove = Platform::DOLocalMoveX(cursor, x, m_moveCursorDuration).SetEase(m_moveCursorEase).SetLink(GetNode());
        co_return;
    }
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(CursorMark());
    // The closing sound waits for the voice player's task and then a further delay, so that it
    // follows the last picture's name.
    co_await context->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    SeTypeExtensionMethods::Play(true);
    for (MemoryCardComponent* each : context->cards)
        if (const Platform::Component* front = SideFeedback(each->FrontBase())) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(front);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Only the pick that brings currentIndex up to the number of cards gets this far.
    co_await context->scene->Answer();
}

}  // namespace MyProject::MemoryCard::MemoryCardAll1
