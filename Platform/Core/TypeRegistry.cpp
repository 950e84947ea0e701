/*
 * Keeps the process-wide table of component types and answers lookups by registered name or C++
 * type. One list owns the entries and two maps point to them; entries are never removed, so a
 * pointer handed out stays valid as the table grows.
 */
#include "Platform/Core/TypeRegistry.h"

#include <cxxabi.h>
#include <cstdlib>
#include <unordered_map>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {

namespace {
struct Tables {
    std::vector<std::unique_ptr<TypeInfo>> infos;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::string> clashes;
};
// Built on the first call, so registrations run by static initialisers in other source files find
// it ready whatever their order.
Tables& GetTables() {
    static Tables t;
    return t;
}
}  // namespace

void TypeRegistry::Add(TypeInfo info) {
    auto& t = GetTables();
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // Must come before the map entry is overwritten. Registering the same type again under its
    // name is no clash.
    if (auto it = t.byName.find(owned->name); it != t.byName.end() && it->second->type != owned->type) t.clashes.push_back(owned->name);
    t.byName[owned->name] = owned.get();
    t.byType[owned->type] = owned.get();
    t.infos.push_back(std::move(owned));
}

std::vector<std::string> TypeRegistry::NameClashes() { return GetTables().clashes; }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& t = GetTables();
    auto it = t.byName.find(std::string(name));
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& t = GetTables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& i : GetTables().infos) out.push_back(i.get());
    return out;
}

void TypeInfo::VisitFields(Component& c, FieldVisitor& v) const {
    if (visitFields) visitFields(c, v);
    else c.VisitFields(v);
}

std::vector<std::string> TypeRegistry::FieldNames(const TypeInfo& info) {
    struct Names final : FieldVisitor {
        std::vector<std::string> out;
        void Visit(const char* name, Value) override { out.emplace_back(name); }
    } names;
    if (!info.create) return {};
    auto instance = info.create();
    info.VisitFields(*instance, names);
    return std::move(names.out);
}

std::string ShortTypeName(const std::type_info& t) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : t.name();
    // The demangler allocates with malloc, so free releases the buffer once full holds a copy;
    // after a failure the pointer is null and free does nothing.
    std::free(demangled);
    // Strip template arguments, then namespaces.
    auto lt = full.find('<');
    // Arguments go first because they may contain "::" themselves: ns::Box<a::B> becomes ns::Box,
    // then Box. The other order would leave B>.
    std::string base = lt == std::string::npos ? full : full.substr(0, lt);
    auto colon = base.rfind("::");
    return colon == std::string::npos ? base : base.substr(colon + 2);
}

std::string Component::TypeName() const {
    // typeid(*this) gives the dynamic type. A registered name may keep a scope, which the fallback
    // strips.
    if (const TypeInfo* info = TypeRegistry::Find(typeid(*this))) return info->name;
    return ShortTypeName(typeid(*this));
}

}  // namespace Platform
