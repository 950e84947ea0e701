/*
 * Implements the tween handle: queries, playback controls and options that act on an entry owned
 * by the tween manager. Every call resolves the handle anew, and one that no longer resolves makes
 * queries return false or 0 and makes controls and options do nothing. Queries and options touch
 * the entry directly, while controls are passed to the manager by index. Some options are locked
 * once the tween has started or has joined a sequence, so they belong right after creation.
 */
#include "Platform/Tween/Tween.h"

#include <cmath>
#include <limits>
#include <memory>
#include "Platform/Core/Node.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/TweenEntry.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform {

bool TweenBase::IsActive() const { return TweenManager::Resolve(m_ref) != nullptr; }

bool TweenBase::IsPlaying() const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    // The playing flag alone is not enough, since a completed tween does not count as playing.
    return e && e->playing && !e->complete;
}

bool TweenBase::IsComplete() const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    return e && e->complete;
}

bool TweenBase::IsInitialized() const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    return e && e->started;
}

bool TweenBase::IsInSequence() const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    return e && e->parent != kNoTween;
}

float TweenBase::Elapsed(bool includeLoops) const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    if (!e) return 0;
    // totalElapsed runs across loops; position is the place within the current one.
    return static_cast<float>(includeLoops ? e->totalElapsed : e->position);
}

float TweenBase::Duration(bool includeLoops) const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    if (!e) return 0;
    return static_cast<float>(includeLoops ? e->FullDuration() : e->duration);
}

float TweenBase::ElapsedPercentage(bool includeLoops) const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    if (!e) return 0;
    // Avoids dividing by zero: a tween without length is either not done or wholly done.
    if (e->duration <= 0) return e->complete ? 1.0f : 0.0f;
    // An endless tween has no full length to divide by, so it falls through to the progress of its
    // current loop.
    if (includeLoops && e->Finite()) return static_cast<float>(e->totalElapsed / e->FullDuration());
    return static_cast<float>(e->position / e->duration);
}

int TweenBase::CompletedLoops() const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    if (!e) return 0;
    // A loop count of 0 or -1 still reports one finished loop once complete; a count of 3 reports
    // 3. Before that, the index of the running loop equals the loops already finished.
    return e->complete ? (e->loops < 1 ? 1 : e->loops) : e->loopIndex;
}

int TweenBase::Loops() const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    return e ? e->loops : 0;
}

float TweenBase::Delay() const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    return e ? static_cast<float>(e->delay) : 0.0f;
}

// Controls go through the manager, which knows about sequences and callbacks.
#define PLATFORM_TWEEN_CONTROL(call)                           \
    TweenManager* m = nullptr;                                 \
    if (!TweenManager::Resolve(m_ref, &m)) return;             \
    m->call

void TweenBase::Play() const { PLATFORM_TWEEN_CONTROL(PlayEntry(m_ref.index)); }
void TweenBase::Pause() const { PLATFORM_TWEEN_CONTROL(PauseEntry(m_ref.index)); }
void TweenBase::TogglePause() const {
    // A completed tween is not playing, so toggling it asks the manager to play it.
    if (IsPlaying()) Pause();
    else Play();
}
void TweenBase::Restart(bool includeDelay) const { PLATFORM_TWEEN_CONTROL(RestartEntry(m_ref.index, includeDelay)); }
void TweenBase::Rewind(bool includeDelay) const { PLATFORM_TWEEN_CONTROL(RewindEntry(m_ref.index, includeDelay)); }
void TweenBase::Goto(float to, bool andPlay) const { PLATFORM_TWEEN_CONTROL(GotoEntry(m_ref.index, to, andPlay)); }
void TweenBase::Complete(bool withCallbacks) const { PLATFORM_TWEEN_CONTROL(CompleteEntry(m_ref.index, withCallbacks)); }
void TweenBase::Kill(bool complete) const { PLATFORM_TWEEN_CONTROL(KillEntry(m_ref.index, complete)); }
// A null value marks the form without an explicit start value; DoFromValue passes a pointer to its
// own. That pointer refers to the caller's argument, possibly a temporary, so it is good only
// during the call.
void TweenBase::DoFrom(bool isRelative) const { PLATFORM_TWEEN_CONTROL(FromEntry(m_ref.index, nullptr, true, isRelative)); }
void TweenBase::DoFromValue(const glm::vec4& value, bool setImmediately, bool isRelative) const {
    PLATFORM_TWEEN_CONTROL(FromEntry(m_ref.index, &value, setImmediately, isRelative));
}
#undef PLATFORM_TWEEN_CONTROL

// Options are plain fields; most only matter before the tween starts.
void TweenBase::DoSetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) {
        // Unset is resolved here, so the entry stores a concrete ease.
        e->ease = ease == Ease::Unset ? Ease::OutQuad : ease;
        e->overshootOrAmplitude = overshootOrAmplitude;
        e->period = period;
        // Drops a custom curve or function set earlier, so the last ease call wins. The two
        // setters below likewise clear each other, leaving at most one custom ease on the entry.
        e->curve.reset();
        e->easeFunction = nullptr;
    }
}

void TweenBase::DoSetEaseCurve(const AnimationCurve& curve) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) {
        // Stores a copy, so later edits to the caller's curve do not reach the tween.
        e->curve = std::make_shared<const AnimationCurve>(curve);
        e->easeFunction = nullptr;
    }
}

void TweenBase::DoSetEaseFunction(std::function<float(float)> f) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) {
        e->easeFunction = std::move(f);
        e->curve.reset();
    }
}

void TweenBase::DoSetLoops(int loops, LoopType type) const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    if (!e || e->started) return;
    // Inside a sequence the span is already laid out; endless children would never end.
    if (e->parent != kNoTween) return;
    // Any negative count becomes -1, the single stored form for endless.
    e->loops = loops < 0 ? -1 : loops;
    e->loopType = type;
}

void TweenBase::DoSetDelay(float delay) const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    // The same lock as for loops: a delay has to be set before the tween starts and before it is
    // added to a sequence.
    if (!e || e->started || e->parent != kNoTween) return;
    e->delay = std::max(0.0f, delay);
    e->elapsedDelay = 0;
    // The wait restarts from zero, and a delay of 0 or less is marked as already over, so nothing
    // is left to wait for.
    e->delayComplete = e->delay <= 0;
}

void TweenBase::DoSetRelative(bool relative) const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    // Guarded by valuesReady rather than started: once the start and end values are worked out,
    // the flag would come too late to affect them.
    if (!e || e->valuesReady) return;
    e->relative = relative;
}

void TweenBase::DoSetUpdate(bool ignoreTimeScale) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) e->ignoreTimeScale = ignoreTimeScale;
}

void TweenBase::DoSetAutoKill(bool autoKill) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) e->autoKill = autoKill;
}

void TweenBase::DoSetId(TweenId id) const {
    // From here on, these setters check only that the handle resolves, so they also change a tween
    // that is running or inside a sequence.
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) e->id = std::move(id);
}

void TweenBase::DoSetTarget(Object* target) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) e->target.Reset(target);
}

void TweenBase::DoSetLink(Node* node, LinkBehaviour behaviour) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) {
        e->link.Reset(node);
        e->linkBehaviour = behaviour;
    }
}

void TweenBase::DoSetTimeScale(float scale) const {
    if (TweenEntry* e = TweenManager::Resolve(m_ref)) e->timeScale = scale;
}

// Each event holds one function: setting it again replaces the earlier one, and an empty function
// removes it.
void TweenBase::DoSetCallback(Callback which, std::function<void()> f) const {
    TweenEntry* e = TweenManager::Resolve(m_ref);
    if (!e) return;
    switch (which) {
        case Callback::Start: e->onStart = std::move(f); break;
        case Callback::Play: e->onPlay = std::move(f); break;
        case Callback::Pause: e->onPause = std::move(f); break;
        case Callback::Rewind: e->onRewind = std::move(f); break;
        case Callback::Update: e->onUpdate = std::move(f); break;
        case Callback::StepComplete: e->onStepComplete = std::move(f); break;
        case Callback::Complete: e->onComplete = std::move(f); break;
        case Callback::Kill: e->onKill = std::move(f); break;
    }
}

}  // namespace Platform
