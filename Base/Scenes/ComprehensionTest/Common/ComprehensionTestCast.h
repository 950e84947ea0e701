#pragma once
#include <memory>
#include <string>
#include <typeinfo>

namespace MyProject {

// A type's name as a reader knows it: without namespaces, a template with its arguments in angle brackets
// ("ChoiceIndexResultData<KanaProblem>").
std::string GetFriendlyName(const std::type_info& type);
template <class T>
std::string FriendlyName() {
    return GetFriendlyName(typeid(T));
}
template <class T>
std::string FriendlyNameOf(const T& value) {
    return GetFriendlyName(typeid(value));
}

namespace ComprehensionTestCast {

[[noreturn]] void ThrowReviewDataMismatch(const std::string& reviewType, const std::string& wantedType);
[[noreturn]] void ThrowCastFailed(const std::string& valueType, const std::string& wantedType);

}  // namespace ComprehensionTestCast

namespace CastExtensionMethods {

// The value as a T; throws InvalidCastException naming both types when it is not one.
template <class T, class U>
std::shared_ptr<const T> To(const std::shared_ptr<const U>& value) {
    auto cast = std::dynamic_pointer_cast<const T>(value);
    if (!cast) ComprehensionTestCast::ThrowCastFailed(value ? GetFriendlyName(typeid(*value)) : std::string("null"), FriendlyName<T>());
    return cast;
}

}  // namespace CastExtensionMethods

}  // namespace MyProject
