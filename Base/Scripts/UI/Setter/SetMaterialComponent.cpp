/*
 * Replaces the material on sprite renderers found through their setters. The single and list forms
 * stop at the first setter below each receiver and throw without one; the All forms reach each
 * active setter and do nothing where there is none.
 */
#include "Base/Scripts/UI/Setter/SetMaterialComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetMaterialComponent, SetMaterialComponent);

void SetMaterialComponent::Apply(std::shared_ptr<Platform::Material> material) {
    // The parameter is this call's own copy, so moving it on leaves the caller's pointer intact.
    SetterSearch::Required(m_spriteRendererCache.Get(this).Get()).SetMaterial(std::move(material));
}

namespace SetMaterialComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
using SetterSearch::PerIndex;
using SetterSearch::EachAll;
using S = SetMaterialComponent;
void SetMaterial2(const Component* c, const MaterialPtr& m) { First<S>(c).Apply(m); }
void SetMaterial2(const Receivers& list, const MaterialPtr& m) { Each<S>(list, [&](S& s) { s.Apply(m); }); }
// Material i goes to receiver i; surplus materials are ignored.
void SetMaterial2(const Receivers& list, const std::vector<MaterialPtr>& m) {
    PerIndex<S>(list, m, [](S& s, const MaterialPtr& v) { s.Apply(v); });
}
void SetMaterial2All(const Component* c, const MaterialPtr& m) { EachAll<S>(c, [&](S& s) { s.Apply(m); }); }
void SetMaterial2All(const Receivers& list, const MaterialPtr& m) {
    for (const Component* c : list) SetMaterial2All(c, m);
}
}  // namespace SetMaterialComponentExtensionMethods

}  // namespace MyProject
