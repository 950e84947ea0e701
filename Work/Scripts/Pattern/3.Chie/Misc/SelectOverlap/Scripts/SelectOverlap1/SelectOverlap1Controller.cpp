/*
 * Builds a pile of three overlapping pictures and asks for the one at a given layer. SetupAsync
 * picks the asked layer, draws a pile with DrawPile, loads its sprites and spreads them over the
 * pile renderers and the answer buttons in one shuffled order. AnswerAsync judges a tap and
 * reports to the scene. Check walks through the possible draws with DeadEnd before a row is used;
 * DeadEnd and DrawPile share the rule in Fits and must go on doing so, or a row could pass the
 * check and still give an incomplete pile.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Scripts/SelectOverlap1/SelectOverlap1Controller.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Master/Generated/Scripts/Runtime/WorkSelectOverlapMasters.h"

namespace MyProject::SelectOverlap1 {

PLATFORM_REGISTER_COMPONENT(SelectOverlap1Controller, SelectOverlap1Controller);

namespace {
using Pattern = WorkSelectOverlap1PatternMaster;

// The row's title case of each layer.
constexpr const char* kLayerTitles[SelectOverlap1Controller::kLayers] = {"bottom", "middle", "top"};

const char* LayerTitle(int layer) {
    if (layer < 0 || layer >= SelectOverlap1Controller::kLayers)
        throw Platform::ArgumentOutOfRangeException("correctSortingOrder: " + std::to_string(layer));
    return kLayerTitles[layer];
}

// maxSortingOrder is the highest MinSortingOrder picked so far, so these values never fall from
// the bottom of the pile upwards. From bottom to top they can be 0 0 0, 0 0 1, 0 0 2, 0 1 1 or 0 1
// 2: layer 0 takes nothing but 0, and after a 1 on layer 1 the top needs 1 or 2.
bool Fits(const Pattern& p, int typeId, int layer, int maxSortingOrder, const std::set<std::string>& usedColors) {
    return p.TypeId() == typeId && p.MinSortingOrder() <= layer && p.MinSortingOrder() >= maxSortingOrder && !usedColors.count(p.ColorTag());
}

// What the next pick depends on: a chosen picture is out with its colour, so the colours and the
// running lowest layer are the whole state.
using PileState = std::tuple<int, int, std::set<std::string>>;

// The first state from which some draw leaves a layer empty, as its layer; -1 when every draw fills all three.
int DeadEnd(std::span<const Pattern> pictures, int typeId, int layer, int maxSortingOrder, const std::set<std::string>& used,
            std::set<PileState>& seen) {
    if (layer == SelectOverlap1Controller::kLayers) return -1;
    // A state met before needs no second search: had it led to an empty layer, that result would
    // already have ended the whole recursion. This also keeps the search small when several
    // pictures share a colour and a lowest layer.
    if (!seen.insert({layer, maxSortingOrder, used}).second) return -1;
    bool any = false;
    for (const Pattern& p : pictures) {
        if (!Fits(p, typeId, layer, maxSortingOrder, used)) continue;
        any = true;
        std::set<std::string> next = used;
        next.insert(p.ColorTag());
        const int dead = DeadEnd(pictures, typeId, layer + 1, std::max(maxSortingOrder, p.MinSortingOrder()), next, seen);
        // One failing branch is enough, because DrawPile picks at random and never goes back. Take
        // red with lowest layer 0, blue with 0 and green with 1: red, blue, green works, but red
        // then green raises the minimum to 1, blue no longer fits, and the result is 2.
        if (dead >= 0) return dead;
    }
    return any ? -1 : layer;
}

// Builds the key that tells one question from another: the asked layer, then the pictures from
// bottom to top. Layer 2 over pictures a, b and c gives select_overlap_1:2:a:b:c, so the same
// pictures in another order count as a different question.
std::string Question(int layer, const SelectOverlap1Controller::Pictures& pile) {
    std::string q = "select_overlap_1:" + std::to_string(layer);
    for (const Pattern* p : pile) q += ":" + (p ? p->SpritePath() : std::string("-"));
    return q;
}
}  // namespace

// Relies on the places being numbered row by row from the top left: the remainder by 3 is the
// column and the quotient the row, with y pointing up. RIGHT is 5, so x is 5 % 3 - 1 = 1 and y is
// 1 - 5 / 3 = 0.
glm::vec2 SelectOverlap1Controller::GetLocalPosition(PositionType positionType) {
    const int value = static_cast<int>(positionType);
    if (value < 0 || value > 8) throw Platform::ArgumentOutOfRangeException("positionType: " + std::to_string(value));
    return {static_cast<float>(value % 3 - 1), static_cast<float>(1 - value / 3)};
}

// Each set is one corner and the two sides that do not touch it, and its three offsets add up to
// zero, which keeps the pile centred: (-1, 1), (1, 0) and (0, -1) for the first. A new set should
// keep that balance.
const std::array<std::array<SelectOverlap1Controller::PositionType, 3>, 4>& SelectOverlap1Controller::PositionSets() {
    using P = PositionType;
    static const std::array<std::array<P, 3>, 4> sets{{{P::LEFT_TOP, P::RIGHT, P::BOTTOM},
                                                       {P::TOP, P::LEFT, P::RIGHT_BOTTOM},
                                                       {P::TOP, P::RIGHT, P::LEFT_BOTTOM},
                                                       {P::RIGHT_TOP, P::LEFT, P::BOTTOM}}};
    return sets;
}

// The result points into pictures, so their storage must outlive the pile. Index i of the result
// is the picture for layer i.
SelectOverlap1Controller::Pictures SelectOverlap1Controller::DrawPile(std::span<const Pattern> pictures, int typeId) {
    Pictures pile;
    std::set<std::string> used;
    int maxSortingOrder = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        Pictures candidates;
        for (const Pattern& p : pictures)
            if (Fits(p, typeId, layer, maxSortingOrder, used)) candidates.push_back(&p);
        if (candidates.empty()) return {};
        const Pattern* pick = Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
        maxSortingOrder = std::max(maxSortingOrder, pick->MinSortingOrder());
        used.insert(pick->ColorTag());
        pile.push_back(pick);
    }
    return pile;
}

void SelectOverlap1Controller::Check(const std::string& path, std::span<const WorkSelectOverlap1Master> tasks, std::span<const Pattern> pictures) {
    // Values outside 0 to 2 could never fit or would break the starting minimum of 0, so the whole
    // picture table is tested before the tasks.
    for (const Pattern& p : pictures)
        if (p.MinSortingOrder() < 0 || p.MinSortingOrder() >= kLayers)
            throw Platform::InvalidOperationException(path + ": picture " + p.SpritePath() + " has the lowest layer " +
                                                      std::to_string(p.MinSortingOrder()) + ", not 0 to 2");
    for (const WorkSelectOverlap1Master& task : tasks) {
        const std::string where = path + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.CorrectSortingOrders().empty()) throw Platform::InvalidOperationException(where + "no layer to ask");
        for (int layer : task.CorrectSortingOrders())
            if (layer < 0 || layer >= kLayers)
                throw Platform::InvalidOperationException(where + "layer " + std::to_string(layer) + " is not 0 to 2");
        if (task.TypeIds().empty()) throw Platform::InvalidOperationException(where + "no picture set");
        // Every listed set has to pass, since SetupAsync may draw any of them.
        for (int typeId : task.TypeIds()) {
            // The set id is not part of the stored state, so each picture set needs an empty
            // record of its own.
            std::set<PileState> seen;
            const int dead = DeadEnd(pictures, typeId, 0, 0, {}, seen);
            if (dead >= 0)
                throw Platform::InvalidOperationException(where + "picture set " + std::to_string(typeId) + " can be left without a picture for layer " +
                                                          std::to_string(dead));
        }
    }
}

Platform::Task<> SelectOverlap1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // Buttons are matched one to one with the pictures, so the count must be exact; spare angles
    // are fine, as three are drawn from them.
    if (m_spriteButtons.size() != static_cast<size_t>(kLayers)) throw Platform::InvalidOperationException("overlap pile: three picture buttons are needed");
    if (m_sampleLocalAngles.size() < static_cast<size_t>(kLayers)) throw Platform::InvalidOperationException("overlap pile: fewer than three angles");
    // Copied because it is used again after the sprites have loaded, when the caller's record may
    // be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();

    // This is a copy, so the shuffle leaves the shared sets as they are; it keeps a layer from
    // being tied to one side.
    std::array<PositionType, 3> positions = ElementAtRandom(PositionSets());
    Shuffle(positions);
    const auto& pictures = data.Tables().Get<Pattern>("pictures").All();
    const auto& tasks = TaskTable::Load<WorkSelectOverlap1Master>(
        data, [&](const std::string& path, std::span<const WorkSelectOverlap1Master> rows) { Check(path, rows, pictures); });
    const WorkSelectOverlap1Master& row = TaskTable::TaskRow(tasks.All(), data);
    m_correctSortingOrder = UsedValuesStatic::Get(row.CorrectSortingOrders());
    const char* titleCase = LayerTitle(m_correctSortingOrder);
    // The picture set is drawn inside the lambda, so a repeated draw can move to another set,
    // while the asked layer stays fixed.
    const Pictures pile = AskedInScene::DrawNew([&] { return DrawPile(pictures, ElementAtRandom(row.TypeIds())); },
                                                [&](const Pictures& p) { return Question(m_correctSortingOrder, p); });
    if (pile.size() != static_cast<size_t>(kLayers))
        throw Platform::InvalidOperationException(TaskTable::Path(data) + " task " + std::to_string(row.TaskId()) + ": a pile left a layer empty");

    const Platform::Ref<Platform::Component> alive(this);
    // Sprites are requested from bottom to top, and the loop below reads sprites[i] as the picture
    // of layer i.
    std::vector<const ILoadableSprite*> loadable(pile.begin(), pile.end());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadable, this);
    if (!alive) co_return;

    const std::vector<float> angles = RandomElements(m_sampleLocalAngles, kLayers);
    m_pileRenderers = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_sampleSpriteRendererSource.Get(), kLayers);
    struct Placed {
        std::shared_ptr<Platform::Sprite> sprite;
        int layer;
        PositionType position;
        float angle;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < kLayers; ++i)
        placed.push_back({sprites[static_cast<size_t>(i)], i, positions[static_cast<size_t>(i)], angles[static_cast<size_t>(i)]});
    // Without this shuffle the buttons would stand in layer order and give the answer away. The
    // layer travels inside Placed, so it survives the reordering.
    Shuffle(placed);
    std::vector<SpriteButtonWithCheckmark*> buttons;
    for (size_t j = 0; j < placed.size(); ++j) {
        Platform::SpriteRenderer* renderer = m_pileRenderers[j];
        renderer->SetSprite(placed[j].sprite);
        // The layer, not the loop index, decides what covers what. If placed[0] has layer 2,
        // renderer 0 is drawn on top, and button 0 is the right one when the top is asked.
        renderer->SetSortingOrder(placed[j].layer);
        Platform::Node* node = renderer->GetNode();
        const glm::vec2 at = GetLocalPosition(placed[j].position) * m_sampleLocalPositionDistance;
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
        node->SetLocalEulerAngles({0.0f, 0.0f, placed[j].angle});
        SpriteButtonWithCheckmark* button = m_spriteButtons[j].Get();
        const bool isCorrect = placed[j].layer == m_correctSortingOrder;
        button->Setup(placed[j].sprite, [this, isCorrect, button] { AnswerAsync(isCorrect, button).Forget(); });
        buttons.push_back(button);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons, true);
    data.SetRowTitle(titleCase, {});
}

Platform::Task<> SelectOverlap1Controller::AnswerAsync(bool isCorrect, SpriteButtonWithCheckmark* spriteButton) {
    // Taps stay blocked for as long as this variable lives, that is, until the routine returns.
    auto block = TapBlocker::Block("SelectOverlap1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(spriteButton, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(spriteButton);
    // The renderers are in shuffled order, so the asked picture is found by its sorting order. It
    // grows by 0.125 and shrinks back twice, four passes of 0.25 seconds, and ends at its starting
    // scale.
    for (Platform::SpriteRenderer* renderer : m_pileRenderers)
        if (renderer->sortingOrder() == m_correctSortingOrder)
            Platform::DOScale(renderer->GetNode(), glm::vec3(0.125f), 0.25f)
                .SetRelative(true)
                .SetEase(Platform::Ease::OutCubic)
                .SetLoops(4, Platform::LoopType::Yoyo)
                .SetLink(GetNode());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The screen may have been closed during the delay, and m_scene must not be reached through a
    // destroyed component.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectOverlap1
