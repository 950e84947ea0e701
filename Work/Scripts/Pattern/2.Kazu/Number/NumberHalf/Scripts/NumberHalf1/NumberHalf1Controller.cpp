/*
 * Runs a screen where cards are dragged between a common area, index 0, and two boxes, 1 and 2,
 * until the counts solve the task. SetupAsync builds one shared Context and ties each card's drag
 * callbacks to it. The start of a drag frees the card's slot; a drop on an area goes on to
 * AnswerAsync, which fills a slot there, and an end of drag elsewhere puts the card back. The drop
 * that solves the task closes up both boxes and reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf1/NumberHalf1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"

namespace MyProject::NumberHalf::NumberHalf1 {

PLATFORM_REGISTER_COMPONENT(NumberHalf1Controller, NumberHalf1Controller);

namespace {
constexpr int kCommonColumns = 10;
// Also used to close up the solved boxes, so cards wrap at the same column during play and at the
// end.
constexpr int kBoxColumns = 5;
}  // namespace

// Gives -1 for a card in no slot, as while it is being dragged. The card must not be null, since
// null would match an empty slot.
int NumberHalf1Controller::Areas::AreaOf(const DraggableSpriteCard* card) const {
    for (int area = 0; area < 3; ++area)
        if (std::find(slots[area].begin(), slots[area].end(), card) != slots[area].end()) return area;
    return -1;
}

// Leaves a hole instead of moving the later cards up, so the others keep the slots that match
// their places on screen. The returned area tells the drag where the card belongs if it lands
// nowhere.
int NumberHalf1Controller::Areas::Take(const DraggableSpriteCard* card) {
    const int area = AreaOf(card);
    if (area < 0) return -1;
    *std::find(slots[area].begin(), slots[area].end(), card) = nullptr;
    Recount(area);
    return area;
}

// For the slots card, empty, card this gives 1, so a hole is filled before the free slots further
// on; a full area gives -1.
int NumberHalf1Controller::Areas::FirstEmpty(int area) const {
    const auto& s = slots[static_cast<size_t>(area)];
    const auto it = std::find(s.begin(), s.end(), nullptr);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

// Each area has as many slots as there are cards, so a card that was taken out first always finds
// room. Putting a card that still has a slot would count it twice.
int NumberHalf1Controller::Areas::Put(int area, DraggableSpriteCard* card) {
    const int slot = FirstEmpty(area);
    if (slot < 0) throw Platform::InvalidOperationException("halves: an area has no empty slot left");
    slots[static_cast<size_t>(area)][static_cast<size_t>(slot)] = card;
    Recount(area);
    return slot;
}

// The count is read back from the slots, so this has to follow every change to them; only the
// setup writes a count directly.
void NumberHalf1Controller::Areas::Recount(int area) {
    const auto& s = slots[static_cast<size_t>(area)];
    counts[static_cast<size_t>(area)] = static_cast<int>(std::count_if(s.begin(), s.end(), [](auto* c) { return c != nullptr; }));
}

// Holes are skipped and slot order is kept, which is what lets the solved boxes close up without
// reordering their cards.
std::vector<DraggableSpriteCard*> NumberHalf1Controller::Areas::Cards(int area) const {
    std::vector<DraggableSpriteCard*> out;
    for (DraggableSpriteCard* card : slots[static_cast<size_t>(area)])
        if (card) out.push_back(card);
    return out;
}

// One task's state. The lists cards, sources and dropped share an index per card; targets,
// positions and the areas' slots and counts share an index per area.
struct NumberHalf1Controller::Context {
    IWorkMixScene* scene = nullptr;
    int half = 0;
    Areas areas;
    std::array<std::vector<glm::vec2>, 3> positions;
    std::vector<DropComponent*> targets;
    std::vector<DraggableSpriteCard*> cards;
    // Per card during one drag: where it came from, and whether it landed on an area.
    std::vector<int> sources;
    std::vector<bool> dropped;

    // A card outside the list would give cards.size(), one past the end, so it may only be asked
    // about the task's own cards.
    size_t IndexOf(const DraggableSpriteCard* card) const { return static_cast<size_t>(std::find(cards.begin(), cards.end(), card) - cards.begin()); }
};

void NumberHalf1Controller::ShowCount(const Context& context, int area, bool isPulse) const {
    Platform::TextBase* text = m_numberTexts[static_cast<size_t>(area)].Get();
    if (!text) return;
    Sorvel::TextExtensionMethods::SetText(text, context.areas.counts[static_cast<size_t>(area)]);
    if (isPulse) TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(text->AsComponent());
}

Platform::Task<> NumberHalf1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    if (m_dropComponents.size() != 3 || m_numberTexts.size() != 3)
        throw Platform::InvalidOperationException("halves 1: the template needs three areas and three counts");
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    for (const auto& drop : m_dropComponents) context->targets.push_back(drop.Get());
    const bool isFirst = setupData.IsFirstHalfMissionAndFirstTask();
    // The record is needed again for the title after the picture's load, so a copy is kept in the
    // coroutine's frame.
    const WorkMixPatternSetupData data = setupData;

    const Problem problem = co_await ChooseAsync(this, data, TOTAL_RULE, CountingChoice::PictureSize::Small);
    const int total = problem.total;
    context->half = problem.half;
    for (int area = 0; area < 3; ++area) {
        // Every area gets room for all the cards, since a box can be filled beyond the half: with
        // 8 cards each of the three has 8 slots.
        context->areas.slots[static_cast<size_t>(area)].assign(static_cast<size_t>(total), nullptr);
        context->positions[static_cast<size_t>(area)] =
            LayoutPositionCalculator::GetPositions(total, area == 0 ? kCommonColumns : kBoxColumns, m_spriteCardLayoutSpacings);
    }
    context->areas.counts[0] = total;

    DropComponent* common = context->targets[0];
    context->cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteCardSource.Get(), total, common, context->positions[0]);
    // The cards enter the slots in the order of positions[0], where they were placed, so slot and
    // place agree from the start.
    context->areas.slots[0].assign(context->cards.begin(), context->cards.end());
    context->sources.assign(context->cards.size(), -1);
    context->dropped.assign(context->cards.size(), false);

    std::weak_ptr<Context> weak = context;
    const WorkArea& workArea = context->scene->WorkArea();
    for (DraggableSpriteCard* card : context->cards) {
        auto onBeginDrag = [this, weak, card] {
            auto c = weak.lock();
            if (!c) return;
            const size_t i = c->IndexOf(card);
            c->dropped[i] = false;
            IHasSortingOrderExtensionMethods::SetSortingOrders(c->cards, card, DraggableCardBase::ROW_SORTING_ORDER);
            // The other cards are locked until this drag ends, so a second finger cannot start
            // another one beside it.
            for (DraggableSpriteCard* other : c->cards)
                if (other != card) other->SetCanDrag(false);
            // Freed at the start of the drag, so the count drops at once and a card dropped back
            // on its own area can be offered the hole it left.
            c->sources[i] = c->areas.Take(card);
            if (c->sources[i] >= 0) ShowCount(*c, c->sources[i], true);
        };
        // The plain form: the typed one leaves out an end of drag over no area, the very case that flies home.
        auto onEndDrag = [this, weak, card](DropComponent*) {
            auto c = weak.lock();
            if (!c) return;
            for (DraggableSpriteCard* other : c->cards)
                if (other != card) other->SetCanDrag(true);
            const size_t i = c->IndexOf(card);
            // Relies on onDrop having run before the end of the drag. The answer then gives the
            // card its slot, and putting it back here too would leave it in two.
            if (c->dropped[i]) {
                c->dropped[i] = false;
                return;
            }
            // It flies back to where it stood and takes its area's first empty slot.
            if (c->sources[i] < 0) return;
            c->areas.Put(c->sources[i], card);
            ShowCount(*c, c->sources[i], true);
        };
        // The drop holds the task's state for as long as the cards live.
        auto onDrop = [this, context, card](DropComponent* target) {
            // The context knows the cards only by raw pointer, so holding it strongly from a
            // card's callback makes no ownership cycle.
            const std::shared_ptr<Context>& c = context;
            const auto at = std::find(c->targets.begin(), c->targets.end(), target);
            if (at == c->targets.end()) return;
            c->dropped[c->IndexOf(card)] = true;
            AnswerAsync(c, static_cast<int>(at - c->targets.begin()), card, target).Forget();
        };
        // Only this task's three areas accept the card, and none does once the context is gone.
        card->Setup(problem.sprite, [weak](DropComponent* target) {
            auto c = weak.lock();
            return c && std::find(c->targets.begin(), c->targets.end(), target) != c->targets.end();
        }, onBeginDrag, onEndDrag, onDrop);
        card->SetShadowSprite(problem.sprite);
        // The first empty slot of the target; the card then belongs to the target's node, its home there.
        card->SetOnGetCorrectPosition([weak, card](DropComponent* target) {
            auto c = weak.lock();
            const glm::vec2 origin(target->GetNode()->Position());
            if (!c) return origin;
            const auto at = std::find(c->targets.begin(), c->targets.end(), target);
            if (at == c->targets.end()) return origin;
            const size_t k = static_cast<size_t>(at - c->targets.begin());
            // Has to be asked before AnswerAsync puts the card: Put then picks the same first
            // empty slot, and the place on screen matches it.
            const int slot = c->areas.FirstEmpty(static_cast<int>(k));
            // Slots are laid out in the area's own (scaled) space.
            const glm::vec2 slotPosition = slot >= 0 ? c->positions[k][static_cast<size_t>(slot)] : glm::vec2(0.0f);
            // In an area with a world scale of 0.5 a slot at (4, 0) lies 2 units from its origin,
            // so the returned point is transformed while the card's home keeps the local value.
            const glm::vec2 point(target->GetNode()->TransformPoint(glm::vec3(slotPosition, 0.0f)));
            card->GetNode()->SetParent(target->GetNode(), true);
            card->SetDefaultLocalPosition(slotPosition);
            return point;
        });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(workArea);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);

    data.SetRowTitle({{"thing", problem.picture->Name(), problem.picture->VoiceFileName()}});
    // The tutorial gets the first card and box 1 as its target; the test for an empty list guards
    // front().
    if (DragTutorial* tutorial = m_dragTutorial.Get(); tutorial && !context->cards.empty())
        tutorial->Setup(isFirst, context->cards.front(), context->targets[1]);
}

// The context is passed by value, so this coroutine keeps the state alive across its awaits even
// if the cards and their callbacks go.
Platform::Task<> NumberHalf1Controller::AnswerAsync(std::shared_ptr<Context> context, int area, DraggableSpriteCard* card, DropComponent* target) {
    auto block = TapBlocker::Block();
    IWorkMixScene& scene = *context->scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    // Every landing sounds right, even one back in the common area: no drop counts as a miss here.
    SeTypeExtensionMethods::Play(true);
    if (target) target->SetCanDrop(true);
    // Comes before IsSolved and ShowCount, as both depend on the counts it updates.
    context->areas.Put(area, card);
    const bool isSolved = context->areas.IsSolved(context->half);
    // The count pulses unless this drop ends the task.
    ShowCount(*context, area, !isSolved);
    // A box speaks its new count; the common area stays silent.
    if (area != 0) VoiceUtils::Play(this, context->areas.counts[static_cast<size_t>(area)], nullptr);
    if (!isSolved) co_return;

    for (int box = 1; box <= 2; ++box) {
        Platform::TextBase* text = m_numberTexts[static_cast<size_t>(box)].Get();
        if (!text) continue;
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text->AsComponent());
        CommonSpriteColorTypeExtensionMethods::SetColor(*text, CommonSpriteColorType::RED);
    }
    std::vector<TweenCheckmark*> checkmarks;
    for (const auto& checkmark : m_tweenCheckmarks) checkmarks.push_back(checkmark.Get());
    TweenCheckmarkExtensionMethods::Play(checkmarks);
    const std::vector<glm::vec2> closed = LayoutPositionCalculator::GetPositions(context->half, kBoxColumns, m_spriteCardLayoutSpacings);
    // Gathered in slot order: cards in slots 0, 2 and 3 of a box become a list of three, and the
    // move below takes them to three places without a gap.
    const std::vector<DraggableSpriteCard*> left = context->areas.Cards(1), right = context->areas.Cards(2);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(left), closed);
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(right), closed);
    // Both boxes close up in one sequence, and the half is spoken only after it has ended.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(left);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(right);
    VoiceUtils::Play(this, context->half, nullptr);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberHalf::NumberHalf1
