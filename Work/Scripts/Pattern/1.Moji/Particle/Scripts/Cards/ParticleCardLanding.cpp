/*
 * Controls which sentence icon accepts a card and plays the sequence after the right card lands.
 * OpenOnlyBlank and IconAt work on the icon list by index, and AnswerAsync uses the same index to
 * put the card in the blank's place. AnswerAsync takes its Landing by value, so the pointers and
 * lists stay in the coroutine frame through the effects, the voice and the hops, up to the scene's
 * answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardLanding.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::ParticleCardLanding {

// Every icon is visited, so a blank opened earlier is closed again when the index changes. Icons
// without a DropComponent are skipped, and with -1 no position matches, so all the others are
// closed.
void OpenOnlyBlank(const std::vector<CharacterIcon*>& icons, int hideIndex) {
    for (size_t i = 0; i < icons.size(); ++i)
        if (auto* drop = icons[i]->GetNode()->GetComponent<DropComponent>()) drop->SetCanDrop(static_cast<int>(i) == hideIndex);
}

// The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
CharacterIcon* IconAt(const std::vector<CharacterIcon*>& icons, int index) {
    return index >= 0 && static_cast<size_t>(index) < icons.size() ? icons[static_cast<size_t>(index)] : nullptr;
}

// keepAlive is held by the coroutine frame until the answer has played out.
Platform::Task<> AnswerAsync(Landing landing, DraggableTextCard* card, [[maybe_unused]] std::shared_ptr<const void> keepAlive) {
    // Held in the coroutine frame until the scene's Answer has finished or an early co_return ends
    // the sequence.
    auto block = TapBlocker::Block("ParticleCards.Answer");
    if (landing.stopsTitle) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*landing.workMixScene);
    SeTypeExtensionMethods::Play(true);
    // Stopped first so that the effect starts afresh even if it is still running.
    landing.tweenSpriteCorrect->Stop();
    landing.tweenSpriteCorrect->Play();
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    landing.workVoicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(landing.pictures);

    // Builds the hop order with the card standing in for the blank: icons a, b, c with hideIndex 1
    // give a, card, c. With -1 the card is left out and only the icons hop.
    std::vector<const Platform::Component*> row;
    for (size_t i = 0; i < landing.icons.size(); ++i)
        row.push_back(static_cast<int>(i) == landing.hideIndex ? static_cast<const Platform::Component*>(card) : landing.icons[i]);
    Sorvel::ComponentExtensionMethods::RemoveComponent<Platform::SortingGroup>(card);

    // The screen may go (the child leaves) while the sentence is read.
    const Platform::Ref<Platform::Component> alive(landing.controller);
    co_await WorkMixConst::DelayCorrectSeconds(landing.controller);
    // Needs only what the frame keeps alive: the player through its shared_ptr and the sentence
    // through keepAlive.
    co_await landing.workVoicePlayer->PlayAsync(*landing.sentence);
    if (!alive) co_return;
    // The row holds raw pointers to icons and the card, which is why the screen is checked just
    // before it is handed over.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(row), landing.workVoicePlayer.get());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(landing.pictures);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(landing.controller, WorkMixConst::DELAY_SECONDS);
    co_await landing.workMixScene->Answer();
}

}  // namespace MyProject::ParticleCardLanding
