/*
 * Lets callers log an event with a braced list of names and values of mixed types. AnalyticsValue
 * converts each value to text, a 64-bit integer or a double, and LogEvent passes the result on.
 * Its constructors have to stay implicit, or such a list could not build the parameter pairs.
 */
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include "Platform/Device/Analytics.h"

namespace Platform {
struct EnumNames;
}

namespace MyProject {

// A value of any kind, turned into the analytics parameter type it maps to.
class AnalyticsValue {
public:
    // A default value and a null both become empty text, so the parameter is still sent.
    AnalyticsValue() : m_value(std::string()) {}
    AnalyticsValue(std::nullptr_t) : m_value(std::string()) {}
    // Logged as the text True or False; the integer constructor below excludes bool, so it never
    // becomes 1 or 0.
    AnalyticsValue(bool b) : m_value(std::string(b ? "True" : "False")) {}
    // Character types count as integers too, so the char A is logged as 65 and not as text.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    AnalyticsValue(I i) : m_value(static_cast<int64_t>(i)) {}
    template <std::floating_point F>
    AnalyticsValue(F f) : m_value(static_cast<double>(f)) {}
    AnalyticsValue(std::string s) : m_value(std::move(s)) {}
    // Without this overload a string literal would convert to bool, which C++ prefers to building
    // a std::string, and would be logged as True. A null pointer gives empty text.
    AnalyticsValue(const char* s) : m_value(std::string(s ? s : "")) {}
    AnalyticsValue(std::string_view s) : m_value(std::string(s)) {}
    // Registered enumerations log their value's name; others their number.
    template <class E>
        requires std::is_enum_v<E>
    AnalyticsValue(E e) : m_value(EnumText(NamesOf<E>(), static_cast<int64_t>(e))) {}

    const std::variant<std::string, int64_t, double>& Value() const { return m_value; }

private:
    // Asks at compile time whether PlatformEnumNames can be called for this enumeration. The null
    // pointer only carries the type for overload lookup. With no such function the result is null,
    // and EnumText falls back to the number.
    template <class E>
    static const Platform::EnumNames* NamesOf() {
        if constexpr (requires { PlatformEnumNames(static_cast<E*>(nullptr)); }) return &PlatformEnumNames(static_cast<E*>(nullptr));
        else return nullptr;
    }
    static std::string EnumText(const Platform::EnumNames* names, int64_t value);

    std::variant<std::string, int64_t, double> m_value;
};

// Events of the account layer and the mission and stage menus.
class AnalyticsHelper final {
public:
    using Parameter = std::pair<std::string, AnalyticsValue>;

    AnalyticsHelper() = delete;

    // One parameter per pair, in order.
    static void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);

    static void LogStartSelectionWorkMission(const std::string& workId, int32_t missionNumber);
    static void LogCompleteSelectionWorkMission(const std::string& workId, int32_t missionNumber);
    static void LogStartThemeWorkStage(const std::string& themeWorkId, int32_t stageNumber);
    static void LogCompleteThemeWorkStage(const std::string& themeWorkId, int32_t stageNumber);
};

}  // namespace MyProject
