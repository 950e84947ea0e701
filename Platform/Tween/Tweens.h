#pragma once
#include <functional>
#include <type_traits>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Object.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

class Node;
class RectTransform;

// Tweens of node, rect and colour properties. Each starts at the next update from the value the
// property has then (unless From is used), and stops without touching its target once the target
// is destroyed. A null target gives an inactive handle.

// Position, world or local, all axes or one.
Tween DOMove(Node* node, glm::vec3 endValue, float duration);
Tween DOMoveX(Node* node, float endValue, float duration);
Tween DOMoveY(Node* node, float endValue, float duration);
Tween DOMoveZ(Node* node, float endValue, float duration);
Tween DOLocalMove(Node* node, glm::vec3 endValue, float duration);
Tween DOLocalMoveX(Node* node, float endValue, float duration);
Tween DOLocalMoveY(Node* node, float endValue, float duration);
Tween DOLocalMoveZ(Node* node, float endValue, float duration);

// Rotation to Euler angles (degrees, the engine's order).
Tween DORotate(Node* node, glm::vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Node* node, glm::vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
// To local angles (0, 0, endZ).
Tween DOLocalRotateZ(Node* node, float endZ, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Node* node, glm::vec3 endValue, float duration);
Tween DOScale(Node* node, float endValue, float duration);
Tween DOScaleX(Node* node, float endValue, float duration);
Tween DOScaleY(Node* node, float endValue, float duration);
Tween DOScaleZ(Node* node, float endValue, float duration);

// Canvas rects.
Tween DOAnchorPos(RectTransform* rect, glm::vec2 endValue, float duration);
Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration);
Tween DOSizeDelta(RectTransform* rect, glm::vec2 endValue, float duration);

// Colour and alpha of anything with a colour. A target that is not an engine object cannot be
// watched: it must outlive the tween.
Tween DOColor(IColorTarget* target, Color endValue, float duration);
Tween DOFade(IColorTarget* target, float endAlpha, float duration);

// A push that springs back: vibrato swings, each later one smaller; elasticity (0..1) scales the
// swings back past the start. Ends where it began.
Tween DOPunchPosition(Node* node, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchScale(Node* node, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Random jitter in the XY plane, vibrato moves per second, each direction turned up to randomness
// degrees off the opposite of the last; fades out unless told not to. Ends where it began.
Tween DOShakePosition(Node* node, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Node* node, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Node* node, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Node* node, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// Any value through a getter and a setter. The getter is read once, at start.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue, float duration);
Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);

// Tweens without a target.
namespace Virtual {
// Calls onUpdate with the eased value from..to each update.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
// Calls callback once after delay seconds (unscaled unless told otherwise). The callback is the
// tween's OnComplete.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
}  // namespace Virtual

// Controls over every top-level tween of a target (a node also covers its rect's tweens).
// Each returns how many tweens it acted on.
int DOKillTarget(const Object* target, bool complete = false);
int DOCompleteTarget(const Object* target, bool withCallbacks = false);
int DOPauseTarget(const Object* target);
int DOPlayTarget(const Object* target);

template <class T>
const Object* TweenTargetObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) return target;
    else if constexpr (std::is_base_of_v<IColorTarget, T>) return dynamic_cast<const Object*>(static_cast<const IColorTarget*>(target));
    else return nullptr;
}
template <class T> int DOKill(T* target, bool complete = false) { return DOKillTarget(TweenTargetObject(target), complete); }
template <class T> int DOComplete(T* target, bool withCallbacks = false) { return DOCompleteTarget(TweenTargetObject(target), withCallbacks); }
template <class T> int DOPause(T* target) { return DOPauseTarget(TweenTargetObject(target)); }
template <class T> int DOPlay(T* target) { return DOPlayTarget(TweenTargetObject(target)); }

}  // namespace Platform
