/*
 * Wraps node and component lookups so that a miss can be observed. Each lookup turns its receiver,
 * a node or a component, into a node through NodeOf, runs the search, and passes the result
 * through Report for components or ReportFind for nodes. Those two return a present result
 * unchanged; otherwise they call the hook, if one is set, with the lookup's name, the node
 * searched from and the type or name sought.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Node.h"

// Lookups that report a miss to an installable hook before returning nothing. No hook is
// installed in the app, so there they act as plain lookups. The hooks are the running engine's.
namespace Sorvel::GetComponentWithLogExtensionMethods {

using FailureGetComponent = std::function<void(const std::string& methodName, Platform::Node* node, std::type_index type)>;
using FailureFind = std::function<void(const std::string& methodName, Platform::Node* node, const std::string& name)>;

Platform::EngineLocal<FailureGetComponent>& OnFailureGetComponent();
Platform::EngineLocal<FailureFind>& OnFailureFind();

namespace Detail {
inline Platform::Node* NodeOf(Platform::Node* self) { return &EngineObjectGuard::Require(self); }
inline Platform::Node* NodeOf(const Platform::Component* self) { return EngineObjectGuard::Require(self).transform(); }

template <class T>
bool IsPresent(T* found) {
    // T can also be an interface outside the Platform::Object hierarchy, which gets a plain
    // pointer test; engine objects go through the engine's own null check.
    if constexpr (std::is_base_of_v<Platform::Object, T>) return !Platform::IsNull(found);
    else return found != nullptr;
}
template <class T>
T* Report(T* found, const char* method, Platform::Node* node) {
    if (IsPresent(found)) return found;
    if (auto& hook = OnFailureGetComponent()) hook(method, node, std::type_index(typeid(T)));
    // A result that fails the presence test comes back as a plain nullptr, never as the original
    // pointer, so callers can rely on a bare pointer check.
    return nullptr;
}
inline Platform::Node* ReportFind(Platform::Node* found, const char* method, Platform::Node* node, std::string_view name) {
    if (!Platform::IsNull(found)) return found;
    if (auto& hook = OnFailureFind()) hook(method, node, std::string(name));
    return nullptr;
}
// Returns the first entry, in list order, whose component sits on a node other than the given one.
// The owning node is reached through a dynamic_cast because T may be an interface; an entry that
// is not a component is skipped.
template <class T>
T* FirstWithoutSelf(Platform::Node* node, const std::vector<T*>& list) {
    for (T* t : list) {
        auto* c = dynamic_cast<const Platform::Component*>(t);
        if (c && c->GetNode() != node) return t;
    }
    return nullptr;
}
}  // namespace Detail

template <class T, class S>
T* GetComponentWithLog(S* self) {
    Platform::Node* node = Detail::NodeOf(self);
    return Detail::Report(node->template GetComponent<T>(), "GetComponentWithLog", node);
}
template <class T, class S>
T* GetComponentInChildrenWithLog(S* self, bool includeInactive = false) {
    Platform::Node* node = Detail::NodeOf(self);
    return Detail::Report(node->template GetComponentInChildren<T>(includeInactive), "GetComponentInChildrenWithLog", node);
}
template <class T, class S>
T* GetComponentInChildrenWithoutSelfWithLog(S* self, bool includeInactive = false) {
    Platform::Node* node = Detail::NodeOf(self);
    T* found = Detail::FirstWithoutSelf(node, node->template GetComponentsInChildren<T>(includeInactive));
    return Detail::Report(found, "GetComponentInChildrenWithoutSelfWithLog", node);
}
template <class T, class S>
T* GetComponentInParentWithLog(S* self) {
    Platform::Node* node = Detail::NodeOf(self);
    return Detail::Report(node->template GetComponentInParent<T>(false), "GetComponentInParentWithLog", node);
}
template <class T, class S>
T* GetComponentInParentWithoutSelfWithLog(S* self, bool includeInactive = false) {
    Platform::Node* node = Detail::NodeOf(self);
    // Starting at the parent leaves the node's own components out. A root has no parent, so it
    // counts as a miss and is reported with the root itself as the node.
    T* found = node->Parent() ? node->Parent()->template GetComponentInParent<T>(includeInactive) : nullptr;
    return Detail::Report(found, "GetComponentInParentWithoutSelfWithLog", node);
}
// Two steps can miss, and each has its own hook: no child of that name goes to the find hook, a
// child without a T goes to the component hook. The second report still carries the node searched
// from, not the child.
template <class T, class S>
T* FindComponentWithLog(S* self, std::string_view name) {
    Platform::Node* node = Detail::NodeOf(self);
    Platform::Node* child = Detail::ReportFind(node->Find(name), "FindComponentWithLog", node, name);
    // ReportFind has already reported this miss, so returning here keeps it to one report and
    // avoids using a null child.
    if (!child) return nullptr;
    return Detail::Report(child->template GetComponent<T>(), "FindComponentWithLog", node);
}
template <class S>
Platform::Node* FindWithLog(S* self, std::string_view name) {
    Platform::Node* node = Detail::NodeOf(self);
    return Detail::ReportFind(node->Find(name), "FindWithLog", node, name);
}
// Same search as FindWithLog; only the method name passed to the hook differs.
template <class S>
Platform::Node* FindNodeWithLog(S* self, std::string_view name) {
    Platform::Node* node = Detail::NodeOf(self);
    return Detail::ReportFind(node->Find(name), "FindNodeWithLog", node, name);
}
template <class S>
Platform::Node* FindDeepWithLog(S* self, std::string_view name, bool includeInactive = false) {
    Platform::Node* node = Detail::NodeOf(self);
    return Detail::ReportFind(NodeExtensionMethods::FindDeep(node, name, includeInactive), "FindDeepWithLog", node, name);
}

}  // namespace Sorvel::GetComponentWithLogExtensionMethods
