/*
 * Implements a document value as a variant holding one alternative at a time, along with its
 * timestamp conversions. Readers never throw on a type mismatch: they return the caller's
 * fallback, an empty optional or a shared empty container. The Mutable accessors instead turn the
 * value into the container asked for. Server timestamp and delete are markers in the same variant,
 * so they travel through maps and arrays like ordinary data.
 */
#include "Platform/Cloud/Value.h"

#include <limits>

namespace Platform::Cloud {

Timestamp Timestamp::FromTimePoint(std::chrono::system_clock::time_point t) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    int64_t s = ns / 1'000'000'000;
    int64_t rest = ns % 1'000'000'000;
    // Division truncates toward zero, so times before 1970 leave a negative remainder. Borrowing a
    // second keeps the nanoseconds in 0 to 999,999,999: -1.5 s gives -1 and -500,000,000, which
    // becomes -2 and 500,000,000.
    if (rest < 0) {
        rest += 1'000'000'000;
        --s;
    }
    return {s, static_cast<int32_t>(rest)};
}

std::chrono::system_clock::time_point Timestamp::ToTimePoint() const {
    using Clock = std::chrono::system_clock;
    // The sum is formed in nanoseconds, so seconds must lie within about 292 years of 1970. A
    // clock with coarser ticks drops the finer digits.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds)));
}

Value::Value(Array a) : m_data(Box<Array>(std::move(a))) {}
Value::Value(Map m) : m_data(Box<Map>(std::move(m))) {}
Value::Value(const Value& o) = default;
Value::Value(Value&& o) noexcept = default;
Value& Value::operator=(const Value& o) = default;
Value& Value::operator=(Value&& o) noexcept = default;
Value::~Value() = default;

// Stored as RefPath rather than a plain string, so a reference never equals a string with the same
// text and AsString gives its fallback.
Value Value::Reference(std::string documentPath) {
    Value v;
    v.m_data = RefPath{std::move(documentPath)};
    return v;
}

Value Value::ServerTimestamp() {
    Value v;
    v.m_data = Sentinel::ServerTimestamp;
    return v;
}

Value Value::Delete() {
    Value v;
    v.m_data = Sentinel::Delete;
    return v;
}

ValueType Value::Type() const {
    // The case numbers follow the order of the variant's alternatives and must change with it. The
    // default branch expects a Sentinel; std::get throws for anything else.
    switch (m_data.index()) {
        case 0: return ValueType::Null;
        case 1: return ValueType::Bool;
        case 2: return ValueType::Integer;
        case 3: return ValueType::Double;
        case 4: return ValueType::String;
        case 5: return ValueType::Timestamp;
        case 6: return ValueType::Reference;
        case 7: return ValueType::Array;
        case 8: return ValueType::Map;
        default:
            return std::get<Sentinel>(m_data) == Sentinel::ServerTimestamp ? ValueType::ServerTimestamp : ValueType::Delete;
    }
}

bool Value::AsBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&m_data);
    return b ? *b : fallback;
}

int64_t Value::AsInt64(int64_t fallback) const {
    const int64_t* i = std::get_if<int64_t>(&m_data);
    return i ? *i : fallback;
}

int32_t Value::AsInt32(int32_t fallback) const {
    const int64_t* i = std::get_if<int64_t>(&m_data);
    // Out-of-range integers give the fallback instead of wrapping: 2147483648 does, 2147483647 is
    // returned.
    if (!i || *i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max()) return fallback;
    return static_cast<int32_t>(*i);
}

double Value::AsDouble(double fallback) const {
    if (const double* d = std::get_if<double>(&m_data)) return *d;
    // Integers widen to double, rounding beyond 2^53; the integer readers do not convert the other
    // way, so a stored 3.0 gives their fallback.
    if (const int64_t* i = std::get_if<int64_t>(&m_data)) return static_cast<double>(*i);
    return fallback;
}

std::string Value::AsString(std::string fallback) const {
    const std::string* s = std::get_if<std::string>(&m_data);
    return s ? *s : fallback;
}

std::optional<Timestamp> Value::AsTimestamp() const {
    const Timestamp* t = std::get_if<Timestamp>(&m_data);
    if (!t) return std::nullopt;
    return *t;
}

std::optional<std::string> Value::AsReference() const {
    const RefPath* r = std::get_if<RefPath>(&m_data);
    if (!r) return std::nullopt;
    return r->path;
}

const Array& Value::AsArray() const {
    // Static, so the returned reference stays valid when there is no array to point to.
    static const Array empty;
    const Box<Array>* a = std::get_if<Box<Array>>(&m_data);
    return a ? *a->p : empty;
}

const Map& Value::AsMap() const {
    static const Map empty;
    const Box<Map>* m = std::get_if<Box<Map>>(&m_data);
    return m ? *m->p : empty;
}

Array& Value::MutableArray() {
    // Any other content, null included, is discarded and replaced by an empty array.
    if (!std::holds_alternative<Box<Array>>(m_data)) m_data = Box<Array>();
    return *std::get<Box<Array>>(m_data).p;
}

Map& Value::MutableMap() {
    if (!std::holds_alternative<Box<Map>>(m_data)) m_data = Box<Map>();
    return *std::get<Box<Map>>(m_data).p;
}

// A missing key and a value that is no map both give the shared null, so lookups can be chained; a
// stored null looks the same.
const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const Map& m = AsMap();
    auto it = m.find(key);
    return it == m.end() ? null : it->second;
}

// Alternatives are compared before contents, so integer 1 and double 1.0 differ.
bool Value::operator==(const Value& o) const { return m_data == o.m_data; }

std::string_view TypeName(ValueType type) {
    switch (type) {
        case ValueType::Null: return "null";
        case ValueType::Bool: return "bool";
        case ValueType::Integer: return "integer";
        case ValueType::Double: return "double";
        case ValueType::String: return "string";
        case ValueType::Timestamp: return "timestamp";
        case ValueType::Reference: return "reference";
        case ValueType::Array: return "array";
        case ValueType::Map: return "map";
        case ValueType::ServerTimestamp: return "server timestamp";
        case ValueType::Delete: return "delete";
    }
    // Reached only by a number outside the listed enumerators.
    return "unknown";
}

}  // namespace Platform::Cloud
