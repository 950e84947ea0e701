/*
 * Colours the marked nodes of a template, at once or by a tween, whatever component draws them.
 * The functions find markers through TweenSearch, and every colour ends in the marker's Apply,
 * which picks the component to write to. Overloads that take a colour type or a master row turn it
 * into a plain colour first, and the list forms call the single forms target by target. The random
 * light colours draw on one record of used types that all callers share.
 */
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include <array>
#include <stdexcept>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetColorComponent, SetColorComponent);

void SetColorComponent::Apply(const Platform::Color& color) {
    if (auto* sprite = m_spriteRendererCache.Get(this).Raw()) {
        sprite->SetColor(color);
        return;
    }
    if (auto* text = m_textCache.Get(this).Raw()) {
        text->SetColor(color);
        return;
    }
    // There is no return after the line, unlike the two cases above, so an image on the same node
    // is coloured as well.
    if (auto* line = m_lineRendererCache.Get(this).Raw()) {
        line->SetStartColor(color);
        line->SetEndColor(color);
    }
    if (auto* image = m_imageCache.Get(this).Raw()) image->SetColor(color);
}

// Asks in the same order as Apply, so a tween starts from the component that Apply writes to.
// Where Apply writes to both a line and an image, the line's colour is the one reported.
Platform::Color SetColorComponent::GetColor() {
    if (auto* sprite = m_spriteRendererCache.Get(this).Raw()) return sprite->color();
    if (auto* text = m_textCache.Get(this).Raw()) return text->color();
    // Apply gives both ends of a line the same colour, so the start stands for the whole line.
    if (auto* line = m_lineRendererCache.Get(this).Raw()) return line->startColor();
    if (auto* image = m_imageCache.Get(this).Raw()) return image->color();
    throw Platform::NullReferenceException("nothing drawn on " + GetNode()->Name());
}

namespace SetColorComponentExtensionMethods {

namespace {

// The length of this array is also the run length in SetMostLightColorAtRandomOver5, so adding or
// removing a type changes the runs there too.
constexpr std::array MOST_LIGHT_COLOR_AT_RANDOM_COLOR_TYPES{CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE,
                                                            CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,
                                                            CommonSpriteColorType::PINK};
constexpr float MOST_LIGHT_COLOR_AT_RANDOM_ALPHA = 0.5f;

// Lives for the whole process: a new work scene does not make the light colours repeat sooner.
UsedObjects<CommonSpriteColorType>& UsedColorTypes() {
    static UsedObjects<CommonSpriteColorType> usedColorTypes{"SetColorComponent.m_usedColorTypes"};
    return usedColorTypes;
}

Platform::Color ColorOf(CommonSpriteColorType colorType) { return CommonSpriteColorTypeExtensionMethods::GetColor(colorType); }

// V has to be named at the call, because a lambda cannot be matched to a function pointer
// parameter while V is still being deduced. The lambda must also capture nothing, or it would not
// convert to one.
template <class V>
void ByIndex(const std::vector<const Platform::Component*>& targets, const std::vector<V>& values,
             void (*apply)(const Platform::Component*, const V&)) {
    // Checked before the first apply, so a list that is too short changes no target. Surplus
    // values are ignored: three targets with five colours use the first three.
    if (values.size() < targets.size()) throw std::out_of_range("fewer values than targets");
    for (size_t i = 0; i < targets.size(); ++i) apply(targets[i], values[i]);
}

}  // namespace

void SetColor2(const Platform::Component* target, const Platform::Color& color) {
    TweenSearch::First<SetColorComponent>(target, false)->Apply(color);
}
void SetColor2(const Platform::Component* target, CommonSpriteColorType colorType) { SetColor2(target, ColorOf(colorType)); }
void SetColor2(const Platform::Component* target, const IHasColor& row) { SetColor2(target, row.Color()); }

// Targets are coloured in order, so when one without a marker throws, those before it keep the new
// colour and those after it the old.
void SetColor2(const std::vector<const Platform::Component*>& targets, const Platform::Color& color) {
    for (const auto* target : targets) SetColor2(target, color);
}
void SetColor2(const std::vector<const Platform::Component*>& targets, CommonSpriteColorType colorType) {
    // The type is resolved to its colour once for the whole list.
    SetColor2(targets, ColorOf(colorType));
}
void SetColor2(const std::vector<const Platform::Component*>& targets, const std::vector<Platform::Color>& colors) {
    ByIndex<Platform::Color>(targets, colors, [](const Platform::Component* t, const Platform::Color& c) { SetColor2(t, c); });
}
void SetColor2(const std::vector<const Platform::Component*>& targets, const std::vector<CommonSpriteColorType>& colorTypes) {
    ByIndex<CommonSpriteColorType>(targets, colorTypes, [](const Platform::Component* t, const CommonSpriteColorType& c) { SetColor2(t, c); });
}

void SetColor2All(const Platform::Component* target, const Platform::Color& color) {
    for (auto* marker : TweenSearch::All<SetColorComponent>(target, true)) marker->Apply(color);
}
void SetColor2All(const Platform::Component* target, CommonSpriteColorType colorType) { SetColor2All(target, ColorOf(colorType)); }
void SetColor2All(const std::vector<const Platform::Component*>& targets, const Platform::Color& color) {
    for (const auto* target : targets) SetColor2All(target, color);
}
void SetColor2All(const std::vector<const Platform::Component*>& targets, const std::vector<Platform::Color>& colors) {
    ByIndex<Platform::Color>(targets, colors, [](const Platform::Component* t, const Platform::Color& c) { SetColor2All(t, c); });
}

void MarkAsRed2(const Platform::Component* target) { SetColor2(target, CommonSpriteColorType::RED); }
void MarkAsRed2(const std::vector<const Platform::Component*>& targets) { SetColor2(targets, CommonSpriteColorType::RED); }
void MarkAsAqua2(const Platform::Component* target) { SetColor2(target, CommonSpriteColorType::AQUA); }
void MarkAsAqua2(const std::vector<const Platform::Component*>& targets) { SetColor2(targets, CommonSpriteColorType::AQUA); }
void MarkAsBlack2(const Platform::Component* target) { SetColor2(target, CommonSpriteColorType::BLACK); }
void MarkAsBlack2(const std::vector<const Platform::Component*>& targets) { SetColor2(targets, CommonSpriteColorType::BLACK); }
void MarkAsRed2All(const Platform::Component* target) { SetColor2All(target, CommonSpriteColorType::RED); }
void MarkAsRed2If(const Platform::Component* target, bool condition) {
    if (condition) MarkAsRed2(target);
}
void MarkAsRed2AllIf(const Platform::Component* target, bool condition) {
    if (condition) MarkAsRed2All(target);
}
void RemoveAndMarkAsRed2If(const Platform::Component* target, bool condition, const std::vector<const Platform::Component*>& texts) {
    // When the condition is false the texts keep their tags too, not just their colour.
    if (!condition) return;
    SetTextComponentExtensionMethods::RemoveTag2(texts);
    MarkAsRed2(target);
}

Platform::Tween DOColor2(const Platform::Component* target, const Platform::Color& endValue, float duration) {
    // The marker is searched for once, when the call is made; a marker that becomes active later
    // does not take over the running tween.
    SetColorComponent* marker = TweenSearch::First<SetColorComponent>(target, false);
    // The tween calls the getter and setter on later updates, when the marker may be gone. Through
    // the reference they then return a default colour or do nothing, instead of touching a
    // destroyed object.
    Platform::Ref<SetColorComponent> ref(marker);
    auto getter = [ref] { return ref ? ref->GetColor() : Platform::Color(); };
    auto setter = [ref](Platform::Color c) {
        if (ref) ref->Apply(c);
    };
    // The tween carries the caller's component as its target, so it can be found by that, but its
    // life is bound to the marker's node, which may lie further down.
    return Platform::To(getter, setter, endValue, duration).SetTarget(const_cast<Platform::Component*>(target)).SetLink(marker->GetNode());
}

// Joined tweens run side by side, so the sequence lasts duration however many targets there are;
// an empty list gives an empty sequence.
Platform::Sequence DOColor2(const std::vector<const Platform::Component*>& targets, const Platform::Color& endValue, float duration) {
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (const auto* target : targets) sequence.Join(DOColor2(target, endValue, duration));
    return sequence;
}

std::vector<Platform::Color> GetMostLightColorAtRandom(int count) {
    auto types = UsedColorTypes().GetMultiple(MOST_LIGHT_COLOR_AT_RANDOM_COLOR_TYPES, count);
    std::vector<Platform::Color> colors;
    colors.reserve(types.size());
    for (auto type : types) {
        Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetMostLightColor(type);
        // Replaces whatever alpha the light colour came with.
        color.a = MOST_LIGHT_COLOR_AT_RANDOM_ALPHA;
        colors.push_back(color);
    }
    return colors;
}

void SetMostLightColorAtRandom(const std::vector<const Platform::Component*>& targets) {
    // Asks for exactly one colour per target, which gives the index-wise form the length it needs.
    SetColor2(targets, GetMostLightColorAtRandom(static_cast<int>(targets.size())));
}
void SetMostLightColorAtRandomIf(const std::vector<const Platform::Component*>& targets, bool condition) {
    if (condition) SetMostLightColorAtRandom(targets);
}
// Adds whole runs until there are enough colours. Seven targets take two runs, so ten colours are
// drawn, the first seven are used and targets 1 to 5 all differ. With no targets the loop does not
// run and nothing is drawn from the record.
void SetMostLightColorAtRandomOver5(const std::vector<const Platform::Component*>& targets) {
    std::vector<Platform::Color> colors;
    while (colors.size() < targets.size()) {
        auto run = GetMostLightColorAtRandom(static_cast<int>(MOST_LIGHT_COLOR_AT_RANDOM_COLOR_TYPES.size()));
        colors.insert(colors.end(), run.begin(), run.end());
    }
    SetColor2(targets, colors);
}

}  // namespace SetColorComponentExtensionMethods

}  // namespace MyProject
