#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLogger.h"

namespace Sorvel {

// A logger of one area: a logging build prints Format() with the tag as {0} and the message as {1}.
class TaggedDebugLogger final : public DebugLoggerBase {
public:
    explicit TaggedDebugLogger(std::string tag) : m_tag(std::move(tag)) {}
    TaggedDebugLogger(std::string tag, std::string format) : m_format(std::move(format)), m_tag(std::move(tag)) {}

    // Null unless this is a logging build.
    static std::shared_ptr<TaggedDebugLogger> Create(std::string tag);
    static std::shared_ptr<TaggedDebugLogger> Create(std::string tag, std::string format);

    // The format shared by loggers made without their own; starts as "[{0}] {1}". Main thread.
    static const std::string& DefaultFormat();
    static void SetDefaultFormat(std::string format);

    const std::string& Tag() const { return m_tag; }
    // Its own format, else the current default.
    const std::string& Format() const { return m_format ? *m_format : DefaultFormat(); }

    void Log(std::string_view message, const Platform::Object* context = nullptr) override;
    void LogWarning(std::string_view message, const Platform::Object* context = nullptr) override;
    void LogError(std::string_view message, const Platform::Object* context = nullptr) override;

private:
    std::optional<std::string> m_format;
    std::string m_tag;
};

}  // namespace Sorvel
