#pragma once
#include <any>
#include <functional>
#include <type_traits>
#include <utility>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Exceptions.h"

// Logging in the middle of an expression: each helper hands the value (or what a selector makes
// of it) to its sink and returns the value unchanged. A sink receives a std::any holding a const
// pointer to the value; the sinks start empty, so nothing happens until one is set.
namespace Sorvel::DebugLogMethodChainingExtensionMethods {

using Sink = std::function<void(const std::any&)>;
// The running engine's; main thread.
Platform::EngineLocal<Sink>& OnLog();
Platform::EngineLocal<Sink>& OnLogWarning();
Platform::EngineLocal<Sink>& OnLogError();

namespace Detail {
template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

template <class T>
void Pass(const Sink& sink, const T& value) {
    if (sink) sink(std::any(&value));
}

template <class T, class Selector>
void PassSelected(const Sink& sink, const T& value, const Selector& selector) {
    if constexpr (std::is_pointer_v<Selector> || IsStdFunction<Selector>::value) {
        if (!selector) throw Platform::ArgumentNullException("selector");
    }
    if (sink) {
        const auto selected = selector(value);
        sink(std::any(&selected));
    }
}
}  // namespace Detail

// Each returns its argument: an lvalue as the same reference, a temporary moved into the result.
template <class T>
T DebugLog(T&& value) {
    Detail::Pass(OnLog(), value);
    return std::forward<T>(value);
}
template <class T>
T DebugLogWarning(T&& value) {
    Detail::Pass(OnLogWarning(), value);
    return std::forward<T>(value);
}
template <class T>
T DebugLogError(T&& value) {
    Detail::Pass(OnLogError(), value);
    return std::forward<T>(value);
}

// A null selector throws ArgumentNullException naming "selector".
template <class T, class Selector>
T DebugLog(T&& value, const Selector& selector) {
    Detail::PassSelected(OnLog(), value, selector);
    return std::forward<T>(value);
}
template <class T, class Selector>
T DebugLogWarning(T&& value, const Selector& selector) {
    Detail::PassSelected(OnLogWarning(), value, selector);
    return std::forward<T>(value);
}
template <class T, class Selector>
T DebugLogError(T&& value, const Selector& selector) {
    Detail::PassSelected(OnLogError(), value, selector);
    return std::forward<T>(value);
}

}  // namespace Sorvel::DebugLogMethodChainingExtensionMethods
