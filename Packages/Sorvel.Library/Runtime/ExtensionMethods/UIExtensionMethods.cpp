/*
 * Implements short helpers over UI components: rectangle placement, colours, sprites, fill
 * amounts, textures, scroll positions, sliders and input masking. Single-axis setters read the
 * current vector, replace one component and write the whole vector back. Graphic overloads find
 * their rectangle through RectOf and hand over to the rectangle overloads, so the arithmetic lives
 * in one place. List overloads run in index order and are not all-or-nothing: an exception at one
 * entry leaves the earlier entries changed. No state is kept here; it stays in the components.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"

#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"

namespace Sorvel::UIExtensionMethods {

using Platform::Graphic;
using Platform::RawImage;
using Platform::RectTransform;
using Platform::UI::Image;

using EngineObjectGuard::Require;

namespace {

// A graphic's own rectangle; a graphic on a node without one cannot be placed.
RectTransform* RectOf(const Graphic* self) {
    // Taking a const graphic lets getters and setters share this lookup, while the returned
    // rectangle stays writable.
    RectTransform* rect = Require(self).rectTransform();
    if (!rect) throw Platform::NullReferenceException();
    return rect;
}

// Lenient lookup for the list forms that hide images without a sprite: an index past the end gives
// null instead of throwing. The pointer refers into the list, so it holds only while the list is
// unchanged.
template <class T>
const T* ElementOrNull(const std::vector<T>& list, size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

// Strict counterpart of ElementOrNull, for lists where each target needs its own value.
template <class T>
const T& ElementAt(const std::vector<T>& list, size_t i) {
    if (i >= list.size()) throw Platform::IndexOutOfRangeException();
    return list[i];
}

glm::vec2 WithX(glm::vec2 v, float x) { return {x, v.y}; }
glm::vec2 WithY(glm::vec2 v, float y) { return {v.x, y}; }

}  // namespace

void ResetAnchoredPosition(RectTransform* self) { Require(self).SetAnchoredPosition({0, 0}); }
// The object expression of a call is evaluated before its arguments (since C++17), so Require has
// checked self by the time self->anchoredPosition() reads through it. The other single-axis
// setters and the Add forms rely on the same order; keep the guard first if such a line is split.
void SetAnchoredPositionX(RectTransform* self, float x) { Require(self).SetAnchoredPosition(WithX(self->anchoredPosition(), x)); }
void SetAnchoredPositionY(RectTransform* self, float y) { Require(self).SetAnchoredPosition(WithY(self->anchoredPosition(), y)); }
void SetAnchoredPosition(RectTransform* self, glm::vec2 v) { Require(self).SetAnchoredPosition(v); }
void SetAnchoredPosition(RectTransform* self, float x, float y) { SetAnchoredPosition(self, glm::vec2(x, y)); }
// Adding zero leaves the other axis alone: (10, 5) plus (3, 0) gives (13, 5).
void AddAnchoredPositionX(RectTransform* self, float x) { AddAnchoredPosition(self, x, 0); }
void AddAnchoredPositionY(RectTransform* self, float y) { AddAnchoredPosition(self, 0, y); }
void AddAnchoredPosition(RectTransform* self, glm::vec2 v) { Require(self).SetAnchoredPosition(self->anchoredPosition() + v); }
void AddAnchoredPosition(RectTransform* self, float x, float y) { AddAnchoredPosition(self, glm::vec2(x, y)); }
void SetOffsetMaxX(RectTransform* self, float x) { Require(self).SetOffsetMax(WithX(self->offsetMax(), x)); }
void SetOffsetMaxY(RectTransform* self, float y) { Require(self).SetOffsetMax(WithY(self->offsetMax(), y)); }
void SetOffsetMax(RectTransform* self, glm::vec2 v) { Require(self).SetOffsetMax(v); }
void SetOffsetMax(RectTransform* self, float x, float y) { SetOffsetMax(self, glm::vec2(x, y)); }
void SetOffsetMinX(RectTransform* self, float x) { Require(self).SetOffsetMin(WithX(self->offsetMin(), x)); }
void SetOffsetMinY(RectTransform* self, float y) { Require(self).SetOffsetMin(WithY(self->offsetMin(), y)); }
void SetOffsetMin(RectTransform* self, glm::vec2 v) { Require(self).SetOffsetMin(v); }
void SetOffsetMin(RectTransform* self, float x, float y) { SetOffsetMin(self, glm::vec2(x, y)); }
void SetAnchorMinX(RectTransform* self, float x) { Require(self).SetAnchorMin(WithX(self->anchorMin(), x)); }
void SetAnchorMinY(RectTransform* self, float y) { Require(self).SetAnchorMin(WithY(self->anchorMin(), y)); }
void SetAnchorMin(RectTransform* self, glm::vec2 v) { Require(self).SetAnchorMin(v); }
void SetAnchorMin(RectTransform* self, float x, float y) { SetAnchorMin(self, glm::vec2(x, y)); }
void SetAnchorMaxX(RectTransform* self, float x) { Require(self).SetAnchorMax(WithX(self->anchorMax(), x)); }
void SetAnchorMaxY(RectTransform* self, float y) { Require(self).SetAnchorMax(WithY(self->anchorMax(), y)); }
void SetAnchorMax(RectTransform* self, glm::vec2 v) { Require(self).SetAnchorMax(v); }
void SetAnchorMax(RectTransform* self, float x, float y) { SetAnchorMax(self, glm::vec2(x, y)); }
void SetPivotX(RectTransform* self, float x) { Require(self).SetPivot(WithX(self->pivot(), x)); }
void SetPivotY(RectTransform* self, float y) { Require(self).SetPivot(WithY(self->pivot(), y)); }
void SetPivot(RectTransform* self, glm::vec2 v) { Require(self).SetPivot(v); }
void SetPivot(RectTransform* self, float x, float y) { SetPivot(self, glm::vec2(x, y)); }
void SetSizeDeltaX(RectTransform* self, float x) { Require(self).SetSizeDelta(WithX(self->sizeDelta(), x)); }
void SetSizeDeltaY(RectTransform* self, float y) { Require(self).SetSizeDelta(WithY(self->sizeDelta(), y)); }
void SetSizeDelta(RectTransform* self, glm::vec2 v) { Require(self).SetSizeDelta(v); }
void SetSizeDelta(RectTransform* self, float x, float y) { SetSizeDelta(self, glm::vec2(x, y)); }
void AddSizeDeltaX(RectTransform* self, float x) { AddSizeDelta(self, x, 0); }
void AddSizeDeltaY(RectTransform* self, float y) { AddSizeDelta(self, 0, y); }
void AddSizeDelta(RectTransform* self, glm::vec2 v) { Require(self).SetSizeDelta(self->sizeDelta() + v); }
void AddSizeDelta(RectTransform* self, float x, float y) { AddSizeDelta(self, glm::vec2(x, y)); }

// The pivot tells which share of the width lies left of the anchored position. With position 100,
// size delta 200, pivot 0.25 and scale 2, left is 100 - 200 * 0.25 * 2 = 0. The size delta is
// taken as the full size, and rotation is not considered.
float GetAnchoredPositionLeft(const RectTransform* self) {
    const RectTransform& r = Require(self);
    return r.anchoredPosition().x - r.sizeDelta().x * r.pivot().x * r.GetNode()->LocalScale().x;
}
// The remaining share lies to the right: the same numbers give 100 + 200 * 0.75 * 2 = 400.
float GetAnchoredPositionRight(const RectTransform* self) {
    const RectTransform& r = Require(self);
    return r.anchoredPosition().x + r.sizeDelta().x * (1 - r.pivot().x) * r.GetNode()->LocalScale().x;
}
float GetAnchoredPositionBottom(const RectTransform* self) {
    const RectTransform& r = Require(self);
    return r.anchoredPosition().y - r.sizeDelta().y * r.pivot().y * r.GetNode()->LocalScale().y;
}
float GetAnchoredPositionTop(const RectTransform* self) {
    const RectTransform& r = Require(self);
    return r.anchoredPosition().y + r.sizeDelta().y * (1 - r.pivot().y) * r.GetNode()->LocalScale().y;
}
// The result holds the lower left corner and the extent, not four edges: edges 0 and 400 give x 0
// and width 400. A negative scale makes the extent negative.
Platform::Rect GetAnchoredEdge(const RectTransform* self) {
    const float left = GetAnchoredPositionLeft(self);
    const float bottom = GetAnchoredPositionBottom(self);
    return {left, bottom, GetAnchoredPositionRight(self) - left, GetAnchoredPositionTop(self) - bottom};
}
void SetSizeDeltaY(const std::vector<RectTransform*>& self, float y) {
    for (RectTransform* r : self) SetSizeDeltaY(r, y);
}

// From here the Graphic overloads resolve the rectangle first, so a graphic without one throws
// before any value changes. The rectangle then passes through its own guard in the overload it
// reaches.
void ResetAnchoredPosition(Graphic* self) { ResetAnchoredPosition(RectOf(self)); }
void SetAnchoredPositionX(Graphic* self, float x) { SetAnchoredPositionX(RectOf(self), x); }
void SetAnchoredPositionY(Graphic* self, float y) { SetAnchoredPositionY(RectOf(self), y); }
void SetAnchoredPosition(Graphic* self, glm::vec2 v) { SetAnchoredPosition(RectOf(self), v); }
void SetAnchoredPosition(Graphic* self, float x, float y) { SetAnchoredPosition(RectOf(self), x, y); }
void AddAnchoredPositionX(Graphic* self, float x) { AddAnchoredPositionX(RectOf(self), x); }
void AddAnchoredPositionY(Graphic* self, float y) { AddAnchoredPositionY(RectOf(self), y); }
void AddAnchoredPosition(Graphic* self, glm::vec2 v) { AddAnchoredPosition(RectOf(self), v); }
void AddAnchoredPosition(Graphic* self, float x, float y) { AddAnchoredPosition(RectOf(self), x, y); }
void SetOffsetMaxX(Graphic* self, float x) { SetOffsetMaxX(RectOf(self), x); }
void SetOffsetMaxY(Graphic* self, float y) { SetOffsetMaxY(RectOf(self), y); }
void SetOffsetMax(Graphic* self, glm::vec2 v) { SetOffsetMax(RectOf(self), v); }
void SetOffsetMax(Graphic* self, float x, float y) { SetOffsetMax(RectOf(self), x, y); }
void SetOffsetMinX(Graphic* self, float x) { SetOffsetMinX(RectOf(self), x); }
void SetOffsetMinY(Graphic* self, float y) { SetOffsetMinY(RectOf(self), y); }
void SetOffsetMin(Graphic* self, glm::vec2 v) { SetOffsetMin(RectOf(self), v); }
void SetOffsetMin(Graphic* self, float x, float y) { SetOffsetMin(RectOf(self), x, y); }
void SetAnchorMinX(Graphic* self, float x) { SetAnchorMinX(RectOf(self), x); }
void SetAnchorMinY(Graphic* self, float y) { SetAnchorMinY(RectOf(self), y); }
void SetAnchorMin(Graphic* self, glm::vec2 v) { SetAnchorMin(RectOf(self), v); }
void SetAnchorMin(Graphic* self, float x, float y) { SetAnchorMin(RectOf(self), x, y); }
void SetAnchorMaxX(Graphic* self, float x) { SetAnchorMaxX(RectOf(self), x); }
void SetAnchorMaxY(Graphic* self, float y) { SetAnchorMaxY(RectOf(self), y); }
void SetAnchorMax(Graphic* self, glm::vec2 v) { SetAnchorMax(RectOf(self), v); }
void SetAnchorMax(Graphic* self, float x, float y) { SetAnchorMax(RectOf(self), x, y); }
void SetPivotX(Graphic* self, float x) { SetPivotX(RectOf(self), x); }
void SetPivotY(Graphic* self, float y) { SetPivotY(RectOf(self), y); }
void SetPivot(Graphic* self, glm::vec2 v) { SetPivot(RectOf(self), v); }
void SetPivot(Graphic* self, float x, float y) { SetPivot(RectOf(self), x, y); }
void SetSizeDeltaX(Graphic* self, float x) { SetSizeDeltaX(RectOf(self), x); }
void SetSizeDeltaY(Graphic* self, float y) { SetSizeDeltaY(RectOf(self), y); }
void SetSizeDelta(Graphic* self, glm::vec2 v) { SetSizeDelta(RectOf(self), v); }
void SetSizeDelta(Graphic* self, float x, float y) { SetSizeDelta(RectOf(self), x, y); }
void AddSizeDeltaX(Graphic* self, float x) { AddSizeDeltaX(RectOf(self), x); }
void AddSizeDeltaY(Graphic* self, float y) { AddSizeDeltaY(RectOf(self), y); }
void AddSizeDelta(Graphic* self, glm::vec2 v) { AddSizeDelta(RectOf(self), v); }
void AddSizeDelta(Graphic* self, float x, float y) { AddSizeDelta(RectOf(self), x, y); }
float GetAnchoredPositionLeft(const Graphic* self) { return GetAnchoredPositionLeft(RectOf(self)); }
float GetAnchoredPositionRight(const Graphic* self) { return GetAnchoredPositionRight(RectOf(self)); }
float GetAnchoredPositionBottom(const Graphic* self) { return GetAnchoredPositionBottom(RectOf(self)); }
float GetAnchoredPositionTop(const Graphic* self) { return GetAnchoredPositionTop(RectOf(self)); }
Platform::Rect GetAnchoredEdge(const Graphic* self) { return GetAnchoredEdge(RectOf(self)); }

void SetAlpha(Graphic* self, float alpha) {
    // The colour is copied, changed and stored back, so red, green and blue survive. The guard on
    // this line also covers the later use of self.
    Platform::Color c = Require(self).color();
    c.a = alpha;
    self->SetColor(c);
}
void SetColor(Graphic* self, const Platform::Color& color) { Require(self).SetColor(color); }
void SetColor(Graphic* self, float r, float g, float b, float a) { Require(self).SetColor(Platform::Color(r, g, b, a)); }
// Keeps the current alpha by reading it and passing it to the four-float overload.
void SetColor(Graphic* self, float r, float g, float b) { SetColor(self, r, g, b, Require(self).color().a); }
void SetColor(Graphic* self, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Bytes map to 0..1 with 255 as exactly 1; 51 gives 0.2. The float divisor avoids integer
    // division, which would turn values below 255 into 0.
    Require(self).SetColor(Platform::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f));
}
void SetColor(Graphic* self, uint8_t r, uint8_t g, uint8_t b) {
    // The cast selects the four-byte overload; a float alpha beside three bytes would make the
    // call ambiguous. Alpha is truncated to a byte on the way: 0.5 becomes 127 and is stored as
    // 127 / 255, about 0.498.
    SetColor(self, r, g, b, static_cast<uint8_t>(Require(self).color().a * 255.0f));
}
void SetColor(const std::vector<Image*>& self, const std::vector<Platform::Color>& colors) {
    // The colour is looked up before the call, so a missing one throws without touching image i.
    for (size_t i = 0; i < self.size(); ++i) SetColor(static_cast<Graphic*>(self[i]), ElementAt(colors, i));
}

void SetSprite(Image* self, SpritePtr sprite) { Require(self).SetSprite(std::move(sprite)); }
void SetSprite(const std::vector<Image*>& self, const SpritePtr& sprite) {
    for (Image* image : self) SetSprite(image, sprite);
}
void SetSprite(const std::vector<Image*>& self, const std::vector<SpritePtr>& sprites) {
    for (size_t i = 0; i < self.size(); ++i) SetSprite(self[i], ElementAt(sprites, i));
}
void SetSpriteAndSnap(Image* self, SpritePtr sprite) {
    SetSprite(self, std::move(sprite));
    // Comes after the assignment so that the size is taken with the new sprite in place.
    self->SetNativeSize();
}
void SetSpriteAndActive(Image* self, SpritePtr sprite) {
    // Recorded before the move, because sprite can no longer be relied on to tell whether there
    // was one.
    const bool show = sprite != nullptr;
    SetSprite(self, std::move(sprite));
    self->GetNode()->SetActive(show);
}
void SetSpriteAndEnabled(Image* self, SpritePtr sprite) {
    const bool show = sprite != nullptr;
    SetSprite(self, std::move(sprite));
    // Switches only the image component, where the Active form switches the whole node and with it
    // the node's children.
    self->SetEnabled(show);
}
void SetSpriteAndActive(const std::vector<Image*>& self, const std::vector<SpritePtr>& sprites) {
    for (size_t i = 0; i < self.size(); ++i) {
        // With 5 images and 3 sprites, images 3 and 4 receive a null sprite and are deactivated;
        // the list may be short without an error.
        const SpritePtr* s = ElementOrNull(sprites, i);
        SetSpriteAndActive(self[i], s ? *s : nullptr);
    }
}
void SetSpriteAndEnabled(const std::vector<Image*>& self, const std::vector<SpritePtr>& sprites) {
    for (size_t i = 0; i < self.size(); ++i) {
        const SpritePtr* s = ElementOrNull(sprites, i);
        SetSpriteAndEnabled(self[i], s ? *s : nullptr);
    }
}
// Only the image may be absent in the IfNotNull forms; a null sprite is still passed on, and in
// the Active and Enabled forms it hides the image.
void SetSpriteIfNotNull(Image* self, SpritePtr sprite) {
    if (!Platform::IsNull(self)) SetSprite(self, std::move(sprite));
}
void SetSpriteAndSnapIfNotNull(Image* self, SpritePtr sprite) {
    if (!Platform::IsNull(self)) SetSpriteAndSnap(self, std::move(sprite));
}
void SetSpriteAndActiveIfNotNull(Image* self, SpritePtr sprite) {
    if (!Platform::IsNull(self)) SetSpriteAndActive(self, std::move(sprite));
}
void SetSpriteAndEnabledIfNotNull(Image* self, SpritePtr sprite) {
    if (!Platform::IsNull(self)) SetSpriteAndEnabled(self, std::move(sprite));
}
void SetSpriteAndFitWidthByHeight(Image* self, SpritePtr sprite) {
    // Both checks come before the first change, so a missing image or sprite leaves everything as
    // it was.
    Require(self);
    if (!sprite) throw Platform::NullReferenceException();
    // Read before the sprite is moved away.
    const Platform::Rect pixels = sprite->rect();
    SetSprite(self, std::move(sprite));
    RectTransform* rect = RectOf(self);
    const float height = rect->rect().height;
    // Axis 0 is the horizontal one. The height stays and the width follows the sprite's
    // proportions: height 100 with a 300 by 150 sprite gives 100 * 300 / 150 = 200.
    rect->SetSizeWithCurrentAnchors(0, height * pixels.width / pixels.height);
}
void SetSpriteAndFitWidthByHeight(const std::vector<Image*>& self, const SpritePtr& sprite) {
    for (Image* image : self) SetSpriteAndFitWidthByHeight(image, sprite);
}
void SetSpriteAndFitWidthByHeight(const std::vector<Image*>& self, const std::vector<SpritePtr>& sprites) {
    for (size_t i = 0; i < self.size(); ++i) SetSpriteAndFitWidthByHeight(self[i], ElementAt(sprites, i));
}
void SetSpriteAndFitWidthByHeightAndActive(const std::vector<Image*>& self, const std::vector<SpritePtr>& sprites) {
    for (size_t i = 0; i < self.size(); ++i) {
        const SpritePtr* s = ElementOrNull(sprites, i);
        const bool show = s && *s;
        // The node is switched before the fit, so an image being shown is already active when its
        // height is read. An image without a sprite is only deactivated and keeps its old sprite,
        // unlike in SetSpriteAndActive, which stores the null.
        Require(self[i]).GetNode()->SetActive(show);
        if (show) SetSpriteAndFitWidthByHeight(self[i], *s);
    }
}
void SetNativeSize(const std::vector<Image*>& self) {
    for (Image* image : self) Require(image).SetNativeSize();
}
void SetFillAmount(Image* self, float fillAmount) { Require(self).SetFillAmount(fillAmount); }
void SetFillAmount(Image* self, int32_t current, int32_t max) {
    // A maximum of 0 gives an empty fill instead of a division by zero. Converting first keeps the
    // fraction: 3 of 4 gives 0.75, where integer division would give 0. The ratio is not clamped
    // here.
    SetFillAmount(self, max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max));
}
void SetFillAmount(Image* self, int64_t current, int64_t max) {
    // Each count is rounded to float precision before dividing, so values above 16777216 may lose
    // their lowest digits; the ratio changes only very slightly.
    SetFillAmount(self, max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max));
}
void SetFillAmountIfNotNull(Image* self, float fillAmount) {
    if (!Platform::IsNull(self)) SetFillAmount(self, fillAmount);
}
void SetFillAmountIfNotNull(Image* self, int32_t current, int32_t max) {
    if (!Platform::IsNull(self)) SetFillAmount(self, current, max);
}
void SetFillAmountIfNotNull(Image* self, int64_t current, int64_t max) {
    if (!Platform::IsNull(self)) SetFillAmount(self, current, max);
}

void SetTexture(RawImage* self, TexturePtr texture) { Require(self).SetTexture(std::move(texture)); }
void SetTextureAndSnap(RawImage* self, TexturePtr texture) {
    SetTexture(self, std::move(texture));
    // Runs after the texture is set, for the same reason as in the sprite form.
    self->SetNativeSize();
}
void SetTextureAndActive(RawImage* self, TexturePtr texture) {
    // Taken before the move, while texture still tells whether there is one.
    const bool show = texture != nullptr;
    SetTexture(self, std::move(texture));
    self->GetNode()->SetActive(show);
}
void SetTextureAndEnabled(RawImage* self, TexturePtr texture) {
    const bool show = texture != nullptr;
    SetTexture(self, std::move(texture));
    self->SetEnabled(show);
}
// Skips only an absent image; a null texture is still assigned.
void SetTextureIfNotNull(RawImage* self, TexturePtr texture) {
    if (!Platform::IsNull(self)) SetTexture(self, std::move(texture));
}
void SetTextureAndSnapIfNotNull(RawImage* self, TexturePtr texture) {
    if (!Platform::IsNull(self)) SetTextureAndSnap(self, std::move(texture));
}
void SetTextureAndActiveIfNotNull(RawImage* self, TexturePtr texture) {
    if (!Platform::IsNull(self)) SetTextureAndActive(self, std::move(texture));
}
void SetTextureAndEnabledIfNotNull(RawImage* self, TexturePtr texture) {
    if (!Platform::IsNull(self)) SetTextureAndEnabled(self, std::move(texture));
}
float GetUvRectX(const RawImage* self) { return Require(self).uvRect().x; }
float GetUvRectY(const RawImage* self) { return Require(self).uvRect().y; }
float GetUvRectWidth(const RawImage* self) { return Require(self).uvRect().width; }
float GetUvRectHeight(const RawImage* self) { return Require(self).uvRect().height; }
// The rectangle is stored as a corner and a size, so moving x shifts the window without resizing
// it: x 0.25 with width 0.5 covers 0.25 to 0.75, and setting x to 0.5 makes that 0.5 to 1.
void SetUvRectX(RawImage* self, float value) {
    Platform::Rect r = Require(self).uvRect();
    r.x = value;
    self->SetUvRect(r);
}
void SetUvRectY(RawImage* self, float value) {
    Platform::Rect r = Require(self).uvRect();
    r.y = value;
    self->SetUvRect(r);
}
void SetUvRectWidth(RawImage* self, float value) {
    Platform::Rect r = Require(self).uvRect();
    r.width = value;
    self->SetUvRect(r);
}
void SetUvRectHeight(RawImage* self, float value) {
    Platform::Rect r = Require(self).uvRect();
    r.height = value;
    self->SetUvRect(r);
}

// The vertical position counts upwards, 1 at the top and 0 at the bottom; the horizontal one runs
// from 0 at the left to 1 at the right.
void ResetScrollPositionToTop(Platform::ScrollRect* self) { Require(self).SetVerticalNormalizedPosition(1); }
void ResetScrollPositionToBottom(Platform::ScrollRect* self) { Require(self).SetVerticalNormalizedPosition(0); }
void ResetScrollPositionToLeft(Platform::ScrollRect* self) { Require(self).SetHorizontalNormalizedPosition(0); }
void ResetScrollPositionToRight(Platform::ScrollRect* self) { Require(self).SetHorizontalNormalizedPosition(1); }
void SetMaxValue(const std::vector<Platform::Slider*>& self, float maxValue) {
    for (Platform::Slider* s : self) Require(s).SetMaxValue(maxValue);
}
// The cast selects the float overload; without it the call would resolve to this same function and
// recurse without end.
void SetMaxValue(const std::vector<Platform::Slider*>& self, int32_t maxValue) { SetMaxValue(self, static_cast<float>(maxValue)); }
void SetValueWithoutNotify(const std::vector<Platform::Slider*>& self, int32_t value) {
    for (Platform::Slider* s : self) Require(s).SetValueWithoutNotify(static_cast<float>(value));
}
void SetValueWithoutNotify(const std::vector<Platform::Slider*>& self, const std::vector<int32_t>& values) {
    // Needs at least as many values as sliders; surplus values are ignored.
    for (size_t i = 0; i < self.size(); ++i) Require(self[i]).SetValueWithoutNotify(static_cast<float>(ElementAt(values, i)));
}
void SetValueWithoutNotify(const std::vector<Platform::Slider*>& self, const std::vector<float>& values) {
    for (size_t i = 0; i < self.size(); ++i) Require(self[i]).SetValueWithoutNotify(ElementAt(values, i));
}
void SetValueWithNotify(const std::vector<Platform::Slider*>& self, const std::vector<int32_t>& values) {
    // Uses SetValue, unlike the forms above, so code that reacts to a change runs while later
    // sliders still hold their old values.
    for (size_t i = 0; i < self.size(); ++i) Require(self[i]).SetValue(static_cast<float>(ElementAt(values, i)));
}

void SetIsMask(Platform::InputField* self, bool isMask) {
    Require(self).SetContentType(isMask ? Platform::InputField::ContentType::Password : Platform::InputField::ContentType::Standard);
    // Must follow the content type change, so that text already entered is shown again under the
    // new type.
    self->ForceLabelUpdate();
}

}  // namespace Sorvel::UIExtensionMethods
