/*
 * Closes a word's screen after a right answer: one routine reads the word, runs the hops and
 * answers the task, and two helpers show a card as placed and line up the word's characters.
 * Nothing is stored between calls. The routine takes its core, scene, player and word as bare
 * pointers and a reference, so the caller must keep them alive until it ends.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer {

Platform::Task<> ReadWordAndAnswerAsync(Platform::Component* core, IWorkMixScene* scene, WorkVoicePlayer* player, const IHasVoiceFileName& word,
                                        const Platform::Component* picture, std::function<Platform::Task<>()> hop, bool waitsFirst) {
    if (waitsFirst) co_await WorkMixConst::DelayCorrectSeconds(core);
    // Must come before the hop: the hop KanjiWordPick passes asks the player for its length, which
    // is known only once the voice has begun.
    co_await player->PlayAsync(word);
    // Awaited to its end, so the picture hops after the characters and not with them. An empty
    // function would throw here.
    co_await hop();
    if (picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(core);
    co_await scene->Answer();
}

void ShowPlacedCard(DraggableCardBase* card, WorkVoicePlayer* player, const Platform::Component* picture) {
    SeTypeExtensionMethods::Play(true);
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    player->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
}

std::vector<const Platform::Component*> LeftToRight(const std::vector<Platform::TextMesh*>& texts, std::vector<const Platform::Component*> placed) {
    std::vector<const Platform::Component*> characters;
    // A text whose own node is switched off is left out; a placed card is taken as it is.
    for (Platform::TextMesh* text : texts)
        if (text->GetNode()->ActiveSelf()) characters.push_back(text);
    characters.insert(characters.end(), placed.begin(), placed.end());
    // Position decides, not the order of the arguments: texts at x -2 and 2 with a card at 0 give
    // text, card, text. At equal x the sort is stable, so texts stay ahead of cards.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const Platform::Component* a, const Platform::Component* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
    return characters;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer
