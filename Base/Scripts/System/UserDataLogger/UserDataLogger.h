#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/System/Loggers/Loggers.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogSwitch.h"

namespace MyProject {

// Times one account operation on the user-data logger. Only a logging build makes one; elsewhere
// Start gives nothing and nothing is written.
class UserDataLogger final {
public:
    void Complete();
    // The data is not written: only the name and the time tell the operation apart.
    template <class T>
    void Complete(const T&) { Complete(); }
    void Complete(const std::string& text);

    static std::shared_ptr<UserDataLogger> Start(std::string name);
    template <class T>
    static std::shared_ptr<UserDataLogger> Start(std::string name, const T& data) {
        if constexpr (!Sorvel::kDebugLogEnabled) {
            return nullptr;
        } else {
            std::shared_ptr<UserDataLogger> logger(new UserDataLogger(std::move(name)));
            logger->StartTimer(data);
            return logger;
        }
    }

private:
    static Loggers::Logger& Logger() { return Loggers::UserData(); }

    explicit UserDataLogger(std::string name) : m_name(std::move(name)) {}
    // Named apart from the static factories, which a string literal would otherwise miss.
    void StartTimer();
    template <class T>
    void StartTimer(const T&) { StartTimer(); }
    // Seconds since Start, and the line a logging build writes.
    void Write(const std::string& suffix);

    std::string m_name;
    float m_startTime = 0.0f;
};

}  // namespace MyProject
