/*
 * Keeps the formatter choice of each engine and measures text for the helpers in the header. Edge
 * queries scan the character records for an extreme in the text's own space, then either add the
 * node's local position or pass the point through its transform. Component checks go through
 * Detail::Require, which throws for an absent or destroyed text before anything is read.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include <algorithm>
#include <functional>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Packages/Sorvel.Library/Runtime/TextId/DefaultStringFormatter.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"

namespace Sorvel::TextExtensionMethods {

namespace {

const DefaultStringFormatter g_defaultFormatter{};  // stateless
// An empty slot means that the default formatter is in use.
Platform::EngineLocal<std::shared_ptr<const IStringFormatter>> g_formatter;

Platform::Node* NodeOf(Platform::TextBase* self) {
    // A TextBase pointer does not give access to the node, so it is cross-cast to Component; a
    // text that is no component throws the same error as a null one.
    auto* component = dynamic_cast<Platform::Component*>(&Detail::Require(self));
    if (!component || Platform::IsNull(component->transform())) throw Platform::NullReferenceException();
    return component->transform();
}

// The laid-out characters in use (records beyond the count would be stale).
const Platform::TextCharacterInfo* Characters(Platform::TextBase* self, size_t& count) {
    const Platform::TextInfo& info = Detail::Require(self).textInfo();
    // The count is clamped at both ends: 10 records with a count of 4 give 4, and a negative count
    // becomes 0 and throws below.
    count = std::min(info.characterInfo.size(), static_cast<size_t>(std::max(info.characterCount, 0)));
    if (count == 0) throw Platform::InvalidOperationException("Sequence contains no elements.");
    return info.characterInfo.data();
}

// The first character seeds the result, so no sentinel value is needed; this relies on Characters
// having rejected an empty layout.
float Extreme(Platform::TextBase* self, const std::function<float(const Platform::TextCharacterInfo&)>& read, bool largest) {
    size_t count = 0;
    const Platform::TextCharacterInfo* chars = Characters(self, count);
    float result = read(chars[0]);
    for (size_t i = 1; i < count; ++i) result = largest ? std::max(result, read(chars[i])) : std::min(result, read(chars[i]));
    return result;
}

float MinLeft(Platform::TextBase* self) { return Extreme(self, [](const auto& c) { return c.bottomLeft.x; }, false); }
float MinBottom(Platform::TextBase* self) { return Extreme(self, [](const auto& c) { return c.bottomLeft.y; }, false); }
float MaxRight(Platform::TextBase* self) { return Extreme(self, [](const auto& c) { return c.topRight.x; }, true); }
float MaxTop(Platform::TextBase* self) { return Extreme(self, [](const auto& c) { return c.topRight.y; }, true); }

}  // namespace

// The returned reference does not share ownership, so it must not be held across a SetFormatter
// call, which may release the formatter.
const IStringFormatter& Formatter() {
    const auto& formatter = g_formatter.Get();
    return formatter ? *formatter : g_defaultFormatter;
}

void SetFormatter(std::shared_ptr<const IStringFormatter> formatter) { g_formatter = std::move(formatter); }

namespace Detail {

Platform::TextBase& Require(Platform::TextBase* self) {
    if (Platform::IsNull(self)) throw Platform::NullReferenceException();
    return *self;
}

std::string FromUtf16(char16_t value) {
    std::string out;
    // A unit in D800..DFFF is half of a pair and has no UTF-8 form of its own.
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    Utf8Characters::Append(out, surrogate ? U'\uFFFD' : static_cast<char32_t>(value));
    return out;
}

}  // namespace Detail

void RemoveTag(Platform::TextBase* self) {
    Platform::TextBase& text = Detail::Require(self);
    // The parsed text is held in a local string, so SetText does not read from a buffer it may be
    // rewriting.
    const std::string parsed = text.GetParsedText();
    text.SetText(parsed);
}

glm::vec2 GetPreferredSize(Platform::TextBase* self) { return Detail::Require(self).GetPreferredValues(); }
float GetPreferredWidthHalf(Platform::TextBase* self) { return GetPreferredSize(self).x * 0.5f; }
float GetPreferredHeightHalf(Platform::TextBase* self) { return GetPreferredSize(self).y * 0.5f; }

glm::vec2 GetSizeDelta(Platform::TextBase* self) {
    Platform::RectTransform* rect = NodeOf(self)->Rect();
    if (!rect) throw Platform::NullReferenceException();
    return rect->sizeDelta();
}
float GetSizeDeltaX(Platform::TextBase* self) { return GetSizeDelta(self).x; }
float GetSizeDeltaY(Platform::TextBase* self) { return GetSizeDelta(self).y; }

float GetFontSizeAmount(Platform::TextBase* self) {
    Platform::TextBase& text = Detail::Require(self);
    const float lo = text.fontSizeMin();
    const float hi = text.fontSizeMax();
    // Equal limits would divide by zero. With limits 10 and 30, a font size of 15 gives 5 / 20 =
    // 0.25.
    if (lo == hi) return 0.0f;
    const float a = (text.fontSize() - lo) / (hi - lo);
    return a < 0.0f ? 0.0f : std::min(a, 1.0f);
}

float GetLocalEdgeLeft(Platform::TextBase* self) { return MinLeft(self) + NodeOf(self)->LocalPosition().x; }
float GetLocalEdgeBottom(Platform::TextBase* self) { return MinBottom(self) + NodeOf(self)->LocalPosition().y; }
float GetLocalEdgeRight(Platform::TextBase* self) { return MaxRight(self) + NodeOf(self)->LocalPosition().x; }
float GetLocalEdgeTop(Platform::TextBase* self) { return MaxTop(self) + NodeOf(self)->LocalPosition().y; }
// With the node at x 100 and a preferred width of 80 this gives 60. No character records are read,
// so an empty text does not throw here.
float GetLocalEdgeLeft2(Platform::TextBase* self) { return NodeOf(self)->LocalPosition().x - GetPreferredWidthHalf(self); }

// Only the measured coordinate is filled in, so on a rotated node the result is where that one
// point lands, not the outermost rotated corner.
float GetEdgeLeft(Platform::TextBase* self) { return NodeOf(self)->TransformPoint({MinLeft(self), 0, 0}).x; }
float GetEdgeBottom(Platform::TextBase* self) { return NodeOf(self)->TransformPoint({0, MinBottom(self), 0}).y; }
float GetEdgeRight(Platform::TextBase* self) { return NodeOf(self)->TransformPoint({MaxRight(self), 0, 0}).x; }
float GetEdgeTop(Platform::TextBase* self) { return NodeOf(self)->TransformPoint({0, MaxTop(self), 0}).y; }

}  // namespace Sorvel::TextExtensionMethods
