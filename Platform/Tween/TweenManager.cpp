/*
 * Runs pooled tween records from creation to recycling and moves them once per frame, after the
 * update phase. A step passes through the delay, the first start and the loop arithmetic, then
 * either writes a property through the plugin or moves a sequence's cursor, which drives the
 * children through the same loop arithmetic. User callbacks run in the middle of this work and may
 * kill the tween being processed, so the code checks slot and generation again after firing them.
 * Killing marks a slot dead and changes its generation at once, but the record is cleared and
 * reused only when the active list is compacted, at either end of the frame pass.
 */
#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/Tween/TweenEntry.h"

namespace Platform {

namespace {
// Fixed steps of 1/60 s in float add up to a hair above or below whole seconds; anything within
// this counts as reached.
constexpr double kEps = 1e-6;
// More loop ends than this in one step are skipped rather than replayed one by one.
constexpr int kMaxLoopCrossings = 64;

// Starts at 1 because 0 belongs to the closed manager and to default handles. The serial makes a
// handle from an earlier manager fail even when its slot and generation happen to match.
std::atomic<uint32_t> g_nextSerial{1};
// Live managers and their engines. Looked up here rather than through the engine, which may be
// tearing its systems down while awaiting code resumes.
std::vector<TweenManager*> g_live;

// Rect tweens target the rect component; a node stands for its rect as well.
struct TargetMatch {
    const Object* target;
    const Object* rect;
    // For a node with a rect, both addresses are kept, so a query by node also finds tweens whose
    // target is the rect. A query by the rect itself does not find tweens on the node.
    explicit TargetMatch(const Object* t) : target(t), rect(nullptr) {
        if (auto* n = dynamic_cast<const Node*>(t)) rect = n->Rect();
    }
    // Compares addresses without dereferencing the entry's target. A null query matches nothing,
    // and neither does an entry without a target.
    bool operator()(const TweenEntry& e) const {
        const Object* t = e.target.Raw();
        return target && t && (t == target || (rect && t == rect));
    }
};
}  // namespace

// With start 2, change 3, eased 0.5 and two loops done, the value is 2 + 1.5 + 6 = 9.5. RenderLoop
// passes a nonzero loop count for Incremental tweens alone.
void TweenPlugin::Apply(const TweenEntry& e, float eased, int loops) {
    glm::vec4 v = e.start + e.change * eased;
    if (loops != 0) v += e.change * static_cast<float>(loops);
    Set(v);
}

// A custom function wins over a curve, and a curve over the named ease. Progress is scaled to the
// curve's length: 0.5 on a curve ending at 2 samples it at 1.
float TweenEntry::EvaluateEase(float t) const {
    if (easeFunction) return easeFunction(t);
    if (curve) return curve->Evaluate(t * curve->EndTime());
    return EaseEvaluate(ease, t, overshootOrAmplitude, period);
}

// Remembers the engine that is current during construction, since Find matches on that pointer.
TweenManager::TweenManager() : m_serial(g_nextSerial.fetch_add(1)), m_engine(Engine::CurrentOrNull()) {
    g_live.push_back(this);
}

// Not added to g_live, so Find cannot return it, and creation through it yields empty handles.
TweenManager::TweenManager(ShutDownTag) : m_serial(0), m_shuttingDown(true) {}

// Leaves g_live before the waiters run, so code they resume can no longer reach this manager
// through Find.
TweenManager::~TweenManager() {
    std::erase(g_live, this);
    OnStopping();
}

// Slots are marked dead as they are visited, so the second pass from the destructor does not fire
// the same waiters again. The flag goes up first: tweens requested by a waiter are refused and add
// no slots during the loop.
void TweenManager::OnStopping() {
    // Awaiters end as canceled; user callbacks do not run while the world is torn down.
    m_shuttingDown = true;
    for (auto& slot : m_slots) {
        if (!slot->alive) continue;
        slot->alive = false;
        FireWaiters(*slot, true);
    }
}

TweenManager& TweenManager::Get() {
    // A registered manager is returned even when the engine has stopped playing; its own shutdown
    // flag then decides whether creation works.
    if (TweenManager* m = Find()) return *m;
    Engine& engine = Engine::Current();
    if (!engine.IsPlaying()) {
        // The engine is shutting down: tweens asked for now are born dead.
        static TweenManager closed{ShutDownTag{}};
        return closed;
    }
    return engine.GetSystem<TweenManager>();
}

TweenManager* TweenManager::Find() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (TweenManager* m : g_live)
        if (m->m_engine == engine) return m;
    return nullptr;
}

// The generation test turns away default handles before any lookup, and the bounds test must come
// before Slot. The pointer stays put when the pool grows because each record is allocated
// separately, but after a kill the record is reset by Compact. The manager output is written on
// success only.
TweenEntry* TweenManager::Resolve(const TweenRef& ref, TweenManager** manager) {
    if (ref.generation == 0) return nullptr;
    TweenManager* m = Find();
    if (!m || m->m_shuttingDown || m->m_serial != ref.manager || ref.index >= m->m_slots.size()) return nullptr;
    TweenEntry& e = m->Slot(ref.index);
    if (!e.alive || e.generation != ref.generation) return nullptr;
    if (manager) *manager = m;
    return &e;
}

// Has no bounds check, unlike Resolve: the index must already come from this manager. Callers save
// the generation before firing callbacks and compare it here afterwards.
bool TweenManager::Alive(uint32_t index, uint32_t generation) const {
    const TweenEntry& e = *m_slots[index];
    return e.alive && e.generation == generation;
}

// Both counts feed one shared pool, so 200 and 50 give 250 slots usable for either kind. The pool
// grows but does not shrink.
void TweenManager::SetCapacity(int tweens, int sequences) {
    m_tweenCapacity = std::max(0, tweens);
    m_sequenceCapacity = std::max(0, sequences);
    size_t want = static_cast<size_t>(m_tweenCapacity + m_sequenceCapacity);
    m_active.reserve(want);
    m_pendingFree.reserve(want);
    m_free.reserve(want);
    while (m_slots.size() < want) {
        m_free.push_back(static_cast<uint32_t>(m_slots.size()));
        m_slots.push_back(std::make_unique<TweenEntry>());
    }
    // Lowest slots first, so creation order walks the pool forwards.
    std::sort(m_free.begin(), m_free.end(), std::greater<>());
}

// A reused slot was reset to defaults by Compact, apart from its generation, so creators set just
// the fields that differ. Compact also drops an index from m_active before freeing it, which keeps
// it from being listed twice here.
uint32_t TweenManager::Allocate() {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.push_back(std::make_unique<TweenEntry>());
    }
    TweenEntry& e = Slot(index);
    e.alive = true;
    e.madeInFrame = Time::frameCount();
    m_active.push_back(index);
    return index;
}

TweenRef TweenManager::CreateTweener(std::unique_ptr<TweenPlugin> plugin, const glm::vec4& endValue, float duration, Object* target) {
    if (m_shuttingDown) return {};
    uint32_t index = Allocate();
    TweenEntry& e = Slot(index);
    e.kind = TweenKind::Tweener;
    e.plugin = std::move(plugin);
    e.end = endValue;
    // Negative durations become 0. Such a tween counts as finite whatever its loop count and
    // reaches its end on its first move.
    e.duration = std::max(0.0f, duration);
    e.ease = defaultEase == Ease::Unset ? Ease::OutQuad : defaultEase;
    e.autoKill = defaultAutoKill;
    e.loopType = defaultLoopType;
    e.target.Reset(target);
    return {index, e.generation, m_serial};
}

// Starts with zero duration; the length grows as items are added.
TweenRef TweenManager::CreateSequence() {
    if (m_shuttingDown) return {};
    uint32_t index = Allocate();
    TweenEntry& e = Slot(index);
    e.kind = TweenKind::Sequence;
    // Linear keeps the timeline in plain time and lets RenderLoop stay in double precision.
    e.ease = Ease::Linear;
    e.autoKill = defaultAutoKill;
    e.loopType = defaultLoopType;
    return {index, e.generation, m_serial};
}

// Scans the whole pool because children of sequences are removed from m_active, yet they count
// here.
int TweenManager::TotalActiveTweens() const {
    int n = 0;
    for (auto& s : m_slots) n += s->alive ? 1 : 0;
    return n;
}

// Counts a playing sequence as one; its children are left out.
int TweenManager::TotalPlayingTweens() const {
    int n = 0;
    for (uint32_t i : m_active) {
        const TweenEntry& e = *m_slots[i];
        n += (e.alive && e.parent == kNoTween && e.playing && !e.complete) ? 1 : 0;
    }
    return n;
}

// Frame update ------------------------------------------------------------------------------------

void TweenManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    Compact();
    float dt = Time::deltaTime();
    float udt = Time::unscaledDeltaTime();
    // Tweens made from here on (by callbacks) wait for the next update; so do those made earlier in
    // this frame, whose delta was spent before they existed: a long frame would cut them short.
    const int frame = Time::frameCount();
    // Callbacks may append to m_active and move its storage, so the loop uses indices and a count
    // fixed beforehand. Compacting happens before and after the loop, not inside it, so the
    // positions hold.
    size_t count = m_active.size();
    for (size_t i = 0; i < count; ++i)
        if (Slot(m_active[i]).madeInFrame != frame) UpdateTop(m_active[i], dt, udt);
    Compact();
}

// Removes dead tweens and those adopted by a sequence from the top-level list, then recycles dead
// slots. The flag is cleared first so that a kill caused by the clearing below requests another
// pass.
void TweenManager::Compact() {
    if (!m_needsCompact) return;
    m_needsCompact = false;
    std::erase_if(m_active, [&](uint32_t i) {
        const TweenEntry& e = *m_slots[i];
        return !e.alive || e.parent != kNoTween;
    });
    // Clearing a slot destroys captured state; whatever that runs must not see a half-freed list.
    auto freeing = std::move(m_pendingFree);
    m_pendingFree.clear();
    for (uint32_t i : freeing) {
        TweenEntry& e = Slot(i);
        uint32_t generation = e.generation;
        e = TweenEntry();
        // Keeps the number that Kill advanced. Falling back to the default of 1 could make an old
        // handle match the slot's next tween.
        e.generation = generation;
        // Offered for reuse only after the reset, so a tween created by a destructor above cannot
        // land in a slot still being cleared.
        m_free.push_back(i);
    }
}

// Handles the target and link rules before any time is spent, so a tween whose target is gone is
// killed rather than stepped.
void TweenManager::UpdateTop(uint32_t index, float dt, float unscaledDt) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween) return;
    if (e.target.IsDestroyed() || e.link.IsDestroyed()) {
        Kill(index);
        return;
    }
    if (Node* n = e.link.Get()) {
        bool active = n->ActiveInHierarchy();
        switch (e.linkBehaviour) {
            case LinkBehaviour::KillOnDestroy: break;
            case LinkBehaviour::KillOnDisable:
                if (!active) {
                    Kill(index);
                    return;
                }
                break;
            case LinkBehaviour::PauseOnDisable:
                // Nothing here resumes the tween when the node becomes active again; it needs an
                // explicit play.
                if (!active && e.playing) PauseEntry(index);
                break;
            case LinkBehaviour::PauseOnDisablePlayOnEnable:
                if (!active && e.playing && !e.complete) {
                    PauseEntry(index);
                    // OnPause may have killed the tween, hence the check. The flag marks pauses
                    // caused by the link, so a tween the user paused beforehand is not started
                    // when the node is enabled.
                    if (e.alive) e.pausedByLink = true;
                } else if (active && e.pausedByLink) {
                    e.pausedByLink = false;
                    PlayEntry(index);
                }
                break;
        }
        if (!e.alive) return;
    }
    if (!e.playing || e.complete) return;
    // With a frame delta of 0.02 and a time scale of 0.5, the tween moves 0.01 seconds. The scale
    // applies to the delay as well.
    double step = static_cast<double>(e.ignoreTimeScale ? unscaledDt : dt) * e.timeScale;
    Advance(index, step);
}

// Time left over from the delay goes into the tween. With a delay of 0.5, 0.48 already waited and
// a step of 0.05, the tween begins 0.03 seconds in.
void TweenManager::Advance(uint32_t index, double step) {
    TweenEntry& e = Slot(index);
    uint32_t generation = e.generation;
    if (!e.delayComplete) {
        e.elapsedDelay += step;
        if (e.elapsedDelay + kEps < e.delay) return;
        step = std::max(0.0, e.elapsedDelay - e.delay);
        e.elapsedDelay = e.delay;
        e.delayComplete = true;
    }
    if (!e.started && !Startup(index)) return;
    if (!Alive(index, generation)) return;
    MoveTo(index, e.totalElapsed + step, true);
}

// Runs once per tween, on its first move, and returns false if a callback killed it. Because
// started stays set across rewinds, a replay uses the values captured here.
bool TweenManager::Startup(uint32_t index) {
    TweenEntry& e = Slot(index);
    uint32_t generation = e.generation;
    e.started = true;
    if (e.kind == TweenKind::Tweener && e.plugin) {
        // Skipped when From has already fixed both ends. Otherwise a relative end is resolved now:
        // a current value of 3 and an end of 2 give 5.
        if (!e.valuesReady) {
            glm::vec4 current = e.plugin->Get();
            e.start = current;
            if (e.relative) e.end = current + e.end;
            e.valuesReady = true;
        }
        // Must come before the plugin's Startup, which may adjust the start, end and change.
        e.change = e.end - e.start;
        e.plugin->Startup(e);
    }
    Fire(e.onStart);
    if (!Alive(index, generation)) return false;
    // PlayEntry stays silent for tweens that have not started, so their first OnPlay comes from
    // here. Nested tweens get none.
    if (e.playing && e.parent == kNoTween) Fire(e.onPlay);
    return Alive(index, generation);
}

// Places the tween at an absolute time, delay excluded. With duration 2, 3 loops and a total of
// 4.5, the result is loop 2 at position 0.5. Callbacks may kill the tween, so callers that go on
// using it must check it again.
void TweenManager::MoveTo(uint32_t index, double total, bool fireCallbacks) {
    TweenEntry& e = Slot(index);
    uint32_t generation = e.generation;
    const double duration = e.duration;
    const double full = e.FullDuration();
    total = std::max(0.0, total);
    bool reachEnd = e.Finite() && total + kEps >= full;
    int loop;
    double position;
    if (reachEnd) {
        total = full;
        // The end belongs to the last loop: a total of 6 in that example is loop 2 at position 2,
        // not loop 3 at 0.
        loop = (e.loops < 1 ? 1 : e.loops) - 1;
        position = duration;
    } else {
        // Duration is above zero here, since a zero duration always takes the branch above. The
        // cap keeps the cast within int. A total a hair under a loop boundary counts as the next
        // loop, which could give a slightly negative position, so that is clamped to 0.
        loop = static_cast<int>(std::min(std::floor((total + kEps) / duration), 1e9));
        position = std::max(0.0, total - loop * duration);
    }
    bool forward = total >= e.totalElapsed;
    if (forward && loop > e.loopIndex) {
        // Going from loop 0 to loop 100 replays the ends of loops 36 to 99, the last 64.
        int first = std::max(e.loopIndex, loop - kMaxLoopCrossings);
        for (int l = first; l < loop; ++l) {
            // Sequences play out the end of each loop; a tweener only needs its final value.
            if (e.kind == TweenKind::Sequence) {
                RenderLoop(index, l, duration, fireCallbacks);
                if (!Alive(index, generation)) return;
            }
            // Covers loop ends passed on the way; the last loop's OnStepComplete comes from
            // Completion.
            if (fireCallbacks) {
                Fire(e.onStepComplete);
                if (!Alive(index, generation)) return;
            }
            // A Yoyo loop begins where the previous one ended, so its cursor stays. Other loop
            // types rewind the children silently.
            if (e.kind == TweenKind::Sequence && e.loopType != LoopType::Yoyo) {
                // Restart: children back to their start, inner callbacks at 0 fire again.
                ProcessSequence(index, e.cursor, 0, false);
                if (!Alive(index, generation)) return;
                e.cursor = -1;
            }
        }
    }
    // Stored before rendering, so callbacks that query the tween see the new time.
    e.loopIndex = loop;
    e.position = position;
    e.totalElapsed = total;
    // Moving back off the end lets the tween complete again, as a child does on each pass of a
    // looping sequence.
    if (!reachEnd && e.complete) e.complete = false;
    RenderLoop(index, loop, position, fireCallbacks);
    if (!Alive(index, generation)) return;
    if (fireCallbacks) {
        Fire(e.onUpdate);
        if (!Alive(index, generation)) return;
    }
    // The complete check stops a nested tween that is already at its end from completing again
    // when it is placed there once more.
    if (reachEnd && !e.complete) Completion(index, fireCallbacks);
}

// Turns a loop and position into a value. Odd Yoyo loops run backwards: position 0.5 of 2 in loop
// 1 gives progress 0.75. A zero duration counts as full progress.
void TweenManager::RenderLoop(uint32_t index, int loop, double position, bool fireCallbacks) {
    TweenEntry& e = Slot(index);
    const double duration = e.duration;
    double t = duration > 0 ? std::clamp(position / duration, 0.0, 1.0) : 1.0;
    if (e.loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0 - t;
    if (e.kind == TweenKind::Tweener) {
        if (!e.plugin || !e.valuesReady) return;
        float eased = e.EvaluateEase(static_cast<float>(t));
        e.plugin->Apply(e, eased, e.loopType == LoopType::Incremental ? loop : 0);
        return;
    }
    // Named, curve and custom eases pass through float, so a plain linear timeline skips them to
    // keep callback times exact.
    bool linear = e.ease == Ease::Linear && !e.curve && !e.easeFunction;
    double at = linear ? duration * t : duration * e.EvaluateEase(static_cast<float>(t));
    // An ease may overshoot, so the cursor is held inside the timeline: 1.1 of a 2 second sequence
    // becomes 2, not 2.2.
    ProcessSequence(index, e.cursor, std::clamp(at, 0.0, duration), fireCallbacks);
}

void TweenManager::ProcessSequence(uint32_t index, double from, double to, bool fireCallbacks) {
    TweenEntry& e = Slot(index);
    uint32_t generation = e.generation;
    if (to == from) return;
    e.cursor = to;
    if (to > from) {
        // Items are indexed afresh each time because a callback may add some and move the storage;
        // the reference is not read again after a call out.
        for (size_t i = 0; i < e.items.size(); ++i) {
            const SequenceItem& item = e.items[i];
            if (item.child == kNoTween) {
                if (fireCallbacks && item.callback && item.start > from && item.start <= to) {
                    auto callback = item.callback;
                    Fire(callback);
                    if (!Alive(index, generation)) return;
                }
                continue;
            }
            // Children the move does not touch are skipped. One passed over is still placed at its
            // end: with start 1 and span 2, a move from 2.5 to 4 sends it to local time 2.
            if (item.start > to || item.start + item.span < from) continue;
            GotoChild(item.child, item.generation, std::clamp(to - item.start, 0.0, item.span), fireCallbacks);
            if (!Alive(index, generation)) return;
        }
    } else {
        // Runs in reverse so that, where children write the same property, the earlier one writes
        // last and its value remains.
        for (size_t i = e.items.size(); i-- > 0;) {
            if (i >= e.items.size()) continue;
            const SequenceItem& item = e.items[i];
            if (item.child == kNoTween) {
                if (fireCallbacks && item.callback && item.start >= to && item.start < from) {
                    auto callback = item.callback;
                    Fire(callback);
                    if (!Alive(index, generation)) return;
                }
                continue;
            }
            if (item.start > from || item.start + item.span < to) continue;
            GotoChild(item.child, item.generation, std::clamp(to - item.start, 0.0, item.span), fireCallbacks);
            if (!Alive(index, generation)) return;
        }
    }
}

// Local time includes the child's delay: with a delay of 0.5, local time 2 means position 1.5. The
// child's own time scale and playing flag are not consulted. A stale item, whose child was killed,
// is ignored.
void TweenManager::GotoChild(uint32_t index, uint32_t generation, double local, bool fireCallbacks) {
    if (!Alive(index, generation)) return;
    TweenEntry& c = Slot(index);
    if (c.target.IsDestroyed() || c.link.IsDestroyed()) {
        // Kills this child alone; the sequence carries on without it.
        Kill(index);
        return;
    }
    double position = local - c.delay;
    if (position < 0) {
        // Still in its delay and not started, so the property is left untouched. A started child
        // is instead taken back to 0, which happens when the sequence moves backwards.
        if (!c.started) return;
        position = 0;
    }
    if (!c.started && !Startup(index)) return;
    if (!Alive(index, generation)) return;
    MoveTo(index, position, fireCallbacks);
}

// OnComplete fires even for silent moves; the flag governs OnStepComplete alone. Nested tweens are
// neither stopped nor auto-killed, because their sequence may play them again. With auto-kill the
// waiters are released by Kill, otherwise at the end here.
void TweenManager::Completion(uint32_t index, bool fireStepComplete) {
    TweenEntry& e = Slot(index);
    uint32_t generation = e.generation;
    e.complete = true;
    if (e.parent == kNoTween) e.playing = false;
    if (fireStepComplete) {
        Fire(e.onStepComplete);
        if (!Alive(index, generation)) return;
    }
    Fire(e.onComplete);
    if (!Alive(index, generation)) return;
    if (e.parent == kNoTween && e.autoKill) {
        Kill(index);
        return;
    }
    FireWaiters(e, false);
}

// The slot is dead and its old handles are stale before any callback runs, so a nested kill of the
// same tween does nothing. The record itself stays intact until Compact, because callers further
// up still hold references to it.
void TweenManager::Kill(uint32_t index) {
    TweenEntry& e = Slot(index);
    if (!e.alive) return;
    e.alive = false;
    e.playing = false;
    // On wrapping around, 0 is skipped, as it is reserved for handles that name no tween.
    if (++e.generation == 0) e.generation = 1;
    m_pendingFree.push_back(index);
    m_needsCompact = true;
    if (e.kind == TweenKind::Sequence) {
        // Children die with their sequence. Items are copied: callbacks below may touch the list.
        auto items = e.items;
        for (const SequenceItem& item : items)
            if (item.child != kNoTween && Alive(item.child, item.generation)) Kill(item.child);
    }
    Fire(e.onKill);
    FireWaiters(e, false);
}

// The list is moved out first, so each waiter runs once and one added meanwhile does not extend
// this loop. The argument is true when the wait ended through shutdown.
void TweenManager::FireWaiters(TweenEntry& e, bool shutdown) {
    if (e.waiters.empty()) return;
    auto waiters = std::move(e.waiters);
    e.waiters.clear();
    for (auto& w : waiters) {
        try {
            w(shutdown);
        } catch (const std::exception& ex) {
            Log::Exception(ex);
        }
    }
}

// Exceptions are logged here, so one failing callback does not cut short the update of the
// remaining tweens.
void TweenManager::Fire(const std::function<void()>& f) {
    if (!f) return;
    // A copy: the callback may replace itself, or kill its tween, while it runs.
    auto call = f;
    try {
        call();
    } catch (const std::exception& ex) {
        Log::Exception(ex);
    } catch (...) {
        Log::Error("A tween callback threw a non-standard exception.");
    }
}

// Controls ---------------------------------------------------------------------------------------

void TweenManager::PlayEntry(uint32_t index) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween || e.playing || e.complete) return;
    e.playing = true;
    e.pausedByLink = false;
    if (e.started) Fire(e.onPlay);
}

void TweenManager::PauseEntry(uint32_t index) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween || !e.playing) return;
    e.playing = false;
    Fire(e.onPause);
}

// Returns the property to its start without inner, update or step callbacks, then fires OnRewind,
// even for a tween that has not started. Without includeDelay the delay progress stays as it was.
void TweenManager::RewindEntry(uint32_t index, bool includeDelay) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween) return;
    uint32_t generation = e.generation;
    e.playing = false;
    e.complete = false;
    if (e.started) {
        MoveTo(index, 0, false);
        if (!Alive(index, generation)) return;
        e.loopIndex = 0;
        e.position = 0;
        e.totalElapsed = 0;
        // Puts the cursor before the timeline, so callbacks at 0 fire on the next play.
        if (e.kind == TweenKind::Sequence) e.cursor = -1;
    }
    if (includeDelay) {
        e.elapsedDelay = 0;
        e.delayComplete = e.delay <= 0;
    }
    Fire(e.onRewind);
}

// Rewinding stops the tween, so a started one gets OnPlay again even if it was already playing.
// OnRewind may kill it, hence the check.
void TweenManager::RestartEntry(uint32_t index, bool includeDelay) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween) return;
    uint32_t generation = e.generation;
    RewindEntry(index, includeDelay);
    if (Alive(index, generation)) PlayEntry(index);
}

// Skips any remaining delay and starts the tween if needed, which can fire OnStart. The move
// itself is silent, though landing on the end still completes. Clearing the complete flag lets a
// finished tween complete again.
void TweenManager::GotoEntry(uint32_t index, double to, bool andPlay) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween) return;
    uint32_t generation = e.generation;
    if (!e.started && !Startup(index)) return;
    e.delayComplete = true;
    e.elapsedDelay = e.delay;
    e.complete = false;
    MoveTo(index, std::clamp(to, 0.0, e.FullDuration()), false);
    if (!Alive(index, generation)) return;
    if (andPlay && !e.complete) PlayEntry(index);
    else if (!andPlay) e.playing = false;
}

void TweenManager::CompleteEntry(uint32_t index, bool withCallbacks) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween) return;
    uint32_t generation = e.generation;
    // Already finished: OnComplete is not repeated, and the tween is just removed if auto-kill is
    // on.
    if (e.complete) {
        if (e.autoKill) Kill(index);
        return;
    }
    if (!e.started && !Startup(index)) return;
    if (!Alive(index, generation)) return;
    e.delayComplete = true;
    e.elapsedDelay = e.delay;
    // An endless tween ends with the loop it is in.
    if (!e.Finite()) e.loops = e.loopIndex + 1;
    MoveTo(index, e.FullDuration(), withCallbacks);
    if (Alive(index, generation) && !e.complete) Completion(index, false);
}

// Ignores nested tweens, which Kill removes along with their sequence. Completing may already have
// killed the tween through auto-kill, so it is checked before the second kill.
void TweenManager::KillEntry(uint32_t index, bool complete) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.parent != kNoTween) return;
    uint32_t generation = e.generation;
    if (complete) {
        CompleteEntry(index, false);
        if (!Alive(index, generation)) return;
    }
    Kill(index);
}

// Works only before the start, and reads the property now rather than at startup. With the
// property at 3 and an end of 10, no value gives 10 to 3, or 13 to 3 when relative. A value of 2
// gives 2 to 10, or 5 to 10 when relative.
void TweenManager::FromEntry(uint32_t index, const glm::vec4* value, bool setImmediately, bool isRelative) {
    TweenEntry& e = Slot(index);
    if (!e.alive || e.kind != TweenKind::Tweener || !e.plugin || e.started) return;
    glm::vec4 current = e.plugin->Get();
    glm::vec4 to = e.relative ? current + e.end : e.end;
    glm::vec4 from;
    if (value) {
        from = isRelative ? current + *value : *value;
    } else {
        from = isRelative ? current + e.end : e.end;
        to = current;
    }
    e.start = from;
    e.end = to;
    e.change = to - from;
    e.relative = false;
    // Keeps Startup from capturing the property again and overwriting these ends.
    e.valuesReady = true;
    if (setImmediately) e.plugin->Set(from);
}

// False means the tween is dead or already complete and the waiter was not stored, so the caller
// must not expect a call.
bool TweenManager::AddWaiter(const TweenRef& ref, std::function<void(bool)> waiter) {
    TweenEntry* e = Resolve(ref);
    if (!e || e->complete) return false;
    e->waiters.push_back(std::move(waiter));
    return true;
}

// Sequences -------------------------------------------------------------------------------------

bool TweenManager::AddToSequence(uint32_t sequence, const TweenRef& childRef, double atPosition, bool prepend) {
    TweenEntry& s = Slot(sequence);
    TweenManager* owner = nullptr;
    TweenEntry* c = Resolve(childRef, &owner);
    if (!c || owner != this || childRef.index == sequence || c->parent != kNoTween) return false;
    // A sequence cannot hold one of its ancestors.
    for (uint32_t p = s.parent; p != kNoTween; p = Slot(p).parent)
        if (p == childRef.index) return false;
    c->parent = sequence;
    c->playing = true;
    m_needsCompact = true;
    // An endless child would give the sequence no usable length, so it plays one loop.
    if (!c->Finite()) c->loops = 1;
    if (prepend) {
        // Makes room at the front: existing items over 0 to 2 and a child of span 1 become 1 to 3,
        // with a total of 3.
        ShiftSequence(sequence, c->Span());
        atPosition = 0;
    }
    SequenceItem item;
    item.start = std::max(0.0, atPosition);
    item.span = c->Span();
    item.child = childRef.index;
    item.generation = childRef.generation;
    // Inserts after items with the same start, so ties keep the order in which they were added.
    auto at = std::upper_bound(s.items.begin(), s.items.end(), item.start,
                               [](double t, const SequenceItem& i) { return t < i.start; });
    s.items.insert(at, std::move(item));
    s.duration = std::max(s.duration, atPosition + c->Span());
    s.lastInsertAt = atPosition;
    return true;
}

void TweenManager::AddCallbackToSequence(uint32_t sequence, std::function<void()> callback, double atPosition) {
    TweenEntry& s = Slot(sequence);
    SequenceItem item;
    item.start = std::max(0.0, atPosition);
    item.callback = std::move(callback);
    // Extends the timeline to the callback, so one placed at 3 in a 2 second sequence is still
    // reached.
    s.duration = std::max(s.duration, item.start);
    auto at = std::upper_bound(s.items.begin(), s.items.end(), item.start,
                               [](double t, const SequenceItem& i) { return t < i.start; });
    s.items.insert(at, std::move(item));
    s.lastInsertAt = atPosition;
}

// Every item moves by the same amount, so the list stays sorted.
void TweenManager::ShiftSequence(uint32_t sequence, double by) {
    TweenEntry& s = Slot(sequence);
    for (auto& item : s.items) item.start += by;
    s.duration += by;
}

// Bulk controls -----------------------------------------------------------------------------------

template <class Pred, class Action>
int TweenManager::ForEachTop(Pred&& pred, Action&& action) {
    // Snapshot: actions fire callbacks that may add or kill tweens.
    std::vector<TweenRef> matches;
    // The list may still hold dead or adopted tweens until the next Compact, so both are filtered
    // out here.
    for (uint32_t i : m_active) {
        const TweenEntry& e = *m_slots[i];
        if (e.alive && e.parent == kNoTween && pred(e)) matches.push_back({i, e.generation, m_serial});
    }
    int n = 0;
    for (const TweenRef& r : matches) {
        // An earlier action's callbacks may have killed this one; it is then skipped and not
        // counted.
        if (!Alive(r.index, r.generation)) continue;
        action(r.index);
        ++n;
    }
    return n;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Unset ids compare equal, so without the IsSet test an empty id would match all untagged
    // tweens.
    return ForEachTop([&](const TweenEntry& e) { return id.IsSet() && e.id == id; }, [&](uint32_t i) { KillEntry(i, complete); });
}
int TweenManager::KillTarget(const Object* target, bool complete) {
    TargetMatch match(target);
    return ForEachTop([&](const TweenEntry& e) { return match(e); }, [&](uint32_t i) { KillEntry(i, complete); });
}
int TweenManager::KillAll(bool complete) {
    return ForEachTop([](const TweenEntry&) { return true; }, [&](uint32_t i) { KillEntry(i, complete); });
}
int TweenManager::Complete(const TweenId& id, bool withCallbacks) {
    return ForEachTop([&](const TweenEntry& e) { return id.IsSet() && e.id == id && !e.complete; },
                      [&](uint32_t i) { CompleteEntry(i, withCallbacks); });
}
int TweenManager::CompleteTarget(const Object* target, bool withCallbacks) {
    TargetMatch match(target);
    return ForEachTop([&](const TweenEntry& e) { return match(e) && !e.complete; },
                      [&](uint32_t i) { CompleteEntry(i, withCallbacks); });
}
int TweenManager::Pause(const TweenId& id) {
    return ForEachTop([&](const TweenEntry& e) { return id.IsSet() && e.id == id && e.playing; }, [&](uint32_t i) { PauseEntry(i); });
}
int TweenManager::PauseTarget(const Object* target) {
    TargetMatch match(target);
    return ForEachTop([&](const TweenEntry& e) { return match(e) && e.playing; }, [&](uint32_t i) { PauseEntry(i); });
}
int TweenManager::PauseAll() {
    return ForEachTop([](const TweenEntry& e) { return e.playing; }, [&](uint32_t i) { PauseEntry(i); });
}
int TweenManager::Play(const TweenId& id) {
    return ForEachTop([&](const TweenEntry& e) { return id.IsSet() && e.id == id && !e.playing && !e.complete; },
                      [&](uint32_t i) { PlayEntry(i); });
}
int TweenManager::PlayTarget(const Object* target) {
    TargetMatch match(target);
    return ForEachTop([&](const TweenEntry& e) { return match(e) && !e.playing && !e.complete; },
                      [&](uint32_t i) { PlayEntry(i); });
}
int TweenManager::PlayAll() {
    return ForEachTop([](const TweenEntry& e) { return !e.playing && !e.complete; }, [&](uint32_t i) { PlayEntry(i); });
}

// A paused tween, or a finished one kept because auto-kill is off, still counts unless the flag
// asks for playing ones. Tweens inside a sequence are not found by their own id.
bool TweenManager::IsTweening(const TweenId& id, bool alsoCheckIfIsPlaying) const {
    for (uint32_t i : m_active) {
        const TweenEntry& e = *m_slots[i];
        if (id.IsSet() && e.alive && e.parent == kNoTween && e.id == id && (!alsoCheckIfIsPlaying || (e.playing && !e.complete))) return true;
    }
    return false;
}

bool TweenManager::IsTweeningTarget(const Object* target, bool alsoCheckIfIsPlaying) const {
    if (!target) return false;
    TargetMatch match(target);
    for (uint32_t i : m_active) {
        const TweenEntry& e = *m_slots[i];
        if (e.alive && e.parent == kNoTween && match(e) && (!alsoCheckIfIsPlaying || (e.playing && !e.complete)))
            return true;
    }
    return false;
}

}  // namespace Platform
