/*
 * Reads fields out of a snapshot, answering for a missing document with shared static empties so
 * that references can be returned.
 */
#include "Platform/Cloud/DocumentSnapshot.h"

#include "Platform/Cloud/DocumentMutation.h"

namespace Platform::Cloud {

const Map& DocumentSnapshot::Data() const {
    static const Map empty;
    return m_fields ? *m_fields : empty;
}

const Value& DocumentSnapshot::Get(std::string_view fieldPath) const {
    static const Value null;
    if (!m_fields) return null;
    const Value* v = DocumentMutation::Find(*m_fields, FieldPath::Parse(fieldPath));
    return v ? *v : null;
}

// Tells a stored Null from a missing field, which Get cannot: both come back from it as Null.
bool DocumentSnapshot::Contains(std::string_view fieldPath) const {
    return m_fields && DocumentMutation::Find(*m_fields, FieldPath::Parse(fieldPath)) != nullptr;
}

}  // namespace Platform::Cloud
