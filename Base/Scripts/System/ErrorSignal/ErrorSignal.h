#pragma once
#include <string>
#include <utility>

namespace MyProject {

// A named failure sent on the message broker; the error manager classifies the message.
class ErrorSignal final {
public:
    explicit ErrorSignal(std::string message) : m_message(std::move(message)) {}
    const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};

}  // namespace MyProject
