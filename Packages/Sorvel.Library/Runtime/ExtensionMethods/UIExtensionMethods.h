#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {
class Graphic;
class InputField;
class RawImage;
class ScrollRect;
class Slider;
class Sprite;
class Texture;
namespace UI {
class Image;
}
}  // namespace Platform

// One-call edits of canvas UI values: one coordinate of a rect value, sprite changes paired with
// visibility, lists of elements, listener swaps. Plain forms need a live receiver (empty: null-reference
// error, destroyed: invalid-operation error); IfNotNull forms skip an empty or destroyed receiver.
namespace Sorvel::UIExtensionMethods {

// Rectangle edits; the graphic forms act on the graphic's own rectangle.
void ResetAnchoredPosition(Platform::RectTransform* self);
void SetAnchoredPositionX(Platform::RectTransform* self, float x);
void SetAnchoredPositionY(Platform::RectTransform* self, float y);
void SetAnchoredPosition(Platform::RectTransform* self, glm::vec2 v);
void SetAnchoredPosition(Platform::RectTransform* self, float x, float y);
void AddAnchoredPositionX(Platform::RectTransform* self, float x);
void AddAnchoredPositionY(Platform::RectTransform* self, float y);
void AddAnchoredPosition(Platform::RectTransform* self, glm::vec2 v);
void AddAnchoredPosition(Platform::RectTransform* self, float x, float y);
void SetOffsetMaxX(Platform::RectTransform* self, float x);
void SetOffsetMaxY(Platform::RectTransform* self, float y);
void SetOffsetMax(Platform::RectTransform* self, glm::vec2 v);
void SetOffsetMax(Platform::RectTransform* self, float x, float y);
void SetOffsetMinX(Platform::RectTransform* self, float x);
void SetOffsetMinY(Platform::RectTransform* self, float y);
void SetOffsetMin(Platform::RectTransform* self, glm::vec2 v);
void SetOffsetMin(Platform::RectTransform* self, float x, float y);
void SetAnchorMinX(Platform::RectTransform* self, float x);
void SetAnchorMinY(Platform::RectTransform* self, float y);
void SetAnchorMin(Platform::RectTransform* self, glm::vec2 v);
void SetAnchorMin(Platform::RectTransform* self, float x, float y);
void SetAnchorMaxX(Platform::RectTransform* self, float x);
void SetAnchorMaxY(Platform::RectTransform* self, float y);
void SetAnchorMax(Platform::RectTransform* self, glm::vec2 v);
void SetAnchorMax(Platform::RectTransform* self, float x, float y);
void SetPivotX(Platform::RectTransform* self, float x);
void SetPivotY(Platform::RectTransform* self, float y);
void SetPivot(Platform::RectTransform* self, glm::vec2 v);
void SetPivot(Platform::RectTransform* self, float x, float y);
void SetSizeDeltaX(Platform::RectTransform* self, float x);
void SetSizeDeltaY(Platform::RectTransform* self, float y);
void SetSizeDelta(Platform::RectTransform* self, glm::vec2 v);
void SetSizeDelta(Platform::RectTransform* self, float x, float y);
void AddSizeDeltaX(Platform::RectTransform* self, float x);
void AddSizeDeltaY(Platform::RectTransform* self, float y);
void AddSizeDelta(Platform::RectTransform* self, glm::vec2 v);
void AddSizeDelta(Platform::RectTransform* self, float x, float y);
// Edges of the scaled rectangle in the parent's anchored space.
float GetAnchoredPositionLeft(const Platform::RectTransform* self);
float GetAnchoredPositionRight(const Platform::RectTransform* self);
float GetAnchoredPositionBottom(const Platform::RectTransform* self);
float GetAnchoredPositionTop(const Platform::RectTransform* self);
Platform::Rect GetAnchoredEdge(const Platform::RectTransform* self);
void SetSizeDeltaY(const std::vector<Platform::RectTransform*>& self, float y);

void ResetAnchoredPosition(Platform::Graphic* self);
void SetAnchoredPositionX(Platform::Graphic* self, float x);
void SetAnchoredPositionY(Platform::Graphic* self, float y);
void SetAnchoredPosition(Platform::Graphic* self, glm::vec2 v);
void SetAnchoredPosition(Platform::Graphic* self, float x, float y);
void AddAnchoredPositionX(Platform::Graphic* self, float x);
void AddAnchoredPositionY(Platform::Graphic* self, float y);
void AddAnchoredPosition(Platform::Graphic* self, glm::vec2 v);
void AddAnchoredPosition(Platform::Graphic* self, float x, float y);
void SetOffsetMaxX(Platform::Graphic* self, float x);
void SetOffsetMaxY(Platform::Graphic* self, float y);
void SetOffsetMax(Platform::Graphic* self, glm::vec2 v);
void SetOffsetMax(Platform::Graphic* self, float x, float y);
void SetOffsetMinX(Platform::Graphic* self, float x);
void SetOffsetMinY(Platform::Graphic* self, float y);
void SetOffsetMin(Platform::Graphic* self, glm::vec2 v);
void SetOffsetMin(Platform::Graphic* self, float x, float y);
void SetAnchorMinX(Platform::Graphic* self, float x);
void SetAnchorMinY(Platform::Graphic* self, float y);
void SetAnchorMin(Platform::Graphic* self, glm::vec2 v);
void SetAnchorMin(Platform::Graphic* self, float x, float y);
void SetAnchorMaxX(Platform::Graphic* self, float x);
void SetAnchorMaxY(Platform::Graphic* self, float y);
void SetAnchorMax(Platform::Graphic* self, glm::vec2 v);
void SetAnchorMax(Platform::Graphic* self, float x, float y);
void SetPivotX(Platform::Graphic* self, float x);
void SetPivotY(Platform::Graphic* self, float y);
void SetPivot(Platform::Graphic* self, glm::vec2 v);
void SetPivot(Platform::Graphic* self, float x, float y);
void SetSizeDeltaX(Platform::Graphic* self, float x);
void SetSizeDeltaY(Platform::Graphic* self, float y);
void SetSizeDelta(Platform::Graphic* self, glm::vec2 v);
void SetSizeDelta(Platform::Graphic* self, float x, float y);
void AddSizeDeltaX(Platform::Graphic* self, float x);
void AddSizeDeltaY(Platform::Graphic* self, float y);
void AddSizeDelta(Platform::Graphic* self, glm::vec2 v);
void AddSizeDelta(Platform::Graphic* self, float x, float y);
float GetAnchoredPositionLeft(const Platform::Graphic* self);
float GetAnchoredPositionRight(const Platform::Graphic* self);
float GetAnchoredPositionBottom(const Platform::Graphic* self);
float GetAnchoredPositionTop(const Platform::Graphic* self);
Platform::Rect GetAnchoredEdge(const Platform::Graphic* self);

// Graphics.
void SetAlpha(Platform::Graphic* self, float alpha);
void SetColor(Platform::Graphic* self, const Platform::Color& color);
void SetColor(Platform::Graphic* self, float r, float g, float b, float a);
void SetColor(Platform::Graphic* self, float r, float g, float b);
void SetColor(Platform::Graphic* self, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// The kept alpha goes through a byte, so it lands on a 1/255 step.
void SetColor(Platform::Graphic* self, uint8_t r, uint8_t g, uint8_t b);
template <class T>
void SetAlpha(const std::vector<T*>& self, float alpha) {
    for (T* g : self) SetAlpha(static_cast<Platform::Graphic*>(g), alpha);
}
template <class T>
void SetColor(const std::vector<T*>& self, const Platform::Color& color) {
    for (T* g : self) SetColor(static_cast<Platform::Graphic*>(g), color);
}
// Colour i on element i; needs at least as many colours as elements.
void SetColor(const std::vector<Platform::UI::Image*>& self, const std::vector<Platform::Color>& colors);

// Images.
using SpritePtr = std::shared_ptr<Platform::Sprite>;
void SetSprite(Platform::UI::Image* self, SpritePtr sprite);
void SetSprite(const std::vector<Platform::UI::Image*>& self, const SpritePtr& sprite);
void SetSprite(const std::vector<Platform::UI::Image*>& self, const std::vector<SpritePtr>& sprites);
void SetSpriteAndSnap(Platform::UI::Image* self, SpritePtr sprite);
void SetSpriteAndActive(Platform::UI::Image* self, SpritePtr sprite);
void SetSpriteAndEnabled(Platform::UI::Image* self, SpritePtr sprite);
// Images past the end of the sprite list get no sprite, so they are hidden or disabled.
void SetSpriteAndActive(const std::vector<Platform::UI::Image*>& self, const std::vector<SpritePtr>& sprites);
void SetSpriteAndEnabled(const std::vector<Platform::UI::Image*>& self, const std::vector<SpritePtr>& sprites);
void SetSpriteIfNotNull(Platform::UI::Image* self, SpritePtr sprite);
void SetSpriteAndSnapIfNotNull(Platform::UI::Image* self, SpritePtr sprite);
void SetSpriteAndActiveIfNotNull(Platform::UI::Image* self, SpritePtr sprite);
void SetSpriteAndEnabledIfNotNull(Platform::UI::Image* self, SpritePtr sprite);
// Width = current height x the sprite's aspect ratio; the sprite is required.
void SetSpriteAndFitWidthByHeight(Platform::UI::Image* self, SpritePtr sprite);
void SetSpriteAndFitWidthByHeight(const std::vector<Platform::UI::Image*>& self, const SpritePtr& sprite);
void SetSpriteAndFitWidthByHeight(const std::vector<Platform::UI::Image*>& self, const std::vector<SpritePtr>& sprites);
// Images without a sprite are hidden and not fitted.
void SetSpriteAndFitWidthByHeightAndActive(const std::vector<Platform::UI::Image*>& self, const std::vector<SpritePtr>& sprites);
void SetNativeSize(const std::vector<Platform::UI::Image*>& self);
void SetFillAmount(Platform::UI::Image* self, float fillAmount);
// current / max; 0 when max is 0.
void SetFillAmount(Platform::UI::Image* self, int32_t current, int32_t max);
void SetFillAmount(Platform::UI::Image* self, int64_t current, int64_t max);
void SetFillAmountIfNotNull(Platform::UI::Image* self, float fillAmount);
void SetFillAmountIfNotNull(Platform::UI::Image* self, int32_t current, int32_t max);
void SetFillAmountIfNotNull(Platform::UI::Image* self, int64_t current, int64_t max);

// Raw images.
using TexturePtr = std::shared_ptr<Platform::Texture>;
void SetTexture(Platform::RawImage* self, TexturePtr texture);
void SetTextureAndSnap(Platform::RawImage* self, TexturePtr texture);
void SetTextureAndActive(Platform::RawImage* self, TexturePtr texture);
void SetTextureAndEnabled(Platform::RawImage* self, TexturePtr texture);
void SetTextureIfNotNull(Platform::RawImage* self, TexturePtr texture);
void SetTextureAndSnapIfNotNull(Platform::RawImage* self, TexturePtr texture);
void SetTextureAndActiveIfNotNull(Platform::RawImage* self, TexturePtr texture);
void SetTextureAndEnabledIfNotNull(Platform::RawImage* self, TexturePtr texture);
float GetUvRectX(const Platform::RawImage* self);
float GetUvRectY(const Platform::RawImage* self);
float GetUvRectWidth(const Platform::RawImage* self);
float GetUvRectHeight(const Platform::RawImage* self);
void SetUvRectX(Platform::RawImage* self, float value);
void SetUvRectY(Platform::RawImage* self, float value);
void SetUvRectWidth(Platform::RawImage* self, float value);
void SetUvRectHeight(Platform::RawImage* self, float value);

// Scroll views and sliders.
void ResetScrollPositionToTop(Platform::ScrollRect* self);
void ResetScrollPositionToBottom(Platform::ScrollRect* self);
void ResetScrollPositionToLeft(Platform::ScrollRect* self);
void ResetScrollPositionToRight(Platform::ScrollRect* self);
void SetMaxValue(const std::vector<Platform::Slider*>& self, float maxValue);
void SetMaxValue(const std::vector<Platform::Slider*>& self, int32_t maxValue);
void SetValueWithoutNotify(const std::vector<Platform::Slider*>& self, int32_t value);
void SetValueWithoutNotify(const std::vector<Platform::Slider*>& self, const std::vector<int32_t>& values);
void SetValueWithoutNotify(const std::vector<Platform::Slider*>& self, const std::vector<float>& values);
void SetValueWithNotify(const std::vector<Platform::Slider*>& self, const std::vector<int32_t>& values);

// Masked (password) or plain characters; the label is redrawn at once.
void SetIsMask(Platform::InputField* self, bool isMask);

// Listener helpers for any control event. Code listeners are known by the id Add returns;
// SetListener (and Set) leaves the new listener as the only code listener. Template-wired
// listeners are not touched.
template <class... Args, class F>
uint64_t Add(Platform::UIEvent<Args...>& self, F&& listener) {
    return self.AddListener(std::forward<F>(listener));
}
template <class... Args>
void Remove(Platform::UIEvent<Args...>& self, uint64_t listenerId) {
    self.RemoveListener(listenerId);
}
template <class... Args, class F>
uint64_t SetListener(Platform::UIEvent<Args...>& self, F&& listener) {
    self.RemoveAllListeners();
    return self.AddListener(std::forward<F>(listener));
}
template <class... Args, class F>
uint64_t Set(Platform::UIEvent<Args...>& self, F&& listener) {
    return SetListener(self, std::forward<F>(listener));
}

}  // namespace Sorvel::UIExtensionMethods
