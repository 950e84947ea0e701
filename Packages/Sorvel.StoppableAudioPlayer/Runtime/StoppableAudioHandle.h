#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {

// A started voice or sound: its length, an awaitable end, and Dispose to cut it short.
// The empty handle (nothing played) has length 0 and an end that has already come.
class StoppableAudioHandle final : public IDisposable {
public:
    // The empty handle.
    StoppableAudioHandle();
    // `end` is watched here, so any number of callers may await Task().
    StoppableAudioHandle(float length, Platform::Task<void> end, std::function<void()> onStop);
    ~StoppableAudioHandle() override;

    static std::shared_ptr<StoppableAudioHandle> Empty();

    float Length() const { return m_length; }
    // A new awaitable over the one end each time; cancelled when the player goes first.
    Platform::Task<void> Task() const;
    bool IsEnded() const;
    bool IsDisposed() const { return m_isDisposed; }

    // Stops the sound once; later calls do nothing. The end follows at the player's next check.
    void Dispose() override;

private:
    struct State;
    float m_length = 0;
    std::shared_ptr<State> m_state;
    std::function<void()> m_onStop;
    bool m_isDisposed = false;
};

}  // namespace Sorvel
