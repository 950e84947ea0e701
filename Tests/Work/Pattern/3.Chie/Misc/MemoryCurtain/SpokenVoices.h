#pragma once
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

// The app's voice player on a test's engine: a voice then takes frames to load and start, as on a
// device, where without one it "starts" at once.
namespace MyProject::MemoryCurtainTest {

inline void InstallVoicePlayer() {
    Platform::Node* root = Platform::Node::Create("AudioPlayers");
    VoicePlayer::SetInstance(root, GlobalInstanceTemplate::InstantiateAudioPlayers(root).voice);
}

// Frames until taps are free again: a voice synthesised on a worker takes its time in frames that
// step in microseconds, so the wait is for the condition, not a count that once was long enough.
inline bool UntilFree(Platform::Engine& engine) { return engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 10'000'000); }

// taps of the memory button in one frame with the app's voice player, until the curtain has risen
// and a while after: how often the scene's voice was stopped meanwhile (every voice started stops it).
template <class Board>
int StopsAfterMemoryTaps(Board& board, ButtonEvent& memoryButton, int taps) {
    InstallVoicePlayer();
    const int stops = board.host->stops;
    for (int i = 0; i < taps; ++i) memoryButton.Click();
    if (!UntilFree(board.engine)) return -1;
    board.engine.Step(180);
    return board.host->stops - stops;
}

}  // namespace MyProject::MemoryCurtainTest
