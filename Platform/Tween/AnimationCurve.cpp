/*
 * Evaluates a curve through time-sorted keys and edits its key list. The constructors sort, and
 * AddKey inserts in place, so the binary searches can rely on the order. Evaluate first folds the
 * time into the key range through WrapTime, then finds the two keys around it and blends their
 * values and tangents.
 */
#include "Platform/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Exceptions.h"

namespace Platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_keys(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Two keys at one time have no slope; 0 avoids dividing by zero.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve{Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

void AnimationCurve::Sort() {
    // Stable, so keys given with equal times keep their order; unlike AddKey, the constructors do
    // not merge them.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, which is either the key to replace or the
    // insertion point.
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) {
        *it = key;
    } else {
        it = m_keys.insert(it, key);
    }
    return static_cast<int>(it - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("index");
    m_keys.erase(m_keys.begin() + index);
}

void AnimationCurve::MoveKey(int index, const Keyframe& key) {
    // A bad index throws here, before anything changes. The moved key may land at another index,
    // and it replaces a key already at its new time, which leaves the curve one key shorter.
    RemoveKey(index);
    AddKey(key);
}

float AnimationCurve::WrapTime(float time) const {
    float start = StartTime(), end = EndTime(), span = end - start;
    if (span <= 0.0f) return start;
    // A time inside the range gets Clamp, which returns it unchanged, so the exact end time is not
    // looped back to the start.
    CurveWrapMode mode = time < start ? preWrapMode : (time > end ? postWrapMode : CurveWrapMode::Clamp);
    switch (mode) {
        case CurveWrapMode::Clamp: return std::clamp(time, start, end);
        case CurveWrapMode::Loop: {
            float u = std::fmod(time - start, span);
            // fmod keeps the sign of its first operand. With keys from 1 to 3, time 0 gives -1,
            // then 1, and so reads the curve at 2.
            if (u < 0) u += span;
            return start + u;
        }
        case CurveWrapMode::PingPong: {
            float u = std::fmod(time - start, 2.0f * span);
            if (u < 0) u += 2.0f * span;
            // A full cycle is there and back. With keys from 0 to 2, time 3 gives u = 3, which
            // mirrors to 4 - 3 = 1.
            return start + (u <= span ? u : 2.0f * span - u);
        }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    time = WrapTime(time);
    // Takes the first key strictly later than the time, so a time exactly on a key starts the
    // segment that leaves it.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (it == m_keys.begin()) return it->value;
    if (it == m_keys.end()) return m_keys.back().value;
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // Must come before the blend, where an infinite tangent would give infinity or NaN. The
    // segment holds its left value until the next key.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs 0 to 1, hence the factor dt. At s = 0 only
    // k0.value remains, at s = 1 only k1.value.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace Platform
