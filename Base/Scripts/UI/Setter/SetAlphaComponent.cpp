/*
 * Sets the alpha of the one drawing target a node offers and keeps the rest of its color. The
 * overloads turn a flag or a background holder into an alpha through AlphaOf, and SetterSearch
 * picks the components that Apply runs on. A list takes either one shared value or one value per
 * index.
 */
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetAlphaComponent, SetAlphaComponent);

namespace {
float AlphaOf(bool isVisible) { return isVisible ? 1.0f : 0.0f; }
// Runs opposite to the flag above: true there gives 1, while a holder that has a background gives
// 0.
float AlphaOf(const IHasBackground& holder) { return holder.HasBackground() ? 0.0f : 1.0f; }
}  // namespace

// Only the first kind found changes, so a sprite renderer hides a text or image on the same node
// from this call. The color is read first and written back with a new alpha to preserve its red,
// green and blue.
void SetAlphaComponent::Apply(float alpha) {
    const SetterTargetCache::Target target = m_targetCache.Find(this);
    if (auto* sprite = target.sprite) {
        Platform::Color c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
    } else if (auto* text = target.text) {
        text->SetAlpha(alpha);
    } else if (auto* image = target.image) {
        Platform::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
}

namespace SetAlphaComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::At;
using SetterSearch::Each;
using SetterSearch::PerIndex;
using SetterSearch::EachAll;
void SetAlpha2(const Component* c, float a) { First<SetAlphaComponent>(c).Apply(a); }
void SetAlpha2(const Receivers& list, float a) { Each<SetAlphaComponent>(list, [&](SetAlphaComponent& s) { s.Apply(a); }); }
void SetAlpha2(const Receivers& list, const std::vector<float>& alphas) {
    PerIndex<SetAlphaComponent>(list, alphas, [](SetAlphaComponent& s, float a) { s.Apply(a); });
}
void SetAlpha2(const Component* c, bool v) { SetAlpha2(c, AlphaOf(v)); }
void SetAlpha2(const Receivers& list, bool v) { SetAlpha2(list, AlphaOf(v)); }
void SetAlpha2(const Receivers& list, const std::vector<bool>& v) {
    PerIndex<SetAlphaComponent>(list, v, [](SetAlphaComponent& s, bool b) { s.Apply(AlphaOf(b)); });
}
void SetAlpha2(const Component* c, const IHasBackground& h) { SetAlpha2(c, AlphaOf(h)); }
void SetAlpha2(const Receivers& list, const IHasBackground& h) { SetAlpha2(list, AlphaOf(h)); }
void SetAlpha2(const Receivers& list, const std::vector<const IHasBackground*>& holders) {
    PerIndex<SetAlphaComponent>(list, holders, [](SetAlphaComponent& s, const IHasBackground* h) {
        // A null holder throws instead of counting as one without a background.
        if (!h) throw Platform::NullReferenceException();
        s.Apply(AlphaOf(*h));
    });
}
void SetAlpha2All(const Component* c, float a) { EachAll<SetAlphaComponent>(c, [&](SetAlphaComponent& s) { s.Apply(a); }, true); }
void SetAlpha2All(const Component* c, bool v) { SetAlpha2All(c, AlphaOf(v)); }
// Flag i covers all setters found below list[i]: with {true, false} those under the first piece
// get 1 and those under the second 0.
void SetAlpha2All(const Receivers& list, const std::vector<bool>& v) {
    for (size_t i = 0; i < list.size(); ++i) SetAlpha2All(list[i], At(v, i));
}
}  // namespace SetAlphaComponentExtensionMethods

}  // namespace MyProject
