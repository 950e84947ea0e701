#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>
#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"

// Serialised fields: a component or record lists its fields once with a macro, and readers and
// writers (templates, scenes, copies) walk them through FieldVisitor without knowing the C++ type.
//
//   class Card : public Platform::Component {
//       int m_count = 1;
//       Platform::Ref<Text> m_label;
//       PLATFORM_FIELDS(Card, m_count, m_label)
//   };
//   class BigCard final : public Card { float m_scale = 2; PLATFORM_FIELDS_BASE(BigCard, Card, m_scale) };
//   struct Slot { glm::vec2 position{}; int size = 0; PLATFORM_RECORD(Slot, position, size) };
//   enum class Mood { Calm, Busy };
//   PLATFORM_ENUM_NAMES(Mood, Calm, Busy)   // at namespace scope, next to the enum
//
// Field types: bool, int, int64_t, float, double, std::string, enums, glm::vec2/vec3/vec4, glm::quat,
// Color, Ref<Node>, Ref<component type>, Ref<interface>, records, AssetRef<T>, std::vector of any.
// An enum with names is stored by name (a value without one, such as combined flags, as its integer);
// an enum without names as its integer. A Ref<T> field's T must be complete where the fields are declared:
// a header whose class has Ref<T> fields includes T's header, a forward declaration is not enough (the
// reason for such includes everywhere, said once here).
// A component or record may declare `void OnAfterDeserialize()`: it runs once a template or a stored
// record has set its fields, to pull read values back into range (it is not called for defaults).

namespace Platform {

class Node;
class FieldVisitor;

enum class ValueKind : uint8_t {
    Bool, Int, Int64, Float, Double, String, Vec2, Vec3, Vec4, Quat, Color, Enum, Ref, Record, List, Asset
};

class ValueOps;

// One serialised value: its kind, where it lives and, for the composite kinds, how to reach into it.
struct Value {
    ValueKind kind;
    void* ptr;
    const ValueOps* ops = nullptr;
};

class FieldVisitor {
public:
    virtual void Visit(const char* name, Value value) = 0;
    // A type with an OnAfterDeserialize() member hands it over here while its fields are walked;
    // readers call it once every field they had is read. A later hand-over replaces an earlier one,
    // so a derived type's hook wins over its base's. Writers ignore it.
    virtual void AfterRead(void (*hook)(void* owner), void* owner) { (void)hook, (void)owner; }

protected:
    ~FieldVisitor() = default;
};

struct EnumName {
    int64_t value;
    const char* name;
};
struct EnumNames {
    const EnumName* items;
    size_t count;
};

class ValueOps {
protected:
    ~ValueOps() = default;
};

class EnumOps : public ValueOps {
public:
    virtual int64_t Get(const void* p) const = 0;
    virtual void Set(void* p, int64_t v) const = 0;
    // nullptr for an enum without registered names.
    virtual const EnumNames* Names() const = 0;
    virtual std::string TypeName() const = 0;
};

class RefOps : public ValueOps {
public:
    // The target as an engine object; nullptr when empty or destroyed.
    virtual Object* Get(const void* p) const = 0;
    // False when the target is not of the handle's type.
    virtual bool Set(void* p, Object* target) const = 0;
    virtual void Clear(void* p) const = 0;
    virtual bool IsNodeRef() const = 0;
    virtual std::string TargetTypeName() const = 0;
};

class RecordOps : public ValueOps {
public:
    virtual void Visit(void* p, FieldVisitor& v) const = 0;
};

class ListOps : public ValueOps {
public:
    virtual size_t Size(const void* p) const = 0;
    virtual void Resize(void* p, size_t n) const = 0;
    virtual Value At(void* p, size_t i) const = 0;
};

class AssetOps : public ValueOps {
public:
    virtual const std::string& Path(const void* p) const = 0;
    // False when the asset is not of the handle's type.
    virtual bool Set(void* p, std::string path, std::shared_ptr<Object> asset) const = 0;
    virtual void Clear(void* p) const = 0;
    virtual std::string TypeName() const = 0;
};

template <class T> Value ValueOf(T& v);

namespace detail {
// Node is only declared here; these keep Ref<Node> fields usable without including Node.h.
Object* NodeRefTarget(const Ref<Node>& r);
bool SetNodeRef(Ref<Node>& r, Object* target);
std::string TypeNameOf(const std::type_info& t);

template <class T> inline constexpr bool kAlwaysFalse = false;
template <class T> struct IsRefT : std::false_type {};
template <class T> struct IsRefT<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsVectorT : std::false_type {};
template <class T, class A> struct IsVectorT<std::vector<T, A>> : std::true_type { using Element = T; };
template <class T> struct IsAssetRefT : std::false_type {};
template <class T> struct IsAssetRefT<AssetRef<T>> : std::true_type { using Asset = T; };
}  // namespace detail

// Reaches the members the field macros generate, wherever in the class they were placed.
struct FieldAccess {
    template <class Owner, class Self> static constexpr void CheckOwner(Self*) {
        static_assert(std::is_same_v<Owner, Self>, "the field macro names a different type than the one it sits in");
    }
    template <class Base, class Self> static void VisitBase(Self& self, FieldVisitor& v) {
        static_assert(std::is_base_of_v<Base, Self>, "PLATFORM_FIELDS_BASE names a type that is not a base");
        static_cast<Base&>(self).Base::VisitFields(v);
    }
    template <class T> static constexpr bool IsRecord() {
        if constexpr (requires { typename T::PlatformRecordType_; }) return std::is_same_v<typename T::PlatformRecordType_, T>;
        else return false;
    }
    template <class T> static void VisitRecord(T& record, FieldVisitor& v) { record.VisitFields(v); }
    template <class T> static void OfferAfterRead(T& self, FieldVisitor& v) {
        if constexpr (requires { self.OnAfterDeserialize(); }) v.AfterRead(&CallAfterDeserialize<T>, &self);
    }
    template <class T> static void CallAfterDeserialize(void* self) { static_cast<T*>(self)->OnAfterDeserialize(); }
};

namespace detail {

template <class E> struct EnumOpsImpl final : EnumOps {
    int64_t Get(const void* p) const override { return static_cast<int64_t>(*static_cast<const E*>(p)); }
    void Set(void* p, int64_t v) const override { *static_cast<E*>(p) = static_cast<E>(v); }
    const EnumNames* Names() const override {
        if constexpr (requires { PlatformEnumNames(static_cast<E*>(nullptr)); }) return &PlatformEnumNames(static_cast<E*>(nullptr));
        else return nullptr;
    }
    std::string TypeName() const override { return TypeNameOf(typeid(E)); }
};

template <class T> struct RefOpsImpl final : RefOps {
    Object* Get(const void* p) const override {
        const auto& r = *static_cast<const Ref<T>*>(p);
        if constexpr (std::is_same_v<T, Node>) return NodeRefTarget(r);
        else if constexpr (std::is_base_of_v<Object, T>) return r.Get();
        else return dynamic_cast<Object*>(r.Get());
    }
    bool Set(void* p, Object* target) const override {
        auto& r = *static_cast<Ref<T>*>(p);
        if constexpr (std::is_same_v<T, Node>) {
            return SetNodeRef(r, target);
        } else {
            T* t = dynamic_cast<T*>(target);
            if (!t) return false;
            r.Reset(t);
            return true;
        }
    }
    void Clear(void* p) const override { static_cast<Ref<T>*>(p)->Reset(); }
    bool IsNodeRef() const override { return std::is_same_v<T, Node>; }
    std::string TargetTypeName() const override { return TypeNameOf(typeid(T)); }
};

template <class T> struct RecordOpsImpl final : RecordOps {
    void Visit(void* p, FieldVisitor& v) const override { FieldAccess::VisitRecord(*static_cast<T*>(p), v); }
};

template <class T> struct ListOpsImpl final : ListOps {
    size_t Size(const void* p) const override { return static_cast<const std::vector<T>*>(p)->size(); }
    void Resize(void* p, size_t n) const override { static_cast<std::vector<T>*>(p)->resize(n); }
    Value At(void* p, size_t i) const override { return ValueOf((*static_cast<std::vector<T>*>(p))[i]); }
};

template <class T> struct AssetOpsImpl final : AssetOps {
    const std::string& Path(const void* p) const override { return static_cast<const AssetRef<T>*>(p)->Path(); }
    bool Set(void* p, std::string path, std::shared_ptr<Object> asset) const override {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) return false;
        static_cast<AssetRef<T>*>(p)->Set(std::move(path), std::move(typed));
        return true;
    }
    void Clear(void* p) const override { static_cast<AssetRef<T>*>(p)->Reset(); }
    std::string TypeName() const override { return TypeNameOf(typeid(T)); }
};

template <class E> inline constexpr EnumOpsImpl<E> kEnumOps{};
template <class T> inline constexpr RefOpsImpl<T> kRefOps{};
template <class T> inline constexpr RecordOpsImpl<T> kRecordOps{};
template <class T> inline constexpr ListOpsImpl<T> kListOps{};
template <class T> inline constexpr AssetOpsImpl<T> kAssetOps{};

}  // namespace detail

template <class T> Value ValueOf(T& v) {
    using U = std::remove_cv_t<T>;
    static_assert(!std::is_const_v<T>, "serialised fields must be writable");
    void* p = &v;
    if constexpr (std::is_same_v<U, bool>) return {ValueKind::Bool, p};
    else if constexpr (std::is_same_v<U, int>) return {ValueKind::Int, p};
    else if constexpr (std::is_same_v<U, int64_t>) return {ValueKind::Int64, p};
    else if constexpr (std::is_same_v<U, float>) return {ValueKind::Float, p};
    else if constexpr (std::is_same_v<U, double>) return {ValueKind::Double, p};
    else if constexpr (std::is_same_v<U, std::string>) return {ValueKind::String, p};
    else if constexpr (std::is_same_v<U, glm::vec2>) return {ValueKind::Vec2, p};
    else if constexpr (std::is_same_v<U, glm::vec3>) return {ValueKind::Vec3, p};
    else if constexpr (std::is_same_v<U, glm::vec4>) return {ValueKind::Vec4, p};
    else if constexpr (std::is_same_v<U, glm::quat>) return {ValueKind::Quat, p};
    else if constexpr (std::is_same_v<U, Color>) return {ValueKind::Color, p};
    else if constexpr (std::is_enum_v<U>) return {ValueKind::Enum, p, &detail::kEnumOps<U>};
    else if constexpr (detail::IsRefT<U>::value) return {ValueKind::Ref, p, &detail::kRefOps<typename detail::IsRefT<U>::Target>};
    else if constexpr (detail::IsAssetRefT<U>::value) return {ValueKind::Asset, p, &detail::kAssetOps<typename detail::IsAssetRefT<U>::Asset>};
    else if constexpr (detail::IsVectorT<U>::value) {
        static_assert(!std::is_same_v<U, std::vector<bool>>, "std::vector<bool> cannot be serialised; use std::vector<int>");
        return {ValueKind::List, p, &detail::kListOps<typename detail::IsVectorT<U>::Element>};
    } else if constexpr (FieldAccess::IsRecord<U>()) return {ValueKind::Record, p, &detail::kRecordOps<U>};
    else static_assert(detail::kAlwaysFalse<U>, "this field type cannot be serialised");
}

}  // namespace Platform

// Variadic for-each over macro arguments (up to 256).
#define PLATFORM_PP_PARENS ()
#define PLATFORM_PP_EXPAND(...) PLATFORM_PP_EXPAND4(PLATFORM_PP_EXPAND4(PLATFORM_PP_EXPAND4(PLATFORM_PP_EXPAND4(__VA_ARGS__))))
#define PLATFORM_PP_EXPAND4(...) PLATFORM_PP_EXPAND3(PLATFORM_PP_EXPAND3(PLATFORM_PP_EXPAND3(PLATFORM_PP_EXPAND3(__VA_ARGS__))))
#define PLATFORM_PP_EXPAND3(...) PLATFORM_PP_EXPAND2(PLATFORM_PP_EXPAND2(PLATFORM_PP_EXPAND2(PLATFORM_PP_EXPAND2(__VA_ARGS__))))
#define PLATFORM_PP_EXPAND2(...) PLATFORM_PP_EXPAND1(PLATFORM_PP_EXPAND1(PLATFORM_PP_EXPAND1(PLATFORM_PP_EXPAND1(__VA_ARGS__))))
#define PLATFORM_PP_EXPAND1(...) __VA_ARGS__
#define PLATFORM_PP_FOR_EACH(m, ctx, ...) __VA_OPT__(PLATFORM_PP_EXPAND(PLATFORM_PP_FOR_EACH_STEP(m, ctx, __VA_ARGS__)))
#define PLATFORM_PP_FOR_EACH_STEP(m, ctx, a, ...) m(ctx, a) __VA_OPT__(PLATFORM_PP_FOR_EACH_AGAIN PLATFORM_PP_PARENS(m, ctx, __VA_ARGS__))
#define PLATFORM_PP_FOR_EACH_AGAIN() PLATFORM_PP_FOR_EACH_STEP

#define PLATFORM_FIELD_VISIT_(visitor, member) visitor.Visit(#member, ::Platform::ValueOf(member));
#define PLATFORM_ENUM_NAME_(E, v) ::Platform::EnumName{static_cast<int64_t>(E::v), #v},

// Declares a component's serialised fields (member names as written in files).
#define PLATFORM_FIELDS(Type, ...)                                                          \
    friend struct ::Platform::FieldAccess;                                                  \
    void VisitFields(::Platform::FieldVisitor& platformVisitor_) override {                \
        ::Platform::FieldAccess::CheckOwner<Type>(this);                                    \
        (void)platformVisitor_;                                                             \
        PLATFORM_PP_FOR_EACH(PLATFORM_FIELD_VISIT_, platformVisitor_, __VA_ARGS__)          \
        ::Platform::FieldAccess::OfferAfterRead(*this, platformVisitor_);                   \
    }

// The same, after the fields of a base component.
#define PLATFORM_FIELDS_BASE(Type, Base, ...)                                               \
    friend struct ::Platform::FieldAccess;                                                  \
    void VisitFields(::Platform::FieldVisitor& platformVisitor_) override {                \
        ::Platform::FieldAccess::CheckOwner<Type>(this);                                    \
        ::Platform::FieldAccess::VisitBase<Base>(*this, platformVisitor_);                  \
        PLATFORM_PP_FOR_EACH(PLATFORM_FIELD_VISIT_, platformVisitor_, __VA_ARGS__)          \
        ::Platform::FieldAccess::OfferAfterRead(*this, platformVisitor_);                   \
    }

// Declares the fields of a plain record (a struct held by value in a field or a list).
#define PLATFORM_RECORD(Type, ...)                                                          \
    friend struct ::Platform::FieldAccess;                                                  \
    using PlatformRecordType_ = Type;                                                       \
    void VisitFields(::Platform::FieldVisitor& platformVisitor_) {                         \
        ::Platform::FieldAccess::CheckOwner<Type>(this);                                    \
        (void)platformVisitor_;                                                             \
        PLATFORM_PP_FOR_EACH(PLATFORM_FIELD_VISIT_, platformVisitor_, __VA_ARGS__)          \
        ::Platform::FieldAccess::OfferAfterRead(*this, platformVisitor_);                   \
    }

// Registers an enum's value names; place at namespace scope in the enum's namespace.
#define PLATFORM_ENUM_NAMES(E, ...)                                                                  \
    inline const ::Platform::EnumNames& PlatformEnumNames(E*) {                                      \
        static const ::Platform::EnumName items[] = {PLATFORM_PP_FOR_EACH(PLATFORM_ENUM_NAME_, E, __VA_ARGS__)}; \
        static const ::Platform::EnumNames names{items, sizeof(items) / sizeof(items[0])};            \
        return names;                                                                                \
    }
