/*
 * Holds the non-template parts behind Fields.h: Ref<Node> conversions, which need Node complete,
 * type names, and the process-wide asset resolver.
 */
#include "Platform/Core/Serialization/Fields.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

namespace detail {

Object* NodeRefTarget(const Ref<Node>& r) { return r.Get(); }

// A null target, or one that is not a Node, leaves the handle unchanged.
bool SetNodeRef(Ref<Node>& r, Object* target) {
    Node* n = dynamic_cast<Node*>(target);
    if (!n) return false;
    r.Reset(n);
    return true;
}

std::string TypeNameOf(const std::type_info& t) {
    if (const TypeInfo* info = TypeRegistry::Find(std::type_index(t))) return info->name;
    return ShortTypeName(t);
}

}  // namespace detail

namespace {
// Constructed on first call, so static initialisers elsewhere can use it.
AssetResolver& Resolver() {
    static AssetResolver resolver;
    return resolver;
}
}  // namespace

AssetResolver SetAssetResolver(AssetResolver resolver) {
    AssetResolver previous = std::move(Resolver());
    Resolver() = std::move(resolver);
    return previous;
}

const AssetResolver& GetAssetResolver() { return Resolver(); }

}  // namespace Platform
