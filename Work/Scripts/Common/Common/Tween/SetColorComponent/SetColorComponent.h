#pragma once
#include <vector>
#include "Base/Scripts/System/Data/IColorMarker.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Color.h"

namespace Platform {
class Sequence;
class SpriteRenderer;
class Tween;
class TextBase;
class LineRenderer;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

enum class CommonSpriteColorType : int;
class IHasColor;

// Marks the node whose drawing takes a template's colour, however it is drawn.
class SetColorComponent final : public Sorvel::CacheableBehaviour, public IColorMarker {
public:
    // A sprite renderer or else a text takes the colour alone; otherwise a line renderer and a UI
    // image on the node both take it.
    void Apply(const Platform::Color& color) override;
    // NullReferenceException when the node has none of the four.
    Platform::Color GetColor();

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    Sorvel::GetComponentCache<Platform::LineRenderer> m_lineRendererCache;
    Sorvel::GetComponentCache<Platform::UI::Image> m_imageCache;
};

// Single forms use the first active marker on the target's node or below (NullReferenceException
// without one); the All forms every marker below, inactive ones included. Lists of values are used
// by index and must be at least as long as the targets.
namespace SetColorComponentExtensionMethods {

void SetColor2(const Platform::Component* target, const Platform::Color& color);
void SetColor2(const Platform::Component* target, CommonSpriteColorType colorType);
void SetColor2(const Platform::Component* target, const IHasColor& row);
void SetColor2(const std::vector<const Platform::Component*>& targets, const Platform::Color& color);
void SetColor2(const std::vector<const Platform::Component*>& targets, CommonSpriteColorType colorType);
void SetColor2(const std::vector<const Platform::Component*>& targets, const std::vector<Platform::Color>& colors);
void SetColor2(const std::vector<const Platform::Component*>& targets, const std::vector<CommonSpriteColorType>& colorTypes);

void SetColor2All(const Platform::Component* target, const Platform::Color& color);
void SetColor2All(const Platform::Component* target, CommonSpriteColorType colorType);
void SetColor2All(const std::vector<const Platform::Component*>& targets, const Platform::Color& color);
void SetColor2All(const std::vector<const Platform::Component*>& targets, const std::vector<Platform::Color>& colors);

void MarkAsRed2(const Platform::Component* target);
void MarkAsRed2(const std::vector<const Platform::Component*>& targets);
void MarkAsAqua2(const Platform::Component* target);
void MarkAsAqua2(const std::vector<const Platform::Component*>& targets);
void MarkAsBlack2(const Platform::Component* target);
void MarkAsBlack2(const std::vector<const Platform::Component*>& targets);
void MarkAsRed2All(const Platform::Component* target);
void MarkAsRed2If(const Platform::Component* target, bool condition);
void MarkAsRed2AllIf(const Platform::Component* target, bool condition);
// Strips the tags of the texts first, so the red is not overridden by a colour tag.
void RemoveAndMarkAsRed2If(const Platform::Component* target, bool condition, const std::vector<const Platform::Component*>& texts);

// A colour tween from the marker's colour now, written through Apply; the target is the tween's
// target. The list form joins one tween per target in one sequence.
Platform::Tween DOColor2(const Platform::Component* target, const Platform::Color& endValue, float duration);
Platform::Sequence DOColor2(const std::vector<const Platform::Component*>& targets, const Platform::Color& endValue, float duration);

// The light colours at alpha 0.5, no type repeated until all five have been handed out in the run.
std::vector<Platform::Color> GetMostLightColorAtRandom(int count);
// At most five targets.
void SetMostLightColorAtRandom(const std::vector<const Platform::Component*>& targets);
void SetMostLightColorAtRandomIf(const std::vector<const Platform::Component*>& targets, bool condition);
// Runs of five different colours, as many runs as the targets need.
void SetMostLightColorAtRandomOver5(const std::vector<const Platform::Component*>& targets);

// Any list of components as targets.
template <class T>
std::vector<const Platform::Component*> Targets(const std::vector<T*>& list) {
    return std::vector<const Platform::Component*>(list.begin(), list.end());
}

}  // namespace SetColorComponentExtensionMethods

}  // namespace MyProject
