#pragma once

namespace MyProject {

// Signals of a running work, sent on Sorvel::MessageBroker (AfterPlayInAsyncSignal on the awaitable
// broker). They carry nothing: the type is the message.

// A work scene (or a comprehension test) starts: per-scene no-repeat pickers forget their draws.
struct InitializeWorkSceneSignal {};
// A drag begins: every work voice, the speech and the title voice stop.
struct BeginDragSignal {};
// A work voice is about to play: every other work voice, the speech and the title voice stop. Stopping
// in answer to it never sends it again.
struct StopWorkVoiceSignal {};
// The host has played a task in.
struct AfterPlayInSignal {};
// Sent right after AfterPlayInSignal through the awaitable broker; the host waits for every receiver.
struct AfterPlayInAsyncSignal {};
// Kept for the header's voice; nothing sends or receives it.
struct StopWorkHeaderVoiceSignal {};

}  // namespace MyProject
