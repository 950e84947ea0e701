#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

class IHasVoiceFileName;
class IWorkVoicePlayer;

// The works' one-shot hop is the base's hop component (0.25 up in 0.2 s, out-cubic, and back): one
// piece of code for canvas and scene pictures. Templates name it UITweenJumpOneShot.
using TweenJumpOneShot = UITweenJumpOneShot;

// Its hop is the first active hop on the target's node or below; a target without one fails.
namespace TweenJumpOneShotExtensionMethods {
using Platform::Component;
Platform::Tween PlayJumpOneShotTween(const Component* target);
inline void PlayJumpOneShot(const Component* target) { PlayJumpOneShotTween(target); }
// The hop, then the short correct wait (none under the automatic-play test).
Platform::Task<> PlayJumpOneShotAsync(const Component* target);
// The hop while the voice plays on the global voice player; ends 0.125 s after the voice.
Platform::Task<> PlayJumpOneShotAsync(const Component* target, std::string voiceFileName);
Platform::Task<> PlayJumpOneShotAsync(const Component* target, int number);
// The hop while the work voice player plays the voice; ends 0.125 s after the player's voice ends.
Platform::Task<> PlayJumpOneShotAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName);
// One hop after another, spread evenly over the duration; ends when the last has started.
Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, float duration, bool isIgnoreTimeScale = false);
// Spread over the length of what the player plays now.
Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, bool isIgnoreTimeScale = false);
// Starts the voice (or the list, one after another) and spreads the hops over its length.
Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                                      bool isIgnoreTimeScale = false);
Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer,
                                      std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale = false);
Platform::Task<> PlayJumpOneShotAsync(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& row,
                                      bool isIgnoreTimeScale = false);
void PlayJumpOneShot(std::vector<const Component*> targets, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& row,
                     bool isIgnoreTimeScale = false);
// Every active hop on the target's node and below, depth first, over the player's length.
Platform::Task<> PlayJumpOneShotSequenceAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer);
void StopJumpOneShot(const Component* target);
template <class T>
void StopJumpOneShot(const std::vector<T*>& targets) {
    for (T* t : targets) StopJumpOneShot(static_cast<const Component*>(t));
}
}  // namespace TweenJumpOneShotExtensionMethods

}  // namespace MyProject
