/*
 * Makes time values in one of three states, placeholder, stamp or nothing, and converts them to
 * and from cloud values. The factories set at most one of the two members.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"

namespace MyProject {

using Platform::Cloud::Value;

TimeValue TimeValue::ServerTimestamp() {
    TimeValue v;
    v.m_isServerTimestamp = true;
    return v;
}

TimeValue TimeValue::Of(Platform::Cloud::Timestamp stamp) {
    TimeValue v;
    v.m_stamp = stamp;
    return v;
}

TimeValue TimeValue::FromValue(const Value& value) {
    if (auto stamp = value.AsTimestamp()) return Of(*stamp);
    return {};
}

Value TimeValue::ToValue() const {
    // Nothing is written as null, which FromValue reads back as nothing.
    if (m_isServerTimestamp) return Value::ServerTimestamp();
    if (m_stamp) return Value(*m_stamp);
    return Value::Null();
}

}  // namespace MyProject
