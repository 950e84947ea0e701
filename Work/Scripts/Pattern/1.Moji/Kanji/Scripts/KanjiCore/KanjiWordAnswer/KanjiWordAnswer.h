#pragma once
#include <functional>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class DraggableCardBase;
class IWorkMixScene;
class IHasVoiceFileName;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer {

// How a word's screen closes a right answer: after the correct delay (at once when !waitsFirst) the
// word is read (a word row, or another row of the word's voice) while `hop`
// makes its characters hop (started once the voice has begun, its length known), then the picture
// hops (none on a screen without one) and after the delay again the task is answered. `core` owns the waits.
Platform::Task<> ReadWordAndAnswerAsync(Platform::Component* core, IWorkMixScene* scene, WorkVoicePlayer* player, const IHasVoiceFileName& word,
                                        const Platform::Component* picture, std::function<Platform::Task<>()> hop, bool waitsFirst = true);

// A right card in its gap, as the word-filling screens show it: the right sound, the card no longer
// drags, hops, its first fade-out one-shot fades and it turns red; the word's voice stops and the
// picture hops.
void ShowPlacedCard(DraggableCardBase* card, WorkVoicePlayer* player, const Platform::Component* picture);
// The word's characters as they stand, for its closing hops: the texts still shown and the placed
// cards, left to right by world x.
std::vector<const Platform::Component*> LeftToRight(const std::vector<Platform::TextMesh*>& texts, std::vector<const Platform::Component*> placed);

}  // namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer
