#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

struct TweenEntry;
class TweenPlugin;

// Owns every tween and sequence of an engine and plays them after Update each frame, on scaled
// time (or unscaled for tweens set so). Tweens live in a pool of slots with generations, so
// handles to dead tweens are detected. Tweens made during an update start at the next one, and
// tweens may be killed from any callback.
class TweenManager final : public EngineSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The manager of the running engine, made on first use.
    static TweenManager& Get();
    // The running engine's manager if it has one.
    static TweenManager* Find();

    void OnPhase(FramePhase phase) override;
    // Awaiters end as canceled and no tween runs again: the world is about to be torn down.
    void OnStopping() override;

    // Slots made ahead of time; more are made when needed.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return m_tweenCapacity; }
    int SequenceCapacity() const { return m_sequenceCapacity; }
    int SlotCount() const { return static_cast<int>(m_slots.size()); }

    // Defaults for new tweens (sequences start Linear).
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    LoopType defaultLoopType = LoopType::Restart;

    // Live tweens and sequences, nested ones included.
    int TotalActiveTweens() const;
    int TotalPlayingTweens() const;

    // Bulk controls over top-level tweens; each returns how many tweens it acted on.
    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const TweenId& id, bool withCallbacks = false);
    int CompleteTarget(const Object* target, bool withCallbacks = false);
    int Pause(const TweenId& id);
    int PauseTarget(const Object* target);
    int PauseAll();
    int Play(const TweenId& id);
    int PlayTarget(const Object* target);
    int PlayAll();
    bool IsTweening(const TweenId& id, bool alsoCheckIfIsPlaying = false) const;
    bool IsTweeningTarget(const Object* target, bool alsoCheckIfIsPlaying = false) const;

    // Internal: used by the handles and the tween factories.
    TweenRef CreateTweener(std::unique_ptr<TweenPlugin> plugin, const glm::vec4& endValue, float duration, Object* target);
    TweenRef CreateSequence();
    // The live entry a handle names on the running engine, or nullptr.
    static TweenEntry* Resolve(const TweenRef& ref, TweenManager** manager = nullptr);
    void PlayEntry(uint32_t index);
    void PauseEntry(uint32_t index);
    void RestartEntry(uint32_t index, bool includeDelay);
    void RewindEntry(uint32_t index, bool includeDelay);
    void GotoEntry(uint32_t index, double to, bool andPlay);
    void CompleteEntry(uint32_t index, bool withCallbacks);
    void KillEntry(uint32_t index, bool complete);
    void FromEntry(uint32_t index, const glm::vec4* value, bool setImmediately, bool isRelative);
    // Adds a child to a sequence at a time (prepend: at 0, pushing the rest later); false when it cannot go there.
    bool AddToSequence(uint32_t sequence, const TweenRef& child, double atPosition, bool prepend = false);
    void AddCallbackToSequence(uint32_t sequence, std::function<void()> callback, double atPosition);
    // Shifts every item of a sequence later (for prepends).
    void ShiftSequence(uint32_t sequence, double by);
    // Runs the callback once when the tween completes or is killed; shutdown=true when the
    // manager goes away first. Returns false (and does not keep it) when the handle is dead or
    // the tween has completed already.
    bool AddWaiter(const TweenRef& ref, std::function<void(bool shutdown)> waiter);

private:
    TweenEntry& Slot(uint32_t index) { return *m_slots[index]; }
    bool Alive(uint32_t index, uint32_t generation) const;
    uint32_t Allocate();
    void Compact();
    void UpdateTop(uint32_t index, float dt, float unscaledDt);
    void Advance(uint32_t index, double step);
    bool Startup(uint32_t index);
    void MoveTo(uint32_t index, double total, bool fireCallbacks);
    void RenderLoop(uint32_t index, int loop, double position, bool fireCallbacks);
    void ProcessSequence(uint32_t index, double from, double to, bool fireCallbacks);
    void GotoChild(uint32_t index, uint32_t generation, double local, bool fireCallbacks);
    void Completion(uint32_t index, bool fireStepComplete);
    void Kill(uint32_t index);
    void FireWaiters(TweenEntry& e, bool shutdown);
    template <class Pred, class Action> int ForEachTop(Pred&& pred, Action&& action);
    // Runs a callback of the entry, keeping it safe from being replaced while it runs.
    void Fire(const std::function<void()>& f);

    struct ShutDownTag {};
    explicit TweenManager(ShutDownTag);

    uint32_t m_serial;
    Engine* m_engine = nullptr;
    std::vector<std::unique_ptr<TweenEntry>> m_slots;
    std::vector<uint32_t> m_active;      // top-level slots in creation order (dead ones until compacted)
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_pendingFree; // killed; freed once no callback can be running
    int m_tweenCapacity = 0;
    int m_sequenceCapacity = 0;
    bool m_shuttingDown = false;
    bool m_needsCompact = false;
};

}  // namespace Platform
