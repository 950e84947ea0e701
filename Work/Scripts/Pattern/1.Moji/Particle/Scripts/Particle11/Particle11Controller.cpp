/*
 * Builds one drag-the-card task whose sentence is a single grid of icons under one or more
 * pictures. SetupAsync splits the sentence into grid characters and a blank position, draws a
 * wrong particle at random, waits for the pictures, then creates renderers, icons and cards in
 * that order. The later steps use what the earlier ones put in TaskState, which the card callbacks
 * share with m_state and the accessors.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle11/Particle11Controller.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle1/ParticleCardLanding.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle1/ParticleCardSentence.h"

namespace MyProject::Particle::Particle11 {

PLATFORM_REGISTER_COMPONENT(Particle11Controller, Particle11Controller);

using DakutenHandakutenSelect2::CharacterIcon;

const WorkParticle2PatternMaster* Particle11Controller::PatternMaster() const { return m_state ? m_state->task->patternMaster : nullptr; }

std::vector<DraggableTextCard*> Particle11Controller::Cards() const { return m_state ? m_state->cards : std::vector<DraggableTextCard*>{}; }

// Null before the first setup; after it, the icon at the index that SplitGrid gave for the blank.
CharacterIcon* Particle11Controller::HiddenIcon() const { return m_state ? ParticleCardLanding::IconAt(m_state->characterIcons, m_state->hideIndex) : nullptr; }

Platform::Task<> Particle11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto state = std::make_shared<TaskState>();
    m_state = state;
    state->task = Begin(this, setupData, m_masterTable, m_patternMasterTable);
    const WorkParticle2PatternMaster& pattern = *state->task->patternMaster;

    const ParticleCardSentence::Grid grid =
        ParticleCardSentence::SplitGrid(pattern.Text1(), pattern.Particle(), pattern.Text2(), pattern.ParticleIndex());
    state->hideIndex = grid.hideIndex;
    const std::string correctCharacter = pattern.Particle();
    // The row lists several wrong particles; the right one is left out of the draw, so the two
    // cards differ and the test for correctIndex below is clear.
    const std::string wrongCharacter = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pattern.IncorrectParticles(), correctCharacter);
    std::vector<std::string> characters{correctCharacter, wrongCharacter};
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    const size_t correctIndex = characters[0] == correctCharacter ? 0 : 1;

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadPictures(*state->task);
    // The renderers are kept in the state because both the landing and the wrong-card callback
    // animate them later.
    state->spriteRenderers = SetPictures(m_spriteRendererSource.Get(), sprites, m_spriteLayoutSpacing);

    // One icon for each grid character, in the same order, so that index i means the same place in
    // both lists; the loop over spaces below and hideIndex rely on this. With 12 characters and a
    // columnCount of 4 the icons fill three rows.
    state->characterIcons =
        CloneExtensionMethods::Clone(m_characterIconSource.Get(), static_cast<int>(grid.characters.size()), grid.columnCount, m_iconLayoutSpacing);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->characterIcons, state->hideIndex, grid.characters);
    ParticleCardLanding::OpenOnlyBlank(state->characterIcons, state->hideIndex);
    // A space is a gap between words, not a box to fill.
    for (size_t i = 0; i < grid.characters.size(); ++i)
        if (grid.characters[i] == " ")
            if (Platform::Node* plate = state->characterIcons[i]->GetNode()->Find("Panel")) plate->SetActive(false);

    // The grid is one list, so hideIndex applies to it as it is. The landing is copied into the
    // card callback, which also passes the state on so that the task outlives the answer.
    const ParticleCardLanding::Landing landing{this, state->task->workMixScene, state->task->workVoicePlayer, state->task->patternMaster,
                                               m_tweenSpriteCorrect.Get(), state->spriteRenderers, state->characterIcons, state->hideIndex, true};
    state->cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(characters.size()), m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        state->cards, correctCharacter, characters,
        [landing, state](DraggableTextCard* card) { return ParticleCardLanding::AnswerAsync(landing, card, state); },
        [state] { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(state->spriteRenderers); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(state->cards);

    setupData.SetRowTitle({});
    // The cards have the order of characters, so correctIndex picks the card that belongs in the
    // blank.
    m_dragTutorial->Setup(setupData.TaskId() == 1, state->cards[correctIndex], HiddenIcon());
}

}  // namespace MyProject::Particle::Particle11
