#pragma once
#include <string_view>

namespace Platform {
class Object;
}

namespace Sorvel {

// A developer logger of one area of the app, with its own on/off switch.
class IDebugLogger {
public:
    virtual ~IDebugLogger() = default;
    virtual bool IsEnable() const = 0;
    virtual void SetIsEnable(bool isEnable) = 0;
    virtual void Log(std::string_view message, const Platform::Object* context = nullptr) = 0;
    virtual void LogWarning(std::string_view message, const Platform::Object* context = nullptr) = 0;
    virtual void LogError(std::string_view message, const Platform::Object* context = nullptr) = 0;
};

// The switch shared by the loggers here; IsEnable starts true.
class DebugLoggerBase : public IDebugLogger {
public:
    bool IsEnable() const override { return m_isEnable; }
    void SetIsEnable(bool isEnable) override { m_isEnable = isEnable; }

private:
    bool m_isEnable = true;
};

}  // namespace Sorvel
