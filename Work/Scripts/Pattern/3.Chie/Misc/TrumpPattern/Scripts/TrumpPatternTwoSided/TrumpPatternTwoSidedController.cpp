/*
 * Runs a two-sided card task in one of three forms: joining equal cards with lines, choosing the
 * group that is wholly of the named suit, or, for any other rule, a comparison of two sides
 * differing in one place, which m_coreController plays. SetupAsync checks the rows, draws both
 * sides into one Draw and hands it to the setup of that form. Groups and Lines hold the state of
 * their forms in shared pointers captured by the callbacks, so it outlives setup. In both, a wrong
 * try reports Miss and leaves the task open, while the finishing one reports Answer after a delay.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternTwoSidedController.h"
#include <algorithm>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject::TrumpPattern {

PLATFORM_REGISTER_COMPONENT(TrumpPatternTwoSidedController, TrumpPatternTwoSidedController);

namespace {

// Builds the key that tells one draw from another. The order of the left cards counts, so the same
// cards in another order make a different key.
std::string Question(const std::string& rule, const TrumpPatternTwoSidedController::Draw& d) {
    std::string question = "trump_two_sided:" + rule;
    // The right side holds the same two cards as the left, so the left paths are enough. There is
    // no odd card under this rule.
    if (rule == "lines") {
        for (const WorkTrumpSpriteMaster* card : d.left) question += ":" + card->SpritePath();
        return question;
    }
    for (const WorkTrumpSpriteMaster* card : d.left) question += ":" + card->SpritePath();
    // The odd place and the card standing there complete the key. Left cards a and b with c at
    // place 1 on the right end in ":a:b@1:c".
    return question + "@" + std::to_string(d.odd) + ":" + d.right.at(d.odd)->SpritePath();
}

template <class T>
int IndexOf(const std::vector<Platform::Ref<T>>& list, const Particle3::IPanel* panel) {
    // Both sides are compared as IPanel pointers, the type in which the drag callback reports its
    // ends. A null panel matches nothing and gives -1, as does a panel of the other side.
    for (size_t i = 0; i < list.size(); ++i)
        if (panel && static_cast<const Particle3::IPanel*>(list[i].Get()) == panel) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Expects a row that has passed Check. Left and right are filled in screen order, and odd is the
// place where the right side departs from the rule, except under "lines", which has none.
TrumpPatternTwoSidedController::Draw TrumpPatternTwoSidedController::DrawCards(const std::string& rule, const WorkTrumpPattern1Master& row,
                                                                                std::span<const WorkTrumpSpriteMaster* const> cards) {
    const Cards table(cards.begin(), cards.end());
    Draw draw;
    if (rule == "lines") {
        // The task card and one similar card, each side in its own order.
        const WorkTrumpSpriteMaster& card = DrawTaskCard(row, table);
        draw.suit = card.GetTrumpType();
        // Always two cards, whatever the row's count; under this rule the count is the number of
        // lines to draw.
        draw.left = {&card, WorkTrumpSpriteMasterExtensionMethods::SimilarElementAtRandom(table, card)};
        if (!draw.left[1]) throw Platform::InvalidOperationException("no similar card of " + card.SpritePath());
        // Copied before shuffling, so both sides hold the same pair. The two separate shuffles
        // then decide whether partners lie opposite each other or crosswise.
        draw.right = draw.left;
        Sorvel::EnumerableExtensionMethods::Shuffle(draw.left);
        Sorvel::EnumerableExtensionMethods::Shuffle(draw.right);
        return draw;
    }
    // Used as an index into Count cards, so the count must be at least 1, as Check requires.
    draw.odd = static_cast<size_t>(Sorvel::RandomUtils::Range(0, row.Count()));
    draw.suit = DrawSuit();
    const Cards ofSuit = OfSuit(table, draw.suit, row.Numbers());
    draw.left = Sorvel::EnumerableExtensionMethods::RandomElements(ofSuit, row.Count());
    if (rule != "groups") {
        draw.right = draw.left;
        // Only this place differs between the sides. With 4 cards and odd = 2, places 0, 1 and 3
        // show the same card left and right.
        draw.right.at(draw.odd) = WorkTrumpSpriteMasterExtensionMethods::SimilarElementAtRandom(table, *draw.left.at(draw.odd));
        return draw;
    }
    // The other group shares no card with the first; its odd card becomes its twin of the other suit.
    Cards rest;
    // Cards are compared by pointer, so this leaves the suit's cards not used on the left. It must
    // still hold a full group, hence the doubled count in Check.
    for (const WorkTrumpSpriteMaster* card : ofSuit)
        if (std::find(draw.left.begin(), draw.left.end(), card) == draw.left.end()) rest.push_back(card);
    draw.right = Sorvel::EnumerableExtensionMethods::RandomElements(rest, row.Count());
    // Remembered before the place is overwritten, since the search below needs its colour and
    // number.
    const WorkTrumpSpriteMaster* replaced = draw.right.at(draw.odd);
    // Searches the whole table because ofSuit has only the drawn suit. If hearts and diamonds
    // share a colour type, a five of hearts becomes the five of diamonds: same number and colour,
    // but no longer the named suit.
    draw.right.at(draw.odd) = Sorvel::EnumerableExtensionMethods::ElementAtRandom(table, [&](const WorkTrumpSpriteMaster* c) {
        return c->ColorType() == replaced->ColorType() && c->GetTrumpType() != draw.suit && c->Number() == replaced->Number();
    });
    if (!draw.right.at(draw.odd)) throw Platform::InvalidOperationException("no twin of " + replaced->SpritePath());
    return draw;
}

// Tests the rows for every suit, because DrawCards chooses the suit by itself and any of them may
// come up.
void TrumpPatternTwoSidedController::Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                                           std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards) {
    const Cards table(cards.begin(), cards.end());
    for (const WorkTrumpPattern1Master& row : rows) {
        const std::string where = Where(path, row.TaskId());
        // The lower bound of 1 also keeps the range for the odd place from being empty.
        RequireCount(where, row.Count(), 1, maxCards);
        if (rule == "lines") {
            // The task card of any number and suit needs a similar card for its partner.
            RequireEverySuit(where, table, row.Numbers(), 1);
            continue;
        }
        if (rule == "groups") {
            // Two groups of distinct cards of one suit; every number in every suit gives each card its twin.
            RequireEverySuit(where, table, row.Numbers(), 0);
            // The second group is drawn from what the first leaves over: a count of 4 needs 8
            // cards of the row's numbers in each suit.
            RequireEverySuitFills(where, table, row.Numbers(), 2 * row.Count());
            continue;
        }
        // Any card of the group may be the one replaced by a similar card.
        RequireEverySuit(where, table, row.Numbers(), 1);
        // A single group's worth is enough, since the right side is a copy of the left with one
        // card replaced.
        RequireEverySuitFills(where, table, row.Numbers(), row.Count());
    }
}

Platform::Task<> TrumpPatternTwoSidedController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    const std::string rule = setup.Row().String("rule");
    // Any rule other than these two falls through to the core controller at the end.
    const bool groups = rule == "groups";
    const bool lines = rule == "lines";
    // Two pairs of card nodes: one or two lines.
    const int most = groups ? m_maxColumnRowData.Data().Count() : lines ? static_cast<int>(std::min(m_leftPanels.size(), m_rightPanels.size())) : m_maxCards;
    const WorkTrumpPattern1Master& row = CheckedTaskRow(setup, &Check, rule, most);
    const Cards cards = LoadCards(setup);
    const Draw draw = AskedInScene::DrawNew([&] { return DrawCards(rule, row, cards); }, [&rule](const Draw& d) { return Question(rule, d); });
    if (lines) {
        // The draw is passed by reference into another coroutine. That holds because this one
        // awaits it and keeps its own draw alive meanwhile; starting it without awaiting would
        // leave the reference dangling.
        co_await SetupLinesAsync(setup, draw, row.Count());
        co_return;
    }
    if (groups) {
        co_await SetupGroupsAsync(setup, draw);
        co_return;
    }
    // The odd place goes along with both sides, so the core gets the answer's place and does not
    // have to compare pictures.
    co_await m_coreController->SetupAsync(setup, row.Count(), static_cast<int>(draw.odd), ILoadableSpriteExtensionMethods::AsLoadable(draw.left),
                                          ILoadableSpriteExtensionMethods::AsLoadable(draw.right), 1.0f, 1.0f);
    // The card title in place of the core's own.
    setup.SetRowTitle({});
}

// Which panel is right is not stored here; each check button's callback carries that itself.
struct TrumpPatternTwoSidedController::Groups {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // Set by the first right check; later checks are then ignored.
    bool answered = false;
};

Platform::Task<> TrumpPatternTwoSidedController::SetupGroupsAsync(const WorkMixPatternSetupData& setup, const Draw& draw) {
    auto groups = std::make_shared<Groups>();
    groups->scene = setup.WorkMixScene();
    groups->voicePlayer = WorkVoicePlayer::Create(this, groups->scene);
    auto leftPictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.left), this);
    auto rightPictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.right), this);
    const auto left = co_await std::move(leftPictures);
    const auto right = co_await std::move(rightPictures);
    // The named suit's group first, then the groups in random order.
    struct Group {
        // These point at the draw and at the pictures local to this coroutine. They are good only
        // during setup, so nothing that a tap uses later may keep them.
        const Cards* cards;
        const std::vector<std::shared_ptr<Platform::Sprite>>* pictures;
        bool isCorrect;
    };
    // The correct flag sits in the same record as the cards, so shuffling cannot separate them.
    // The left group is the right answer, as the right group contains the odd card.
    std::vector<Group> order{{&draw.left, &left, true}, {&draw.right, &right, false}};
    Sorvel::EnumerableExtensionMethods::Shuffle(order);
    const int count = static_cast<int>(draw.left.size());
    // Worked out once for both panels, as the two groups have the same number of cards.
    const std::vector<glm::vec2> positions =
        CommonLayoutLoaderStatic::Load(count, m_maxColumnRowData.Data())->GetLocalPositions(m_spriteButtonLayoutSpacing);
    const std::vector<TrumpPatternSpritePanel*> panels =
        CloneExtensionMethods::Clone(m_spritePanelSource.Get(), 2, m_spritePanelColumn, m_spritePanelLayoutSpacing);
    for (size_t i = 0; i < panels.size(); ++i) {
        TrumpPatternSpritePanel* panel = panels[i];
        const Group group = order[i];
        // A copy for the tap callback, which runs after the group's pointers have gone out of use.
        const Cards shown = *group.cards;
        // Only the first panel plays the pop-in sound, so it is not doubled. Tapping a card just
        // speaks its suit, so the player can examine a group before choosing it; the answer comes
        // from the panel's check button.
        panel->Setup(*group.pictures, positions, i == 0,
                     [groups, shown](int k) {
                         groups->voicePlayer->PlayAsync(TrumpTypeExtensionMethods::GetVoiceFileName(shown.at(static_cast<size_t>(k))->GetTrumpType()), false)
                             .Forget();
                     },
                     [this, groups, panel, isCorrect = group.isCorrect] { AnswerGroupAsync(groups, isCorrect, panel).Forget(); });
    }
    // Names the drawn suit, which all cards of the left group have.
    setup.SetRowTitle({{"suit", TrumpTypeExtensionMethods::GetName(draw.suit), TrumpTypeExtensionMethods::GetVoiceFileName(draw.suit)}});
}

Platform::Task<> TrumpPatternTwoSidedController::AnswerGroupAsync(std::shared_ptr<Groups> groups, bool isCorrect, TrumpPatternSpritePanel* panel) {
    if (groups->answered) co_return;
    // Stored before any await, so once the right group is checked, another check cannot score a
    // miss or answer twice. A wrong check stores false and both panels stay in play.
    groups->answered = isCorrect;
    auto block = TapBlocker::Block("TrumpPattern.Groups");
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*groups->scene);
    // The effect goes to the whole panel, since the group is the answer and not a single card.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(panel, isCorrect);
    if (!isCorrect) {
        groups->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await groups->scene->Answer();
}

// Counts correct lines against the number asked for; the task ends when the two meet.
struct TrumpPatternTwoSidedController::Lines {
    IWorkMixScene* scene = nullptr;
    int correctCount = 0;
    int totalCount = 0;
};

Platform::Task<> TrumpPatternTwoSidedController::SetupLinesAsync(const WorkMixPatternSetupData& setup, const Draw& draw, int count) {
    auto lines = std::make_shared<Lines>();
    lines->scene = setup.WorkMixScene();
    lines->totalCount = count;
    auto leftPictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.left), this);
    auto rightPictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.right), this);
    const auto left = co_await std::move(leftPictures);
    const auto right = co_await std::move(rightPictures);
    std::vector<Particle3::EmptyPanel*> leftPanels, rightPanels;
    std::vector<const Platform::Component*> shown;
    // Button i and panel i both stand for left card i. AnswerLineAsync relies on this pairing to
    // get from a line's end to the card that should react.
    for (size_t i = 0; i < draw.left.size(); ++i) {
        m_leftTrumpButtons.at(i)->Apply(left.at(i));
        leftPanels.push_back(m_leftPanels.at(i).Get());
        shown.push_back(m_leftTrumpButtons[i].Get());
    }
    // The same pairing holds on the right, in that side's own shuffled order.
    for (size_t i = 0; i < draw.right.size(); ++i) {
        m_rightTrumpButtons.at(i)->Apply(right.at(i));
        rightPanels.push_back(m_rightPanels.at(i).Get());
        shown.push_back(m_rightTrumpButtons[i].Get());
    }
    // Both sides are given their cards in panel order. The lists hold the same two records, so a
    // panel and its partner across carry the same card.
    Particle3::EmptyPanelExtensionMethods::Setup(leftPanels, draw.left);
    Particle3::EmptyPanelExtensionMethods::Setup(rightPanels, draw.right);
    // With one line to draw, the second left card has no line end.
    Sorvel::ComponentExtensionMethods::SetActive(leftPanels.at(1), count > 1);
    TweenSequenceInExtensionMethods::TweenSequenceIn(shown);
    // Holds the shared state but not the draw, whose owner ends with setup. The verdict arrives as
    // an argument and is not worked out again here.
    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [this, lines](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerLineAsync(lines, start, end, line, isCorrect);
        };
    m_dragConnectComponent->Setup<Particle3::IPanel>(lines->scene, {}, std::move(onHit));
    setup.SetRowTitle({});
}

Platform::Task<> TrumpPatternTwoSidedController::AnswerLineAsync(std::shared_ptr<Lines> lines, Particle3::IPanel* startPanel,
                                                                  Particle3::IPanel* endPanel, DragConnectComponentLine* line, bool isCorrect) {
    auto block = TapBlocker::Block("TrumpPattern.Lines");
    // A line may run from either side.
    int i = IndexOf(m_leftPanels, startPanel);
    if (i < 0) i = IndexOf(m_leftPanels, endPanel);
    int j = IndexOf(m_rightPanels, startPanel);
    if (j < 0) j = IndexOf(m_rightPanels, endPanel);
    // A line with both ends on one side leaves one index at -1. It is dropped without feedback and
    // without a miss.
    if (i < 0 || j < 0) co_return;
    const SetSpriteComponent* leftCard = m_leftTrumpButtons.at(static_cast<size_t>(i)).Get();
    const SetSpriteComponent* rightCard = m_rightTrumpButtons.at(static_cast<size_t>(j)).Get();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*lines->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // A card can take part in several tries, so an effect still running from an earlier one is
    // stopped before the new one starts.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(leftCard);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(rightCard);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(leftCard, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(rightCard, isCorrect);
    if (!isCorrect) {
        // The count is left alone, so lines already joined stay counted.
        lines->scene->Miss();
        co_return;
    }
    // The callback may come without a line; the answer counts all the same.
    if (line) line->PlayCorrect();
    // Counts first, then compares: with two lines asked for, the first gives 1 and returns, and
    // the second gives 2 and goes on to the answer.
    if (++lines->correctCount < lines->totalCount) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await lines->scene->Answer();
}

}  // namespace MyProject::TrumpPattern
