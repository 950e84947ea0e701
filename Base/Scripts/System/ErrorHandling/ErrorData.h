#pragma once
#include <string>
#include <utility>

namespace MyProject {

// The dialog text of an error kind and whether the app ends after it instead of going to the title.
class ErrorData final {
public:
    ErrorData(std::string message, bool isQuitApplication) : m_message(std::move(message)), m_isQuitApplication(isQuitApplication) {}
    const std::string& Message() const { return m_message; }
    bool IsQuitApplication() const { return m_isQuitApplication; }

private:
    std::string m_message;
    bool m_isQuitApplication;
};

}  // namespace MyProject
