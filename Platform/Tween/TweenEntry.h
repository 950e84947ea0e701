#pragma once
// Internal to the tween library: the pooled record behind a handle, and value plugins.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>
#include <glm/vec4.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

struct TweenEntry;

// Reads and writes the tweened property. Values travel as vec4 (float in x, vec2 in xy, ...).
// Plugins hold weak refs to their targets and do nothing once a target is gone.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    virtual glm::vec4 Get() = 0;
    virtual void Set(const glm::vec4& value) = 0;
    // Start values are in; adjust them (shortest rotations, additive bases).
    virtual void Startup(TweenEntry& /*e*/) {}
    // Sets the value for eased progress (0..1, may overshoot); loops counts incremental loops done.
    virtual void Apply(const TweenEntry& e, float eased, int loops);
};

enum class TweenKind : uint8_t { Tweener, Sequence };

inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

struct SequenceItem {
    double start = 0;
    double span = 0;
    uint32_t child = kNoTween;  // a tween, or kNoTween for a callback
    uint32_t generation = 0;
    std::function<void()> callback;
};

struct TweenEntry {
    uint32_t generation = 1;
    bool alive = false;
    TweenKind kind = TweenKind::Tweener;

    // Timing. Time is kept in double seconds so fixed steps add up to whole durations.
    double duration = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    double elapsedDelay = 0;
    bool delayComplete = true;
    double totalElapsed = 0;  // across loops, delay excluded
    int loopIndex = 0;
    double position = 0;      // inside the current loop
    float timeScale = 1;
    bool ignoreTimeScale = false;

    bool playing = true;
    bool complete = false;
    bool started = false;
    bool autoKill = true;
    bool pausedByLink = false;
    // The frame it was made in: time that frame had already used up before the tween existed.
    int madeInFrame = -1;

    // Ease.
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = -1;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    std::function<float(float)> easeFunction;

    // Values (tweeners).
    std::unique_ptr<TweenPlugin> plugin;
    glm::vec4 start{0}, end{0}, change{0};
    bool valuesReady = false;  // start and end fixed (by startup or From)
    bool relative = false;

    // Ownership.
    TweenId id;
    Ref<Object> target;
    Ref<Node> link;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    uint32_t parent = kNoTween;

    // Sequences: items ordered by start time, then by when they were added.
    std::vector<SequenceItem> items;
    double cursor = -1;         // last rendered timeline position; -1 before the start
    double lastInsertAt = 0;    // where Join puts things

    std::function<void()> onStart, onPlay, onPause, onRewind, onUpdate, onStepComplete, onComplete, onKill;
    std::vector<std::function<void(bool)>> waiters;

    bool Finite() const { return loops >= 0 || duration <= 0; }
    // All loops, or infinity.
    double FullDuration() const {
        return Finite() ? duration * (loops < 1 ? 1 : loops) : std::numeric_limits<double>::infinity();
    }
    // Length inside a parent sequence: lead delay plus all loops.
    double Span() const { return delay + duration * (loops < 1 ? 1 : loops); }
    float EvaluateEase(float t) const;
};

}  // namespace Platform
