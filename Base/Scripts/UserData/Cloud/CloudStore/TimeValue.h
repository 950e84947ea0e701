#pragma once
#include <optional>
#include "Platform/Cloud/Value.h"

namespace MyProject {

// A stored time that is written either as the server-time placeholder or as a time stamp,
// and reads back as a time stamp or nothing.
class TimeValue {
public:
    // Nothing: no time known yet.
    TimeValue() = default;
    static TimeValue ServerTimestamp();
    static TimeValue Of(Platform::Cloud::Timestamp stamp);
    // A stored time stamp keeps its time; anything else reads as nothing.
    static TimeValue FromValue(const Platform::Cloud::Value& value);

    bool IsServerTimestamp() const { return m_isServerTimestamp; }
    bool IsNothing() const { return !m_isServerTimestamp && !m_stamp; }
    const std::optional<Platform::Cloud::Timestamp>& Stamp() const { return m_stamp; }
    Platform::Cloud::Value ToValue() const;

    bool operator==(const TimeValue&) const = default;

private:
    bool m_isServerTimestamp = false;
    std::optional<Platform::Cloud::Timestamp> m_stamp;
};

}  // namespace MyProject
