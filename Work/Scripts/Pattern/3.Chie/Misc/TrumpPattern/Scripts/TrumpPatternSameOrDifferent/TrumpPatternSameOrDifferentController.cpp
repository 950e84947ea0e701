/*
 * Sets up a task answered with a same and a different button. SetupAsync draws the answer together
 * with cards that fit it, then splits: "pair" fills two fixed places and answers through
 * AnswerPairAsync and the shared answer steps, while the grid rules lay out copies and answer
 * through AnswerGridAsync, which runs its own steps. Both buttons hold one shared Screen with the
 * draw, the shown cards and the answered flag. Whether a button is right is read from draw.isSame
 * at the press, and its negation serves the other button.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternSameOrDifferent/TrumpPatternSameOrDifferentController.h"
#include <algorithm>
#include <functional>
#include <set>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject::TrumpPattern {

PLATFORM_REGISTER_COMPONENT(TrumpPatternSameOrDifferentController, TrumpPatternSameOrDifferentController);

namespace {
using AudioSeam::VoiceType;

bool IsPair(const std::string& rule) { return rule == "pair"; }
// A rule that is neither "pair" nor "suit" takes the remaining path, the grid of one repeated
// card.
bool IsSuit(const std::string& rule) { return rule == "suit"; }

// The other suit of the same colour.
TrumpType Twin(TrumpType suit) {
    // In an ordinary deck hearts give diamonds and spades give clubs, so the odd card of a "suit"
    // grid differs in shape but not in colour.
    for (TrumpType other : TrumpTypeUtils::All)
        if (other != suit && TrumpTypeExtensionMethods::GetColorType(other) == TrumpTypeExtensionMethods::GetColorType(suit)) return other;
    throw Platform::InvalidOperationException("no suit of the colour of " + TrumpTypeExtensionMethods::GetName(suit));
}

// A task names its answer and what shows it: the cards as they stand (a same grid by its set of cards).
std::string Question(const std::string& rule, const TrumpPatternSameOrDifferentController::Draw& d) {
    // A grid with a difference gives, for example, "trump_same:all:different:<task path>:<odd
    // path>@4". The answer is part of the key, so a same and a different task on one card count as
    // two questions.
    std::string question = "trump_same:" + rule + (d.isSame ? ":same" : ":different");
    if (IsPair(rule)) {
        // The set sorts the paths and drops doubles: cards A, B and B, A make one question
        // whichever side they stand on, and a same pair adds a single path.
        std::set<std::string> shown;
        for (const WorkTrumpSpriteMaster* card : d.cards) shown.insert(card->SpritePath());
        for (const std::string& s : shown) question += ":" + s;
        return question;
    }
    // Under "suit" taskCard stays null and the suit's name takes its place. A same grid is then
    // known by its suit alone, whichever of its cards were drawn.
    question += ":" + (d.taskCard ? d.taskCard->SpritePath() : TrumpTypeExtensionMethods::GetName(d.suit));
    // The place counts only when there is a difference; a same grid has a drawn `odd` too, but it
    // changes nothing on the screen.
    if (!d.isSame) question += ":" + d.cards.at(d.odd)->SpritePath() + "@" + std::to_string(d.odd);
    return question;
}
}  // namespace

// What setup leaves to the button and card handlers; they share it by shared_ptr, so it outlives
// the SetupAsync coroutine.
struct TrumpPatternSameOrDifferentController::Screen {
    Draw draw;
    std::string rule;
    std::vector<SetSpriteComponent*> cards;
    IWorkMixScene* scene = nullptr;
    // Created only under "suit" and null otherwise, so whoever uses it tests the rule first.
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // Once right, a later press is ignored: the task is answered once.
    bool answered = false;
};

TrumpPatternSameOrDifferentController::Draw TrumpPatternSameOrDifferentController::DrawCards(const std::string& rule, bool isSame,
                                                                                                const WorkTrumpPattern1Master& row,
                                                                                                std::span<const WorkTrumpSpriteMaster* const> cards) {
    // Only the pointers are copied; the drawn cards belong to the master table and outlast this
    // vector.
    const Cards table(cards.begin(), cards.end());
    Draw draw;
    draw.isSame = isSame;
    if (IsPair(rule)) {
        draw.taskCard = &DrawTaskCard(row, table);
        // A same pair holds one pointer twice, so both sides load the same picture.
        const WorkTrumpSpriteMaster* second = isSame ? draw.taskCard : WorkTrumpSpriteMasterExtensionMethods::SimilarElementAtRandom(table, *draw.taskCard);
        draw.cards = {draw.taskCard, second};
        // Without the shuffle the task card would always stand on the left. `odd` keeps its 0
        // here, as no pair step reads it.
        Sorvel::EnumerableExtensionMethods::Shuffle(draw.cards);
        return draw;
    }
    if (IsSuit(rule)) {
        draw.suit = DrawSuit();
        // The cards come from one suit and the row's numbers; Check has made sure that whichever
        // suit is drawn has enough of them for the grid.
        draw.cards = Sorvel::EnumerableExtensionMethods::RandomElements(OfSuit(table, draw.suit, row.Numbers()), row.Count());
        // The place is drawn whatever the answer, so the scene's picker turns the same way.
        draw.odd = static_cast<size_t>(UsedValuesStatic::Get(Positions(row.Count())));
        // With Count 6, hearts drawn and place 2, the card at 2 is replaced by a diamond and the
        // other five stay hearts. The replacement is taken from the whole table, so its number may
        // lie outside the row's numbers.
        if (!isSame) {
            const TrumpType twin = Twin(draw.suit);
            draw.cards.at(draw.odd) =
                Sorvel::EnumerableExtensionMethods::ElementAtRandom(table, [twin](const WorkTrumpSpriteMaster* c) { return c->GetTrumpType() == twin; });
        }
        return draw;
    }
    draw.taskCard = &DrawTaskCard(row, table);
    // Starts as a same grid: with Count 6 and place 4, a different task then swaps only card 4 for
    // a similar one, and a same task leaves all six alike.
    draw.cards.assign(static_cast<size_t>(row.Count()), draw.taskCard);
    draw.odd = static_cast<size_t>(UsedValuesStatic::Get(Positions(row.Count())));
    if (!isSame) draw.cards[draw.odd] = WorkTrumpSpriteMasterExtensionMethods::SimilarElementAtRandom(table, *draw.taskCard);
    return draw;
}

void TrumpPatternSameOrDifferentController::Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                                                  std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards) {
    const Cards table(cards.begin(), cards.end());
    for (const WorkTrumpPattern1Master& row : rows) {
        const std::string where = Where(path, row.TaskId());
        // A pair is two cards whatever the row's Count says, so the count is neither checked nor
        // read for it.
        if (!IsPair(rule)) RequireCount(where, row.Count(), 1, maxCards);
        if (!IsSuit(rule)) {
            // The different card is a similar card of the task card.
            RequireEverySuit(where, table, row.Numbers(), 1);
            continue;
        }
        // The suit is drawn at play time: each suit must fill the grid with distinct cards.
        RequireEverySuitFills(where, table, row.Numbers(), row.Count());
    }
}

Platform::Task<> TrumpPatternSameOrDifferentController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto screen = std::make_shared<Screen>();
    screen->rule = setup.Row().String("rule");
    screen->scene = setup.WorkMixScene();
    // A reference into the Screen, which this coroutine holds through its awaits, so it stays
    // valid after each of them.
    const std::string& rule = screen->rule;
    const int maxCards = m_maxColumnRowData.Data().Count();
    // Comes before the draw, which trusts the row to have enough cards and a count that fits the
    // layout.
    const WorkTrumpPattern1Master& row = CheckedTaskRow(setup, &Check, rule, maxCards);
    const Cards cards = LoadCards(setup);
    // The coin is tossed inside the lambda, so each call of it picks the answer and the cards
    // together and the two cannot disagree.
    screen->draw = AskedInScene::DrawNew([&] { return DrawCards(rule, Sorvel::RandomUtils::FalseOrTrue(), row, cards); },
                                         [&](const Draw& d) { return Question(rule, d); });
    const Draw& draw = screen->draw;

    // A pair has no copies to lay out: its two cards are fixed places of the scene, added to
    // screen->cards once the pictures are there.
    if (!IsPair(rule)) screen->cards = LayOut(m_trumpButtonSource.Get(), static_cast<int>(draw.cards.size()), m_layoutSpacing, m_maxColumnRowData.Data());
    const auto pictures = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.cards), this);

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    if (IsPair(rule)) {
        // Place i takes picture i, in the shuffled order of draw.cards. There are two pictures, so
        // at(i) throws if more than two places are set.
        for (size_t i = 0; i < m_spriteParents.size(); ++i) {
            m_spriteParents[i]->Apply(pictures.at(i));
            screen->cards.push_back(m_spriteParents[i].Get());
        }
        // The pair plays its entrance here because it returns before Show, which does this for the
        // grids.
        TweenSequenceInExtensionMethods::TweenSequenceIn(screen->cards);
        // For a pair that differs isSame is false, so the same button passes false and the
        // different button true. The last argument only tells which word the button says.
        same->SetOnClick([this, screen, same] { AnswerPairAsync(screen, screen->draw.isSame, same, true).Forget(); });
        different->SetOnClick([this, screen, different] { AnswerPairAsync(screen, !screen->draw.isSame, different, false).Forget(); });
        setup.SetRowTitle({});
        co_return;
    }
    // Left empty for the grid of one repeated card, which tells Show that its cards take no taps.
    std::function<void(int)> onTap;
    if (IsSuit(rule)) {
        screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);
        for (size_t i = 0; i < screen->cards.size(); ++i) {
            // Read from the card and not from draw.suit: the odd card has to carry its own suit's
            // name, or its label would hide the difference.
            const TrumpType suit = draw.cards[i]->GetTrumpType();
            SetTextComponentExtensionMethods::SetText2(screen->cards[i], TrumpTypeExtensionMethods::GetName(suit));
            SetColorComponentExtensionMethods::SetColor2(screen->cards[i], TrumpTypeExtensionMethods::GetColorType(suit));
        }
        // A card's tap is no answer: it shows and says its suit.
        onTap = [screen](int i) {
            SetSpriteComponent* card = screen->cards.at(static_cast<size_t>(i));
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(card, screen->cards);
            screen->voicePlayer->PlayAsync(TrumpTypeExtensionMethods::GetVoiceFileName(screen->draw.cards.at(static_cast<size_t>(i))->GetTrumpType()), false)
                .Forget();
        };
    }
    // Comes after the labels are set, so the cards do not enter with the source's text.
    Show(screen->cards, pictures, onTap);
    same->SetOnClick([this, screen, same] { AnswerGridAsync(screen, screen->draw.isSame, same, true).Forget(); });
    different->SetOnClick([this, screen, different] { AnswerGridAsync(screen, !screen->draw.isSame, different, false).Forget(); });
    // The title names the drawn suit, which is the question itself; in a different grid the card
    // at `odd` does not belong to it.
    if (IsSuit(rule))
        setup.SetRowTitle({{"suit", TrumpTypeExtensionMethods::GetName(draw.suit), TrumpTypeExtensionMethods::GetVoiceFileName(draw.suit)}});
    else
        setup.SetRowTitle({});
}

Platform::Task<> TrumpPatternSameOrDifferentController::AnswerPairAsync(std::shared_ptr<Screen> screen, bool isCorrect, const Platform::Component* button,
                                                                         bool saysSame) {
    if (screen->answered) co_return;
    // Stored before the await: a right press shuts out later ones at once, while a wrong press
    // stores false and lets the child try again.
    screen->answered = isCorrect;
    AnswerSteps steps;
    // Both cards hop or shake with the pressed button, since the answer is about the two of them.
    // feedbackFirst stays false, so the sound comes first.
    steps.alsoFeedback.assign(screen->cards.begin(), screen->cards.end());
    // The callback returns nothing to wait for, so the word is started and the verdict does not
    // wait for it to end.
    steps.afterFeedback = [this, saysSame] { VoiceTypeExtensionMethods::Play(saysSame ? VoiceType::SAME : VoiceType::DIFFERENT, this); };
    co_await TrumpPattern::AnswerAsync(this, screen->scene, button, isCorrect, std::move(steps));
}

// The grid's answer: the button first, then the cards that decide it: all of them when they are alike,
// else the odd card alone, so a wrong press shows where the difference is.
Platform::Task<> TrumpPatternSameOrDifferentController::AnswerGridAsync(std::shared_ptr<Screen> screen, bool isCorrect, const Platform::Component* button,
                                                                         bool saysSame) {
    if (screen->answered) co_return;
    screen->answered = isCorrect;
    // Held in a local across the awaits, so it covers the whole answer and goes on both ways out,
    // after a miss as after a right press.
    auto block = TapBlocker::Block("TrumpPattern.SameOrDifferent");
    const bool suit = IsSuit(screen->rule);
    // Under "suit" a tapped card may still be saying its suit through this player, and that would
    // run into the answer sound.
    if (suit)
        screen->voicePlayer->Stop();
    else
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*screen->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The word is awaited, so the cards move only after it has been said. A "suit" grid says no
    // word, and its cards move along with the button.
    if (!suit) co_await VoiceTypeExtensionMethods::PlayAsync(saysSame ? VoiceType::SAME : VoiceType::DIFFERENT, this);
    // With a difference at place 4, pressing same shakes card 4 alone, and pressing different
    // makes the same card hop.
    if (screen->draw.isSame)
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(screen->cards, isCorrect);
    else
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(screen->cards.at(screen->draw.odd), isCorrect);
    // A miss ends here with answered still false, so both buttons work again and the grid stays as
    // it was.
    if (!isCorrect) {
        screen->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The wait leaves the checkmark on view before Answer hands the task back to the host; Answer
    // comes last, as nothing on this screen is needed after it.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::TrumpPattern
