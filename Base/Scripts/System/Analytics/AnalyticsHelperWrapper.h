#pragma once
#include <concepts>
#include <string>
#include <type_traits>

namespace MyProject {

// The app's usage events: a name and at most one parameter, always called "id".
class AnalyticsHelperWrapper final {
public:
    AnalyticsHelperWrapper() = delete;

    static void LogEventWithLog(const std::string& name);
    // Sent as it is, an empty value too.
    static void LogEventWithLog(const std::string& name, const std::string& parameterValue);
    static void LogEventWithLog(const std::string& name, const char* parameterValue) {
        LogEventWithLog(name, std::string(parameterValue));
    }
    // Integers and bytes in decimal; value records by their own text form.
    template <class T>
        requires(!std::convertible_to<const T&, std::string>)
    static void LogEventWithLog(const std::string& name, const T& parameterValue) {
        LogEventWithLog(name, ToText(parameterValue));
    }

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) static_assert(!std::is_same_v<T, bool>, "send booleans as 1 or 0");
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<long long>(value));
            else if constexpr (std::is_signed_v<T>) return std::to_string(static_cast<long long>(value));
            else return std::to_string(static_cast<unsigned long long>(value));
        } else {
            return std::string(value.ToString());
        }
    }
};

}  // namespace MyProject
