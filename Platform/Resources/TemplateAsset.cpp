/*
 * Wraps a shared template as a named asset and forwards scene queries and instantiation to it,
 * relying on the constructor's null check for the later dereferences.
 */
#include "Platform/Resources/TemplateAsset.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"

namespace Platform {

TemplateAsset::TemplateAsset(std::string name, std::shared_ptr<const Template> t) : m_template(std::move(t)) {
    // The member is tested, not t, because t has already been moved from.
    if (!m_template) throw ArgumentNullException("t");
    SetName(std::move(name));
}

bool TemplateAsset::IsScene() const { return m_template->IsScene(); }

Node* Instantiate(const TemplateAsset& asset, Node* parent, bool worldPositionStays) {
    return Instantiate(asset.Get(), parent, worldPositionStays);
}

std::vector<Node*> InstantiateScene(const TemplateAsset& asset) { return InstantiateScene(asset.Get()); }

}  // namespace Platform
