/*
 * Turns one drawn sentence into a playable screen and wires up what happens when a card is
 * dropped. SetupAsync chooses the data family once, and one template then serves both families
 * through overloads such as ParticleIndexOf and WrongParticle. The template draws the task, splits
 * the sentence, waits for the pictures and only then makes icons, cards and callbacks, in that
 * order, because the later steps use the lists the earlier ones fill. Those lists sit in a shared
 * TaskState, which the card callbacks hold and the accessors read through m_state.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/Renderer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardLanding.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardSentence.h"

namespace MyProject::Particle {

PLATFORM_REGISTER_COMPONENT(ParticleCardsController, ParticleCardsController);

using DakutenHandakutenSelect2::CharacterIcon;

namespace {
// Where the particle stands among the sentence's characters, line breaks left out.
int ParticleIndexOf(const WorkParticle1PatternMaster& pattern) { return MasterText::Length(pattern.Text1()); }
// Family 2's row stores the index itself, whereas family 1's particle directly follows Text1, so a
// Text1 of three characters gives index 3.
int ParticleIndexOf(const WorkParticle2PatternMaster& pattern) { return pattern.ParticleIndex(); }

// What the components draw, in the world: the bounds of the active renderers on and under their nodes.
template <class T>
Platform::Bounds DrawnBounds(const std::vector<T*>& components) {
    std::optional<Platform::Bounds> drawn;
    for (T* component : components)
        for (const Platform::Renderer* renderer : component->GetNode()->template GetComponentsInChildren<Platform::Renderer>()) {
            // A disabled renderer shows nothing, so its box must not widen the result.
            if (!renderer->Enabled()) continue;
            const Platform::Bounds b = renderer->bounds();
            // The first box found seeds the union, so no default box is mixed into it.
            if (!drawn) drawn = b;
            drawn->Encapsulate(b.min());
            drawn->Encapsulate(b.max());
        }
    // With no enabled renderer the result is a default Bounds, not an error.
    return drawn.value_or(Platform::Bounds{});
}

// A short first line makes a grid of many rows, taller at the template's spacing than the band between
// the pictures and the cards: the grid's node shrinks (spacing and icons alike, never growing) until the
// grid fits the band within the work area's width, and stands in the band's middle.
void FitGridInBand(Platform::Node* grid, const std::vector<CharacterIcon*>& icons, const std::vector<Platform::SpriteRenderer*>& pictures,
                   const std::vector<DraggableTextCard*>& cards, const Platform::Rect& workArea) {
    // The work area's x and y are its centre; a host without one leaves the pictures and cards as bounds.
    const bool hasArea = workArea.width > 0 && workArea.height > 0;
    // An infinite edge means "no limit known yet"; the min and max below replace it as soon as a
    // picture or card gives a real one.
    constexpr float kOpen = std::numeric_limits<float>::infinity();
    float top = hasArea ? workArea.y + workArea.height / 2 : kOpen;
    float bottom = hasArea ? workArea.y - workArea.height / 2 : -kOpen;
    // Example: an area centred on y 0 and 10 high gives edges 5 and -5; pictures reaching down to
    // 2 and cards reaching up to -3 narrow the band to 2 and -3.
    if (!pictures.empty()) top = std::min(top, DrawnBounds(pictures).min().y);
    if (!cards.empty()) bottom = std::max(bottom, DrawnBounds(cards).max().y);
    // An edge still infinite, or a band of no height, leaves the grid as the template has it; past
    // this point the band's height is above zero.
    if (!std::isfinite(top) || !std::isfinite(bottom) || top <= bottom) return;
    const Platform::Bounds drawn = DrawnBounds(icons);
    const glm::vec3 size = drawn.size();
    float scale = 1.0f;
    if (hasArea && size.x > workArea.width) scale = workArea.width / size.x;
    // The smaller of the two ratios wins, so both limits hold. A grid 8 high in a band of 5 gets
    // 0.625, and one that already fits keeps 1. The divisor is above zero because it exceeds a
    // positive height.
    if (size.y > top - bottom) scale = std::min(scale, (top - bottom) / size.y);
    const glm::vec3 at = grid->Position();
    const glm::vec3 own = grid->LocalScale();
    // The factor multiplies the node's own scale, which need not be 1; depth is left alone.
    grid->SetLocalScale({own.x * scale, own.y * scale, own.z});
    // What the grid draws moves with the scale about the node's own place.
    const glm::vec3 offset = (drawn.center - at) * scale;
    // The drawn centre may lie away from the node, so the node is placed that much off the target.
    // With the centre 2 to the right and a scale of 0.5 the offset is 1, and the node goes 1 left
    // of the middle. Without a work area the drawn centre keeps its x.
    grid->SetPosition({(hasArea ? workArea.x : drawn.center.x) - offset.x, (top + bottom) / 2 - offset.y, at.z});
}
}  // namespace

// Returns a reference, so the answer before any setup is a static empty string that outlives the
// call.
const std::string& ParticleCardsController::AskedParticle() const {
    static const std::string none;
    return m_state ? m_state->particle : none;
}

std::vector<DraggableTextCard*> ParticleCardsController::Cards() const { return m_state ? m_state->cards : std::vector<DraggableTextCard*>{}; }

// hideIndex counts within blankRow, so the two must be used together; before the first setup there
// is no icon and the result is null.
CharacterIcon* ParticleCardsController::HiddenIcon() const { return m_state ? ParticleCardLanding::IconAt(m_state->blankRow, m_state->hideIndex) : nullptr; }

// Any family number other than 1 takes the family 2 path.
Platform::Task<> ParticleCardsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    if (Family(setupData) == 1) return SetupFamilyAsync<WorkParticle1PatternMaster>(setupData);
    return SetupFamilyAsync<WorkParticle2PatternMaster>(setupData);
}

// Takes setupData by value: the coroutine is suspended while pictures load, and its own copy stays
// valid whatever the caller does with the original.
template <class Pattern>
Platform::Task<> ParticleCardsController::SetupFamilyAsync(WorkMixPatternSetupData setupData) {
    auto state = std::make_shared<TaskState>();
    // Published before the load, so Cards() is empty until the pictures have arrived. A later
    // setup replaces the pointer, while callbacks of the earlier task keep their own state.
    m_state = state;
    const std::shared_ptr<ParticleTask<Pattern>> task = Begin<Pattern>(this, setupData, m_tables);
    // Stored as a pointer to const void so that TaskState needs no template parameter; the
    // shared_ptr still destroys the task as its real type.
    state->task = task;
    const Pattern& pattern = *task->patternMaster;
    state->particle = pattern.Particle();
    const bool twoRows = setupData.Row().Is("sentence", "two_rows");

    ParticleCardSentence::TwoRows rows;
    ParticleCardSentence::Grid grid;
    if (twoRows) {
        rows = ParticleCardSentence::SplitTwoRows(pattern.Text1(), pattern.Particle(), pattern.Text2());
        // Counted within the upper row alone, not over the whole sentence.
        state->hideIndex = rows.hideIndex;
    } else {
        grid = ParticleCardSentence::SplitGrid(pattern.Text1(), pattern.Particle(), pattern.Text2(), ParticleIndexOf(pattern));
        state->hideIndex = grid.hideIndex;
    }
    const std::string correctCharacter = pattern.Particle();
    std::vector<std::string> characters{correctCharacter, WrongParticle(pattern)};
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    // Looked up after the shuffle, because the tutorial below needs the right card's place:
    // {wrong, right} gives 1.
    const size_t correctIndex = characters[0] == correctCharacter ? 0 : 1;

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAllPictures(*task);
    state->spriteRenderers = ShowPictures({m_spriteRenderer.Get(), m_spriteRendererSource.Get(), m_spriteLayoutSpacing}, sprites, setupData);
    // Capturing the task keeps the voice player alive for taps that come long after setup has
    // returned. A screen without the button skips this.
    if (m_spriteButton) m_spriteButton->SetOnClick([task] { task->workVoicePlayer->Play(*task->patternMaster); });

    if (twoRows) {
        state->blankRow = CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.upper, m_topCharacterIconParent.Get(), m_iconLayoutSpacing);
        std::vector<CharacterIcon*> lower =
            CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.lower, m_bottomCharacterIconParent.Get(), m_iconLayoutSpacing);
        DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->blankRow, state->hideIndex, rows.upper);
        DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(lower, false, rows.lower);
        ParticleCardLanding::OpenOnlyBlank(state->blankRow, state->hideIndex);
        // The lower row has no blank, and -1 is no icon's index.
        ParticleCardLanding::OpenOnlyBlank(lower, -1);
        // The upper row goes first, so hideIndex points to the same icon in icons as in blankRow:
        // with five upper icons and the blank at 4, both lists have it at 4. The landing below
        // relies on this, as it pairs icons with hideIndex.
        state->icons = state->blankRow;
        state->icons.insert(state->icons.end(), lower.begin(), lower.end());
    } else {
        state->blankRow =
            CloneExtensionMethods::Clone(m_characterIconSource.Get(), static_cast<int>(grid.characters.size()), grid.columnCount, m_iconGridSpacing);
        DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->blankRow, state->hideIndex, grid.characters);
        ParticleCardLanding::OpenOnlyBlank(state->blankRow, state->hideIndex);
        // A space is a gap between words, not a box to fill.
        for (size_t i = 0; i < grid.characters.size(); ++i)
            if (grid.characters[i] == " ")
                if (Platform::Node* plate = state->blankRow[i]->GetNode()->Find("Panel")) plate->SetActive(false);
        state->icons = state->blankRow;
    }

    // Needs the pictures and icons already in the state. The cards do not exist yet; the answer
    // callback gets them through state.
    const ParticleCardLanding::Landing landing{this, task->workMixScene, task->workVoicePlayer, task->patternMaster, m_tweenSpriteCorrect.Get(),
                                               state->spriteRenderers, state->icons, state->hideIndex, setupData.Row().Bool("stops_title")};
    state->cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(characters.size()), m_cardLayoutSpacing);
    // Before the cards pop in from nothing.
    if (!twoRows)
        FitGridInBand(m_characterIconSource->GetNode()->Parent(), state->icons, state->spriteRenderers, state->cards,
                      task->workMixScene->WorkArea().Rect());
    // Both callbacks own the state through shared_ptr, so its lists and the task outlast a
    // replaced m_state.
    DraggableTextCardExtensionMethods::Setup(
        state->cards, correctCharacter, characters,
        [landing, state](DraggableTextCard* card) { return ParticleCardLanding::AnswerAsync(landing, card, state); },
        [state] { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(state->spriteRenderers); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(state->cards);

    setupData.SetRowTitle({});
    // Only task 1 asks for the tutorial. The cards were set up from the shuffled characters, so
    // correctIndex fits both lists.
    m_dragTutorial->Setup(setupData.TaskId() == 1, state->cards[correctIndex], HiddenIcon());
}

}  // namespace MyProject::Particle
