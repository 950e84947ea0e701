#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Platform {

class Component;
class FieldVisitor;

// What the registry knows of a component type: its name (unqualified, as templates and scene
// lookups use it), how to make one, the interface names it answers to, and how to walk its fields.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<std::string> interfaces;
    // For types that cannot declare their fields themselves (engine types with public fields);
    // empty means the component's own VisitFields.
    void (*visitFields)(Component&, FieldVisitor&) = nullptr;

    void VisitFields(Component& c, FieldVisitor& v) const;
};

class TypeRegistry {
public:
    static void Add(TypeInfo info);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<const TypeInfo*> All();
    // Names that two different types were registered under (the later one wins, so a template
    // would build whichever registered last); a test keeps this empty.
    static std::vector<std::string> NameClashes();
    // The serialised field names of a type, in declaration order (from a fresh instance).
    static std::vector<std::string> FieldNames(const TypeInfo& info);

    template <class T>
    static void Register(std::string name, std::vector<std::string> interfaces = {}) {
        Add(TypeInfo{std::move(name), typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                     std::move(interfaces)});
    }
};

// The unqualified name of a C++ type ("MyProject::TitleScene" -> "TitleScene").
std::string ShortTypeName(const std::type_info& t);

namespace detail {
template <class T>
struct TypeRegistration {
    explicit TypeRegistration(const char* name) { TypeRegistry::Register<T>(name); }
};
}  // namespace detail

}  // namespace Platform

// Registers a component type under its unqualified name; place once in the type's .cpp.
#define PLATFORM_REGISTER_COMPONENT(Type, Name) \
    static const ::Platform::detail::TypeRegistration<Type> s_platformRegistration_##Name(#Name)
// The same under a name with its scope ("Family::Type") where two families each have a type of that
// name; Id only names the registration in the file.
#define PLATFORM_REGISTER_COMPONENT_SCOPED(Type, Id, QualifiedName) \
    static const ::Platform::detail::TypeRegistration<Type> s_platformRegistration_##Id(QualifiedName)
