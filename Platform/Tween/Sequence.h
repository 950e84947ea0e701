#pragma once
#include <functional>
#include "Platform/Tween/Tween.h"

namespace Platform {

// A timeline of tweens, intervals and callbacks played as one tween. A tween added to a sequence
// is driven by it (its delay counts as lead time inside the sequence; infinite loops become one);
// set a tween's options before adding it. Sequences nest.
class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenRef ref) : TweenOptions(ref) {}

    // A new, empty sequence; it plays from the next update.
    static Sequence Create();

    // After everything added so far.
    Sequence Append(const TweenBase& tween) const;
    // At the start of the last appended (or joined / inserted) item.
    Sequence Join(const TweenBase& tween) const;
    // At a time, moving nothing else.
    Sequence Insert(float atPosition, const TweenBase& tween) const;
    // At the start, pushing everything else later.
    Sequence Prepend(const TweenBase& tween) const;
    Sequence AppendInterval(float interval) const;
    Sequence PrependInterval(float interval) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atPosition, std::function<void()> callback) const;
    Sequence JoinCallback(std::function<void()> callback) const;
    Sequence PrependCallback(std::function<void()> callback) const;
};

}  // namespace Platform
