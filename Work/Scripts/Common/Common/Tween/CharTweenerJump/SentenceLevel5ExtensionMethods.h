#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IHasVoiceFileName;
class IWorkVoicePlayer;

// A sentence shown as several text pieces, read aloud while the pieces hop one after another. Each
// piece hops for its share of the voice's length by its character count (markup included), so the
// hops end with the voice. Each text needs a CharTweenerJump on its node or an active node below.
// Ends when both the voice and the last piece's wait have ended; cancelled when a waiting piece's
// node goes. Pieces with no character at all make no hops: the voice alone is awaited.
namespace SentenceLevel5ExtensionMethods {

Platform::Task<> PlayCharTweenerJumpAsync(std::vector<const Platform::Component*> texts, IWorkVoicePlayer* workVoicePlayer,
                                          std::string voiceFileName);
Platform::Task<> PlayCharTweenerJumpAsync(std::vector<const Platform::Component*> texts, IWorkVoicePlayer* workVoicePlayer,
                                          const IHasVoiceFileName& item);

// Any list of text components (Text, TextMesh).
template <class T, class Voice>
    requires(std::is_base_of_v<Platform::Component, T> && !std::is_same_v<T, const Platform::Component>)
Platform::Task<> PlayCharTweenerJumpAsync(const std::vector<T*>& texts, IWorkVoicePlayer* workVoicePlayer, const Voice& voice) {
    return PlayCharTweenerJumpAsync(std::vector<const Platform::Component*>(texts.begin(), texts.end()), workVoicePlayer, voice);
}

// A reading left to go on by itself (the screen answers on without it) holds `owner`, whatever owns the
// voice player it plays through, until it ends: the task may end, and the screen go, while the voice is
// still loading.
template <class Owner>
Platform::Task<> HoldWhile([[maybe_unused]] std::shared_ptr<Owner> owner, Platform::Task<> reading) {
    co_await std::move(reading);
}
template <class Owner>
void ForgetHolding(std::shared_ptr<Owner> owner, Platform::Task<> reading) {
    HoldWhile(std::move(owner), std::move(reading)).Forget();
}

}  // namespace SentenceLevel5ExtensionMethods

}  // namespace MyProject
