/*
 * Draws, checks and plays a card task in which an answer tap speaks the suit of the card or name
 * tapped, with a rule string choosing the form. SetupAsync runs Check on the rows, takes a draw
 * keyed by Question, then builds either name buttons beside one picture or a set of tappable
 * cards. The Draw lives in a Screen shared with the tap callbacks, and a tap arrives as an index
 * into it, so copies and buttons must keep the draw's order. AnswerCardAsync and AnswerNameAsync
 * turn that index into feedback, a voice, and Miss or Answer on the scene. Check guards the needs
 * of DrawCards, so a change to a drawing rule belongs in both.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternSpokenSuit/TrumpPatternSpokenSuitController.h"
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject::TrumpPattern {

PLATFORM_REGISTER_COMPONENT(TrumpPatternSpokenSuitController, TrumpPatternSpokenSuitController);

namespace {

bool Has(std::span<const int> numbers, int number) { return std::find(numbers.begin(), numbers.end(), number) != numbers.end(); }

// Keeps the table's order and any repeats. An empty number list matches nothing, so the result is
// then empty.
Cards WithNumbers(const Cards& table, std::span<const int> numbers) {
    Cards out;
    for (const WorkTrumpSpriteMaster* card : table)
        if (Has(numbers, card->Number())) out.push_back(card);
    return out;
}

Cards OfSuit(const Cards& cards, TrumpType suit) {
    Cards out;
    for (const WorkTrumpSpriteMaster* card : cards)
        if (card->GetTrumpType() == suit) out.push_back(card);
    return out;
}

// Gives places instead of cards because taps report a place. Cards of suits A, B, A asked for A
// give {0, 2}.
std::vector<size_t> WithSuit(const Cards& cards, TrumpType suit) {
    std::vector<size_t> places;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i]->GetTrumpType() == suit) places.push_back(i);
    return places;
}

// The buttons and cards in any order: the same card with its two names swapped is the same question.
std::string Question(const std::string& rule, const TrumpPatternSpokenSuitController::Draw& d) {
    // Only the "name" rule fills the choices, so the other rules are keyed by their cards alone.
    std::vector<std::string> parts;
    for (TrumpType suit : d.choices) parts.push_back("name:" + TrumpTypeExtensionMethods::GetName(suit));
    for (const WorkTrumpSpriteMaster* card : d.cards) parts.push_back("card:" + card->SpritePath());
    // The rule is part of the key, so the same cards under another rule count as a different
    // question.
    return "trump_suit:" + rule + ":" + AskedInScene::Unordered(std::move(parts));
}

// The card copies show their suit's name in its colour; it pops when tapped.
void Label(const std::vector<SetSpriteComponent*>& copies, const Cards& cards) {
    // Copy i belongs to card i. There must be at least as many cards as copies, or at() throws.
    for (size_t i = 0; i < copies.size(); ++i) {
        const TrumpType suit = cards.at(i)->GetTrumpType();
        SetTextComponentExtensionMethods::SetText2(copies[i], TrumpTypeExtensionMethods::GetName(suit));
        SetColorComponentExtensionMethods::SetColor2(copies[i], TrumpTypeExtensionMethods::GetColorType(suit));
    }
}

}  // namespace

// Held by shared_ptr in the click callbacks and in each running answer, because taps arrive after
// SetupAsync has returned.
struct TrumpPatternSpokenSuitController::Screen {
    // The indexes in right, remaining and the tap callbacks all refer to places in this draw, so
    // it must not be reordered once the screen is built.
    Draw draw;
    std::string rule;
    std::vector<SetSpriteComponent*> cards;
    std::vector<ChoiceButtonComponent*> buttons;
    // The right places not tapped yet.
    std::set<size_t> remaining;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // Once the last right tap is taken, later taps are ignored.
    bool answered = false;
};

// Expects a row that has passed Check; several picks below rely on the pool being large enough. A
// rule that is none of the three tested strings is handled as "name".
TrumpPatternSpokenSuitController::Draw TrumpPatternSpokenSuitController::DrawCards(const std::string& rule, const WorkTrumpPattern1Master& row,
                                                                                    std::span<const WorkTrumpSpriteMaster* const> cards) {
    const Cards table(cards.begin(), cards.end());
    const Cards pool = WithNumbers(table, row.Numbers());
    Draw draw;
    if (rule == "named") {
        const WorkTrumpSpriteMaster* taskCard = &DrawTaskCard(row, table);
        draw.suit = taskCard->GetTrumpType();
        // The task card and cards of the three other suits with numbers of the row.
        Cards others;
        // Leaving out the whole asked suit, not just the task card, keeps a second right answer
        // off the screen.
        for (const WorkTrumpSpriteMaster* card : pool)
            if (card != taskCard && card->GetTrumpType() != draw.suit) others.push_back(card);
        // The task card goes back in as the only candidate of its suit, so WithSuit finds one
        // right place. With a count of 4, it stands beside three of the others.
        others.push_back(taskCard);
        draw.cards = Sorvel::EnumerableExtensionMethods::RandomElements2(others, taskCard, row.Count());
        draw.right = WithSuit(draw.cards, draw.suit);
        return draw;
    }
    if (rule == "suit_pair") {
        // Cards of pairwise different suits, then one of them given a second card of its suit.
        Cards firstOfSuit;
        // Shuffling first makes it random which card represents each suit. The list ends up with
        // at most one card per suit, which is why Check limits the count by the number of suits
        // present.
        for (const WorkTrumpSpriteMaster* card : Sorvel::EnumerableExtensionMethods::ShuffleSafe(pool))
            if (std::none_of(firstOfSuit.begin(), firstOfSuit.end(), [&](const WorkTrumpSpriteMaster* c) { return c->GetTrumpType() == card->GetTrumpType(); }))
                firstOfSuit.push_back(card);
        draw.cards = Sorvel::EnumerableExtensionMethods::RandomElements(firstOfSuit, row.Count());
        const int count = static_cast<int>(draw.cards.size());
        const int first = Sorvel::RandomUtils::Range(0, count);
        std::vector<int> places;
        // Leaving out the first place keeps the second card from overwriting the one it must pair
        // with. At least two cards are needed here, or there would be no place to choose; Check
        // demands that minimum.
        for (int i = 0; i < count; ++i)
            if (i != first) places.push_back(i);
        const int second = Sorvel::EnumerableExtensionMethods::ElementAtRandom(places);
        const WorkTrumpSpriteMaster* kept = draw.cards.at(static_cast<size_t>(first));
        draw.suit = kept->GetTrumpType();
        // The drawn cards all differ in suit, so overwriting one of them leaves exactly two of the
        // kept suit. For example, with 3 cards, first = 1 and second = 2, card 2 becomes another
        // card of card 1's suit and right becomes {1, 2}. The kept card itself is excluded, so the
        // pair is not one card shown twice.
        draw.cards.at(static_cast<size_t>(second)) = Sorvel::EnumerableExtensionMethods::ElementAtRandom(
            pool, [&](const WorkTrumpSpriteMaster* c) { return c != kept && c->GetTrumpType() == kept->GetTrumpType(); });
        draw.right = WithSuit(draw.cards, draw.suit);
        return draw;
    }
    if (rule == "touch") {
        // The row's list sets both the number and the order of the cards, and a suit may be listed
        // more than once. The search skips cards already taken, so each repeat gets a different
        // card. The suit field keeps its default, as no single suit is asked for.
        for (TrumpType suit : row.TrumpTypes()) {
            const WorkTrumpSpriteMaster* card = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool, [&](const WorkTrumpSpriteMaster* c) {
                return c->GetTrumpType() == suit && std::find(draw.cards.begin(), draw.cards.end(), c) == draw.cards.end();
            });
            if (!card) throw Platform::InvalidOperationException("no card of " + TrumpTypeExtensionMethods::GetName(suit) + " left to show");
            draw.cards.push_back(card);
            // The size is read before the push, so three cards give {0, 1, 2}: every place is
            // right and every card has to be tapped.
            draw.right.push_back(draw.right.size());
        }
        return draw;
    }
    // "name": a suit of the row from the run's picker, its card shown, its name among the buttons.
    std::vector<const TrumpType*> suits;
    // The pointers refer to the row's own list, which has to stay in place until the picked one is
    // dereferenced. Repeated suits are kept here, unlike in the list of offered names.
    for (const TrumpType& suit : row.TrumpTypes()) suits.push_back(&suit);
    draw.suit = *UsedPatternMasters::Get(suits);
    std::vector<TrumpType> offered;
    // Repeats are dropped so that no two buttons carry the same name; only one place is recorded
    // as right. A row listing A, B, A offers A and B.
    for (TrumpType suit : row.TrumpTypes())
        if (std::find(offered.begin(), offered.end(), suit) == offered.end()) offered.push_back(suit);
    draw.choices = Sorvel::EnumerableExtensionMethods::RandomElements2(offered, draw.suit, row.Count());
    // Turns the suit into its button's place: choices C, A, B with B asked give {2}. The suit must
    // be among the choices, otherwise this would point one past the last button.
    draw.right = {static_cast<size_t>(std::find(draw.choices.begin(), draw.choices.end(), draw.suit) - draw.choices.begin())};
    draw.cards = {Sorvel::EnumerableExtensionMethods::ElementAtRandom(OfSuit(pool, draw.suit))};
    return draw;
}

// Goes through all the rows passed in and throws at the first one that could fail in DrawCards.
// Suits are drawn at random, so a row has to work for each suit that might come up, not merely for
// one lucky draw.
void TrumpPatternSpokenSuitController::Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                                             std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards) {
    const Cards table(cards.begin(), cards.end());
    for (const WorkTrumpPattern1Master& row : rows) {
        const std::string where = Where(path, row.TaskId());
        const Cards pool = WithNumbers(table, row.Numbers());
        // Counts only cards with the row's numbers, since DrawCards takes its cards from the same
        // pool.
        auto have = [&](TrumpType suit) { return OfSuit(pool, suit).size(); };
        if (rule == "named") {
            RequireCount(where, row.Count(), 1, maxCards);
            // Any suit may be named; every other card of the row's numbers may stand beside its card.
            RequireEverySuit(where, table, row.Numbers(), 0);
            for (TrumpType suit : TrumpTypeUtils::All) {
                // The added one is the task card itself. With 8 cards in the pool, 2 of them in
                // the named suit, 6 others remain, so a count of 7 passes and 8 throws.
                const size_t others = pool.size() - have(suit);
                if (others + 1 < static_cast<size_t>(row.Count()))
                    throw Platform::InvalidOperationException(where + "beside " + TrumpTypeExtensionMethods::GetName(suit) + " stand " +
                                                              std::to_string(others) + " cards of the other suits, the task shows " +
                                                              std::to_string(row.Count() - 1));
            }
        } else if (rule == "suit_pair") {
            int suits = 0;
            for (TrumpType suit : TrumpTypeUtils::All) {
                // A suit with no cards cannot be drawn, so it is skipped. A suit with a single
                // card fails the row even if other suits have enough, because it could be picked
                // as the one to pair.
                if (have(suit) == 0) continue;
                ++suits;
                if (have(suit) < 2)
                    throw Platform::InvalidOperationException(where + TrumpTypeExtensionMethods::GetName(suit) + " has one card of the row's numbers, a pair needs 2");
            }
            // Each starting card needs a suit of its own: with room for 6 cards but only 3 suits
            // in the pool, the count may be 2 or 3.
            RequireCount(where, row.Count(), 2, std::min(maxCards, suits));
        } else if (rule == "touch") {
            RequireCount(where, static_cast<int>(row.TrumpTypes().size()), 1, maxCards);
            for (TrumpType suit : TrumpTypeUtils::All) {
                // A suit listed twice needs two cards, as DrawCards does not reuse one. Unlisted
                // suits have a count of 0 and pass.
                const auto listed = static_cast<size_t>(std::count(row.TrumpTypes().begin(), row.TrumpTypes().end(), suit));
                if (have(suit) < listed)
                    throw Platform::InvalidOperationException(where + TrumpTypeExtensionMethods::GetName(suit) + " is listed " + std::to_string(listed) +
                                                              " times and has " + std::to_string(have(suit)) + " cards of the row's numbers");
            }
        } else {
            // The set drops repeats just as DrawCards does, so the count is measured against the
            // distinct names that can fill buttons.
            const std::set<TrumpType> offered(row.TrumpTypes().begin(), row.TrumpTypes().end());
            RequireCount(where, row.Count(), 1, std::min(maxCards, static_cast<int>(offered.size())));
            for (TrumpType suit : offered)
                if (have(suit) == 0)
                    throw Platform::InvalidOperationException(where + TrumpTypeExtensionMethods::GetName(suit) + " has no card of the row's numbers to show");
        }
    }
}

Platform::Task<> TrumpPatternSpokenSuitController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto screen = std::make_shared<Screen>();
    screen->rule = setup.Row().String("rule");
    screen->scene = setup.WorkMixScene();
    screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);
    // Refers to the string inside the shared screen, so it stays valid across the awaits below as
    // long as that field is not reassigned.
    const std::string& rule = screen->rule;
    const bool names = rule == "name";
    // The limit counts name buttons for "name" and cards for the other rules.
    const int maxCards = names ? m_maxChoices : m_maxColumnRowData.Data().Count();
    const WorkTrumpPattern1Master& row = CheckedTaskRow(setup, &Check, rule, maxCards);
    const Cards cards = LoadCards(setup);
    screen->draw = AskedInScene::DrawNew([&] { return DrawCards(rule, row, cards); }, [&](const Draw& d) { return Question(rule, d); });
    const Draw& draw = screen->draw;
    // Starts as a copy of the right places. Correct card taps erase from it, while draw.right
    // stays whole for judging later taps.
    screen->remaining.insert(draw.right.begin(), draw.right.end());

    if (names) {
        const auto picture = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.cards), this);
        m_trumpButton->Apply(picture.at(0));
        // The shown card says its suit; it is no answer.
        const std::string voice = TrumpTypeExtensionMethods::GetVoiceFileName(draw.suit);
        // The voice name is captured by value because this local is gone when the tap comes.
        // Tapping the picture only replays the voice and never reaches the scene as an answer.
        ButtonEventExtensionMethods::SetOnClick2(m_trumpButton.Get(), [screen, voice] { screen->voicePlayer->PlayAsync(voice, false).Forget(); });
        screen->buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(draw.choices.size()));
        for (size_t i = 0; i < screen->buttons.size(); ++i) {
            SetTextComponentExtensionMethods::SetText2(screen->buttons[i], TrumpTypeExtensionMethods::GetName(draw.choices[i]));
            SetColorComponentExtensionMethods::SetColor2(screen->buttons[i], TrumpTypeExtensionMethods::GetColorType(draw.choices[i]));
        }
        // Button i was given the name of choices[i] above, so the index can go straight to
        // AnswerNameAsync.
        ButtonEventExtensionMethods::SetOnClick2(screen->buttons, [this, screen](int i) { AnswerNameAsync(screen, static_cast<size_t>(i)).Forget(); });
        TweenSequenceInExtensionMethods::TweenSequenceIn(screen->buttons);
        setup.SetRowTitle({});
        co_return;
    }
    const int count = static_cast<int>(draw.cards.size());
    // "touch" lays the cards in a line using only the horizontal spacing; the other rules use both
    // spacings and the grid limits.
    screen->cards = rule == "touch" ? CloneExtensionMethods::Clone(m_trumpButtonSource.Get(), count, m_layoutSpacing.x)
                                    : LayOut(m_trumpButtonSource.Get(), count, m_layoutSpacing, m_maxColumnRowData.Data());
    const auto pictures = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.cards), this);
    Label(screen->cards, draw.cards);
    // Tap handlers are passed on only after the pictures have loaded, so the index handed to
    // AnswerCardAsync always has a card and a copy behind it.
    Show(screen->cards, pictures, [this, screen](int i) { AnswerCardAsync(screen, static_cast<size_t>(i)).Forget(); });
    if (rule == "named")
        setup.SetRowTitle({{"suit", TrumpTypeExtensionMethods::GetName(draw.suit), TrumpTypeExtensionMethods::GetVoiceFileName(draw.suit)}});
    else
        setup.SetRowTitle({});
}

// Each tap says the tapped card's suit; the task ends on the last right card, after its voice.
Platform::Task<> TrumpPatternSpokenSuitController::AnswerCardAsync(std::shared_ptr<Screen> screen, size_t index) {
    // The screen is taken by value, so this coroutine keeps it alive through its own awaits.
    if (screen->answered) co_return;
    const Draw& draw = screen->draw;
    // Judged against the full right list, not the remaining one, so tapping a card already found
    // again is still correct and not a miss.
    const bool isCorrect = std::find(draw.right.begin(), draw.right.end(), index) != draw.right.end();
    // The local lives until the coroutine ends, so the block spans the voice and, on the last
    // right tap, the closing delay and the answer.
    auto block = TapBlocker::Block("TrumpPattern.SpokenSuit");
    screen->voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    SetSpriteComponent* card = screen->cards.at(index);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(card, screen->cards);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(card, isCorrect);
    // Touching shows the checkmark before the voice, as every touch is right.
    const bool touch = screen->rule == "touch";
    if (touch) TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    // Speaks the tapped card's own suit even when it is wrong, and does so before the miss is
    // reported.
    co_await screen->voicePlayer->PlayAsync(TrumpTypeExtensionMethods::GetVoiceFileName(draw.cards.at(index)->GetTrumpType()), false);
    if (!isCorrect) {
        // A miss leaves remaining and answered untouched, so right cards found earlier still
        // count.
        screen->scene->Miss();
        co_return;
    }
    if (!touch) TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    // With right places {1, 4}, tapping 4 leaves {1} and returns. Tapping 4 again erases nothing,
    // and tapping 1 then empties the set and lets the task finish.
    screen->remaining.erase(index);
    if (!screen->remaining.empty()) co_return;
    // Set before the following awaits, so a tap arriving during them returns at the top and Answer
    // is not called twice.
    screen->answered = true;
    co_await screen->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

// Only one button is right, so a single correct tap finishes the task and no remaining set is
// consulted.
Platform::Task<> TrumpPatternSpokenSuitController::AnswerNameAsync(std::shared_ptr<Screen> screen, size_t index) {
    if (screen->answered) co_return;
    const Draw& draw = screen->draw;
    const bool isCorrect = index == draw.right.at(0);
    // Set before the first await, so the task is closed while the voice is still playing. A wrong
    // tap stores false and leaves it open for another try.
    screen->answered = isCorrect;
    auto block = TapBlocker::Block("TrumpPattern.SuitName");
    ChoiceButtonComponent* button = screen->buttons.at(index);
    // The shown card reacts together with the tapped button, as the answer is about the two
    // belonging together.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_trumpButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    // Says the name on the tapped button, not the asked suit, so a wrong tap is heard as what it
    // was.
    co_await screen->voicePlayer->PlayAsync(TrumpTypeExtensionMethods::GetVoiceFileName(draw.choices.at(index)), false);
    if (!isCorrect) {
        screen->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await screen->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::TrumpPattern
