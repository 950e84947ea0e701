#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Tween/Ease.h"

namespace Platform {

class AnimationCurve;
class Node;
class Object;

enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween reaches its end angles. Fast takes the short way on each axis;
// FastBeyond360 goes through the literal angle difference (720 = two turns); the AxisAdd modes add
// the given angles to the rotation at start, around world or local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// What a tween does when its linked node goes away or inactive.
enum class LinkBehaviour { KillOnDestroy, KillOnDisable, PauseOnDisable, PauseOnDisablePlayOnEnable };

// An id for finding tweens again: a number, a string or an address.
class TweenId {
public:
    TweenId() = default;
    // Any integer or enum value; ids of different enums with the same value are the same id.
    template <class T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>, int> = 0>
    TweenId(T v) : m_value(static_cast<int64_t>(v)) {}
    TweenId(std::string v) : m_value(std::move(v)) {}
    TweenId(const char* v) : m_value(std::string(v)) {}
    TweenId(const void* p) : m_value(p) {}
    bool IsSet() const { return !std::holds_alternative<std::monostate>(m_value); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, int64_t, std::string, const void*> m_value;
};

// The value a handle carries: a slot in the tween manager's pool and that slot's generation.
struct TweenRef {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live tween
    uint32_t manager = 0;
    friend bool operator==(const TweenRef&, const TweenRef&) = default;
};

// Common part of tween and sequence handles. Handles are small values; every call looks the tween
// up by slot and generation, so a handle to a killed or recycled tween reads inactive and its
// setters do nothing. Tweens nested in a sequence are driven by it: their own controls are ignored.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(TweenRef ref) : m_ref(ref) {}

    const TweenRef& Handle() const { return m_ref; }

    // State.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsInitialized() const;  // started: after its delay, start values captured
    bool IsInSequence() const;
    // Seconds played, without the delay; across loops unless includeLoops is false.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for infinite loops).
    float Duration(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;

    // Controls.
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const;
    // Jumps to a time (loops included, delay not) and pauses unless andPlay. Reaching the end completes.
    void Goto(float to, bool andPlay = false) const;
    // Jumps to the end and fires OnComplete (then kills when auto-kill is on). An infinitely looping
    // tween ends at the end of its current loop. withCallbacks also fires a sequence's inner callbacks.
    void Complete(bool withCallbacks = false) const;
    // Stops the tween for good; only OnKill fires, unless complete asks to complete it first.
    void Kill(bool complete = false) const;

    friend bool operator==(const TweenBase& a, const TweenBase& b) { return a.m_ref == b.m_ref; }

protected:
    void DoSetEase(Ease ease, float overshootOrAmplitude, float period) const;
    void DoSetEaseCurve(const AnimationCurve& curve) const;
    void DoSetEaseFunction(std::function<float(float)> f) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(float delay) const;
    void DoSetRelative(bool relative) const;
    void DoSetUpdate(bool ignoreTimeScale) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetId(TweenId id) const;
    void DoSetTarget(Object* target) const;
    void DoSetLink(Node* node, LinkBehaviour behaviour) const;
    void DoSetTimeScale(float scale) const;
    void DoFrom(bool isRelative) const;
    void DoFromValue(const glm::vec4& value, bool setImmediately, bool isRelative) const;
    enum class Callback { Start, Play, Pause, Rewind, Update, StepComplete, Complete, Kill };
    void DoSetCallback(Callback which, std::function<void()> f) const;

    TweenRef m_ref;
};

// Chained options; every setter returns the handle so calls read as one sentence.
template <class Self>
class TweenOptions : public TweenBase {
public:
    using TweenBase::TweenBase;

    // Back overshoot (default 1.70158) or Elastic amplitude (default 1) and period (default 0.3).
    Self SetEase(Ease ease) const { DoSetEase(ease, -1.0f, 0.0f); return self(); }
    Self SetEase(Ease ease, float overshootOrAmplitude) const { DoSetEase(ease, overshootOrAmplitude, 0.0f); return self(); }
    Self SetEase(Ease ease, float amplitude, float period) const { DoSetEase(ease, amplitude, period); return self(); }
    // A curve over 0..its last key's time; the tween's progress maps onto it.
    Self SetEase(const AnimationCurve& curve) const { DoSetEaseCurve(curve); return self(); }
    Self SetEase(std::function<float(float)> ease) const { DoSetEaseFunction(std::move(ease)); return self(); }
    // -1 loops forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const { DoSetLoops(loops, type); return self(); }
    Self SetDelay(float seconds) const { DoSetDelay(seconds); return self(); }
    // The end value counts from the value at start.
    Self SetRelative(bool relative = true) const { DoSetRelative(relative); return self(); }
    // True: run on unscaled time, ignoring the time scale.
    Self SetUpdate(bool ignoreTimeScale) const { DoSetUpdate(ignoreTimeScale); return self(); }
    Self SetAutoKill(bool autoKill = true) const { DoSetAutoKill(autoKill); return self(); }
    Self SetId(TweenId id) const { DoSetId(std::move(id)); return self(); }
    Self SetTarget(Object* target) const { DoSetTarget(target); return self(); }
    // Ties the tween to a node's life (checked every update; a dead node is never touched).
    Self SetLink(Node* node, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const { DoSetLink(node, behaviour); return self(); }
    Self SetTimeScale(float scale) const { DoSetTimeScale(scale); return self(); }

    // Plays from the given end value to the current one; the target jumps there now.
    Self From(bool isRelative = false) const { DoFrom(isRelative); return self(); }
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Self From(T value, bool setImmediately = true, bool isRelative = false) const {
        float v = static_cast<float>(value);
        DoFromValue(glm::vec4(v, v, v, v), setImmediately, isRelative);
        return self();
    }
    Self From(glm::vec2 v, bool setImmediately = true, bool isRelative = false) const {
        DoFromValue(glm::vec4(v.x, v.y, 0, 0), setImmediately, isRelative);
        return self();
    }
    Self From(glm::vec3 v, bool setImmediately = true, bool isRelative = false) const {
        DoFromValue(glm::vec4(v.x, v.y, v.z, 0), setImmediately, isRelative);
        return self();
    }
    Self From(Color c, bool setImmediately = true, bool isRelative = false) const {
        DoFromValue(c.ToVec4(), setImmediately, isRelative);
        return self();
    }

    // Callbacks. OnStart: first start after the delay. OnPlay: each time it starts playing.
    // OnStepComplete: end of each loop. OnComplete: end of the last loop (or Complete()). OnKill: removal.
    Self OnStart(std::function<void()> f) const { DoSetCallback(Callback::Start, std::move(f)); return self(); }
    Self OnPlay(std::function<void()> f) const { DoSetCallback(Callback::Play, std::move(f)); return self(); }
    Self OnPause(std::function<void()> f) const { DoSetCallback(Callback::Pause, std::move(f)); return self(); }
    Self OnRewind(std::function<void()> f) const { DoSetCallback(Callback::Rewind, std::move(f)); return self(); }
    Self OnUpdate(std::function<void()> f) const { DoSetCallback(Callback::Update, std::move(f)); return self(); }
    Self OnStepComplete(std::function<void()> f) const { DoSetCallback(Callback::StepComplete, std::move(f)); return self(); }
    Self OnComplete(std::function<void()> f) const { DoSetCallback(Callback::Complete, std::move(f)); return self(); }
    Self OnKill(std::function<void()> f) const { DoSetCallback(Callback::Kill, std::move(f)); return self(); }

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

// A handle to a tween or sequence.
class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenRef ref) : TweenOptions(ref) {}
    // Any handle (a sequence too) as a plain tween handle.
    Tween(const TweenBase& other) : TweenOptions(other.Handle()) {}
};

// Links the tween to the node the component sits on.
template <class T, std::enable_if_t<std::is_base_of_v<TweenBase, T>, int> = 0>
T SetLink(T tween, Component* component, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
    return tween.SetLink(component ? component->GetNode() : nullptr, behaviour);
}

}  // namespace Platform
