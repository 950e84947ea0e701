/*
 * Offers a material swap on the sprite renderer beside a setter, for one receiver, a list of them
 * or whole subtrees. The free functions take the material by const reference, and Apply takes its
 * own share of it.
 */
#pragma once
#include <memory>
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class Material;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

// Placed only beside a sprite renderer.
class SetMaterialComponent final : public Platform::Component {
public:
    // A null material is not checked here and is passed on to the renderer.
    void Apply(std::shared_ptr<Platform::Material> material);

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetMaterialComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
using MaterialPtr = std::shared_ptr<Platform::Material>;
void SetMaterial2(const Component* c, const MaterialPtr& material);
// One material for the first setter below each receiver; the vector form gives each receiver its
// own.
void SetMaterial2(const Receivers& list, const MaterialPtr& material);
void SetMaterial2(const Receivers& list, const std::vector<MaterialPtr>& materials);
void SetMaterial2All(const Component* c, const MaterialPtr& material);
void SetMaterial2All(const Receivers& list, const MaterialPtr& material);
}  // namespace SetMaterialComponentExtensionMethods

}  // namespace MyProject
