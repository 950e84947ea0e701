/*
 * Builds a row of pictures that follows a repeating number pattern, hides some of them, and offers
 * cards to fill the gaps. SetupAsync turns the pattern's numbers into pictures, picks the hidden
 * places with HiddenPositions and deals one card more than there are gaps. A card's drop test
 * compares pictures through PanelIndexOf, and AnswerAsync counts the placed cards until
 * m_hideCount is reached, then plays the closing animation in groups of GroupLength. Validate
 * establishes the ranges that the indexing in SetupAsync relies on, so it has to run first.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectOrder1/WisdomSelectOrder1Controller.h"

#include <algorithm>
#include <set>
#include "Base/Master/ThinkingThingMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectOrder1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::WisdomSelectOrder1 {

PLATFORM_REGISTER_COMPONENT(WisdomSelectOrder1Controller, WisdomSelectOrder1Controller);

namespace {
// Also the offset into the spacing list: a row of 6 panels uses entry 0, a row of 7 entry 1.
constexpr size_t kMinPanels = 6;
constexpr int kCardSortingOrder = 5;
// Indexed by the group mark: marks 0 to 2 group by two, mark 3 by three and mark 4 by four.
constexpr int kGroupLengths[]{2, 2, 2, 3, 4};

// Pattern numbers start at 1, so the largest is also the number of different pictures needed; an
// empty pattern needs none.
int Largest(const std::vector<int>& pattern) { return pattern.empty() ? 0 : *std::max_element(pattern.begin(), pattern.end()); }

// The sets of the size class with pictures enough for the row.
std::vector<const WorkWisdomSelectOrder1PatternMaster*> Fitting(const WisdomSelectOrder1Controller::SetTable& sets, const WorkWisdomSelectOrder1Master& row) {
    // A set may hold more pictures than needed, as SetupAsync shuffles and cuts it. For the
    // pattern 1 2 3 1 2 3 a set of five fits and a set of two does not.
    std::vector<const WorkWisdomSelectOrder1PatternMaster*> out;
    for (const WorkWisdomSelectOrder1PatternMaster& set : sets)
        if (set.SizeId() == row.SizeId() && static_cast<int>(set.CommonSpriteIds().size()) >= Largest(row.Pattern())) out.push_back(&set);
    return out;
}
}  // namespace

int WisdomSelectOrder1Controller::GroupLength(int groupMarkIndex) {
    if (groupMarkIndex < 0 || groupMarkIndex >= static_cast<int>(std::size(kGroupLengths)))
        throw Platform::ArgumentOutOfRangeException("pattern order: group mark " + std::to_string(groupMarkIndex) + " outside 0 to 4");
    return kGroupLengths[groupMarkIndex];
}

// Chooses distinct picture numbers first and then one place for each, so no two gaps hide the same
// number. For 1 2 1 2 1 2 and hideCount 1, suppose 2 is chosen: the inner part is 2 1 2 1, and
// taking its index 2 gives position 3 in the full row.
std::vector<int> WisdomSelectOrder1Controller::HiddenPositions(const std::vector<int>& pattern, int hideCount) {
    using namespace Sorvel::EnumerableExtensionMethods;
    std::vector<int> numbers;
    for (int value : ShuffleSafe(pattern))
        if (std::find(numbers.begin(), numbers.end(), value) == numbers.end()) numbers.push_back(value);
    // Asking for more than there are distinct numbers hides each number once.
    numbers.resize(std::min(numbers.size(), static_cast<size_t>(std::max(hideCount, 0))));
    // The first and last panel stay visible. The iterators need a pattern of at least two entries,
    // which Validate's minimum length covers.
    const std::vector<int> center(pattern.begin() + 1, pattern.end() - 1);
    std::vector<int> positions;
    for (int number : numbers) {
        const auto picked = ElementAtRandom(WithIndex(center), [number](const std::pair<int, int>& at) { return at.second == number; });
        // The index counts from the second panel, so one is added to get back to the full row.
        positions.push_back(picked.first + 1);
    }
    return positions;
}

void WisdomSelectOrder1Controller::Validate(const Table& tasks, const SetTable& sets, size_t spacingCount, const std::string& tableName) {
    for (const WorkWisdomSelectOrder1Master& row : tasks) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<int>& pattern = row.Pattern();
        if (row.GroupMarkIndex() < 0 || row.GroupMarkIndex() >= static_cast<int>(std::size(kGroupLengths)))
            throw Platform::InvalidOperationException(where + "group mark " + std::to_string(row.GroupMarkIndex()) + " outside 0 to 4");
        // The length is tested first because the subtraction is unsigned and would wrap for a
        // short row. With 3 spacings, rows of 6 to 8 pass.
        if (pattern.size() < kMinPanels || pattern.size() - kMinPanels >= spacingCount)
            throw Platform::InvalidOperationException(where + "a row of " + std::to_string(pattern.size()) + " pictures (6 to " +
                                                      std::to_string(kMinPanels + spacingCount - 1) + ")");
        const int largest = Largest(pattern);
        // HiddenPositions searches only between the ends, so each number from 1 to the largest
        // must occur there. In 3 1 2 1 2 1 the 3 stands only at the front, and the row is refused;
        // a skipped number fails in the same way.
        const std::set<int> inside(pattern.begin() + 1, pattern.end() - 1);
        for (int value : pattern)
            if (value < 1) throw Platform::InvalidOperationException(where + "picture number " + std::to_string(value) + " below 1");
        for (int value = 1; value <= largest; ++value)
            if (!inside.count(value))
                throw Platform::InvalidOperationException(where + "picture " + std::to_string(value) + " never stands between the first and the last");
        // One gap per distinct number is the most HiddenPositions can deliver, and AnswerAsync
        // waits for exactly HideCount cards.
        if (row.HideCount() < 1 || row.HideCount() > largest)
            throw Platform::InvalidOperationException(where + "hides " + std::to_string(row.HideCount()) + " of " + std::to_string(largest) + " pictures");
        const auto fitting = Fitting(sets, row);
        if (fitting.empty())
            throw Platform::InvalidOperationException(where + "no picture set of size class " + std::to_string(row.SizeId()) + " with " +
                                                      std::to_string(largest) + " pictures");
        // All fitting sets are checked, not just one, since SetupAsync may get any of them and
        // uses the looked-up pictures without a null test.
        for (const WorkWisdomSelectOrder1PatternMaster* set : fitting)
            for (const std::string& id : set->CommonSpriteIds())
                if (!CommonSpriteMasterTable::FindByCommonSpriteId(id))
                    throw Platform::InvalidOperationException(where + "picture set with picture " + id + ", which the catalogue lacks");
    }
}

// The drop target may sit below the panel in the node tree, so the search goes up through its
// parents. A null target, or one outside the current panels, gives -1.
int WisdomSelectOrder1Controller::PanelIndexOf(const DropComponent* dropComponent) const {
    const IconPanel* panel = dropComponent ? dropComponent->GetNode()->GetComponentInParent<IconPanel>(true) : nullptr;
    const auto at = std::find(m_iconPanels.begin(), m_iconPanels.end(), panel);
    return at == m_iconPanels.end() ? -1 : static_cast<int>(at - m_iconPanels.begin());
}

Platform::Task<> WisdomSelectOrder1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const std::string& tableName = setupData.Row().TablePath("tasks");
    const Table& tasks = setupData.Tables().Get<WorkWisdomSelectOrder1Master>("tasks");
    const SetTable& sets = setupData.Tables().Get<WorkWisdomSelectOrder1PatternMaster>("sets");
    setupData.Tables().CheckOnce([&] { Validate(tasks, sets, m_iconPanelLayoutSpacings.size(), tableName); });
    // Validate lets marks 0 to 4 through, and each of them must have an entry in the list indexed
    // further down.
    if (m_groupMarks.size() != std::size(kGroupLengths)) throw Platform::InvalidOperationException("pattern order: the template needs five group marks");
    m_scene = setupData.WorkMixScene();
    m_master = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!m_master) throw Platform::InvalidOperationException(tableName + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const std::vector<int> pattern = m_master->Pattern();
    const int pictureCount = Largest(pattern);
    m_hideCount = m_master->HideCount();
    const int panelCount = static_cast<int>(pattern.size());

    const WorkWisdomSelectOrder1PatternMaster* set = UsedPatternMasters::Get(Fitting(sets, *m_master));
    // Positions in the full row, used both to find the right pictures and to hide the panels.
    const std::vector<int> hidden = HiddenPositions(pattern, m_hideCount);
    Pictures pictures;
    for (const std::string& id : set->CommonSpriteIds()) pictures.push_back(CommonSpriteMasterTable::FindByCommonSpriteId(id));
    Shuffle(pictures);
    // This only ever shortens the list, because Fitting demands enough pictures; growing it would
    // add null pointers.
    pictures.resize(static_cast<size_t>(pictureCount));
    m_panelPictures.clear();
    // Number 1 takes the first shuffled picture, so 1 2 1 2 1 2 becomes A B A B A B with pictures
    // A and B.
    for (int value : pattern) m_panelPictures.push_back(pictures[static_cast<size_t>(value - 1)]);
    Pictures correctPictures;
    for (int position : hidden) correctPictures.push_back(m_panelPictures[static_cast<size_t>(position)]);
    // The card too many shows a picture no slot hides, unless every picture hides.
    const CommonSpriteMaster* extra = ElementAtRandom(pictures, [&](const CommonSpriteMaster* p) {
        return std::find(correctPictures.begin(), correctPictures.end(), p) == correctPictures.end();
    });
    // With all pictures hidden, the additional card repeats one of them. Both copies then match
    // the same gap, since the drop test looks at the picture and not at the card.
    if (!extra) extra = ElementAtRandom(pictures);
    m_cardPictures = correctPictures;
    m_cardPictures.push_back(extra);
    // Mixes the additional card in, as it would otherwise be the last one. From here on entry j
    // belongs to card j.
    Shuffle(m_cardPictures);
    m_correctCount = 0;

    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, pictures);
    // The panels and cards are members, so none are created if the component went away during
    // loading.
    if (!alive) co_return;
    // The loaded sprites are in the order of `pictures`, so a picture's index there finds its
    // sprite; this requires `pictures` to stay unchanged after the load.
    auto spriteOf = [&](const CommonSpriteMaster* picture) { return sprites[static_cast<size_t>(std::find(pictures.begin(), pictures.end(), picture) - pictures.begin())]; };

    const float spacing = m_iconPanelLayoutSpacings[static_cast<size_t>(panelCount) - kMinPanels];
    m_iconPanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_iconPanelSource.Get(), LayoutPositionCalculator::GetPositions(panelCount, spacing));
    for (int i = 0; i < panelCount; ++i)
        m_iconPanels[static_cast<size_t>(i)]->Setup(std::find(hidden.begin(), hidden.end(), i) != hidden.end(), spriteOf(m_panelPictures[static_cast<size_t>(i)]));

    // All marks are switched off first, so one left on by an earlier setup or by the template does
    // not show beside the chosen one.
    for (const auto& mark : m_groupMarks) mark->GetNode()->SetActive(false);
    m_groupMark = m_groupMarks[static_cast<size_t>(m_master->GroupMarkIndex())].Get();
    m_groupMark->GetNode()->SetActive(true);
    m_groupMark->Setup();

    // Equals the size of m_cardPictures, which holds one picture per gap plus the additional one.
    const int cardCount = m_hideCount + 1;
    m_iconCards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_iconCardSource.Get(),
                                                                           LayoutPositionCalculator::GetPositions(cardCount, m_iconCardLayoutSpacing));
    m_correctIconCards.clear();
    for (size_t j = 0; j < m_iconCards.size(); ++j) {
        DraggableSpriteCard* card = m_iconCards[j];
        const CommonSpriteMaster* picture = m_cardPictures[j];
        const auto sprite = spriteOf(picture);
        card->Setup(
            sprite,
            [this, picture](DropComponent* drop) {
                // The index is tested before it is used, because a drop outside the panels gives
                // -1.
                const int index = PanelIndexOf(drop);
                return index >= 0 && m_panelPictures[static_cast<size_t>(index)] == picture;
            },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_iconCards, card, kCardSortingOrder); }, {},
            [this, card](DropComponent* drop) { AnswerAsync(drop, card).Forget(); });
        card->SetShadowSprite(sprite);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_iconCards);
    setupData.SetRowTitle({});
}

// Does not judge: it treats the card as rightly placed, plays the right sound and counts it. The
// last gap filled leads on to the animation and the scene's answer.
Platform::Task<> WisdomSelectOrder1Controller::AnswerAsync(DropComponent* dropComponent, DraggableSpriteCard* iconCard) {
    auto block = TapBlocker::Block("WisdomSelectOrder1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Locked, so that a placed card cannot be pulled out again after it has been counted.
    iconCard->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(iconCard);
    m_correctIconCards.push_back(iconCard);
    const int index = PanelIndexOf(dropComponent);
    if (index >= 0) TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_iconPanels[static_cast<size_t>(index)]);
    // With two gaps the first card makes the count 1 and returns here, while the second makes it 2
    // and goes on.
    if (++m_correctCount < m_hideCount) co_return;

    const int groupLength = GroupLength(m_master->GroupMarkIndex());
    std::vector<TweenJumpOneShot*> hops;
    // Hidden panels are left out because the cards placed on them hop instead. Six panels with two
    // gaps give four panel hops and two card hops.
    for (IconPanel* panel : m_iconPanels)
        if (!panel->IsHide()) hops.push_back(panel->GetTweenJumpOneShot());
    for (DraggableSpriteCard* card : m_correctIconCards)
        if (auto* hop = card->GetNode()->GetComponentInChildren<TweenJumpOneShot>()) hops.push_back(hop);
    // Panels and cards were gathered separately; sorting by x merges them into one sequence from
    // left to right, which the grouping below needs. Six hops in groups of two make three groups.
    std::stable_sort(hops.begin(), hops.end(), [](TweenJumpOneShot* a, TweenJumpOneShot* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
    // One card is left over, as there is one more card than gaps; it fades, and its shadow is
    // switched off separately.
    for (DraggableSpriteCard* card : m_iconCards)
        if (std::find(m_correctIconCards.begin(), m_correctIconCards.end(), card) == m_correctIconCards.end()) {
            TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
            card->SetShadowActive(false);
        }
    co_await m_tweenCorrect->PlayAsync(m_groupMark, Sorvel::EnumerableExtensionMethods::Chunks(hops, groupLength));
    if (!alive) co_return;
    // Reached only once the group animation has ended and if the component still exists.
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSelectOrder1
