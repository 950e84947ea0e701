#pragma once
#include <chrono>
#include <compare>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Cloud {

// A point in time as the document store keeps it: whole seconds since 1970-01-01 UTC and nanoseconds.
struct Timestamp {
    int64_t seconds = 0;
    int32_t nanoseconds = 0;  // 0 ..< 1e9

    static Timestamp FromTimePoint(std::chrono::system_clock::time_point t);
    static Timestamp Now() { return FromTimePoint(std::chrono::system_clock::now()); }
    std::chrono::system_clock::time_point ToTimePoint() const;

    auto operator<=>(const Timestamp&) const = default;
};

class Value;
using Array = std::vector<Value>;
using Map = std::map<std::string, Value, std::less<>>;

enum class ValueType {
    Null,
    Bool,
    Integer,
    Double,
    String,
    Timestamp,
    Reference,  // the path of another document
    Array,
    Map,
    ServerTimestamp,  // placeholder in writes: replaced by the commit time
    Delete,           // placeholder in updates and merges: removes the field
};

// One field value of a document. Typed getters give the caller's default when the value has another type,
// so a document with a field of the wrong type reads as if the field were missing.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_data(b) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value(I i) : m_data(static_cast<int64_t>(i)) {}
    Value(double d) : m_data(d) {}
    Value(float f) : m_data(static_cast<double>(f)) {}
    Value(const char* s) : m_data(std::string(s)) {}
    Value(std::string s) : m_data(std::move(s)) {}
    Value(std::string_view s) : m_data(std::string(s)) {}
    Value(Timestamp t) : m_data(t) {}
    Value(Array a);
    Value(Map m);

    static Value Null() { return {}; }
    static Value Reference(std::string documentPath);
    static Value ServerTimestamp();
    static Value Delete();

    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    ValueType Type() const;
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsServerTimestamp() const { return Type() == ValueType::ServerTimestamp; }
    bool IsDelete() const { return Type() == ValueType::Delete; }
    bool IsNumber() const { return Type() == ValueType::Integer || Type() == ValueType::Double; }

    bool AsBool(bool fallback = false) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    // The fallback also when the stored integer does not fit in 32 bits.
    int32_t AsInt32(int32_t fallback = 0) const;
    // Integers read as doubles too: the store keeps one number kind per value.
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string fallback = {}) const;
    std::optional<Timestamp> AsTimestamp() const;
    std::optional<std::string> AsReference() const;
    // An empty array or map when the value is something else.
    const Array& AsArray() const;
    const Map& AsMap() const;
    // Mutable access; turns the value into an empty array or map first when it is something else.
    Array& MutableArray();
    Map& MutableMap();

    // The field of a map value by name (Null when absent or when this is no map).
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& o) const;

private:
    struct RefPath {
        std::string path;
        bool operator==(const RefPath&) const = default;
    };
    enum class Sentinel { ServerTimestamp, Delete };
    // Deep-copying owner: keeps the recursive array and map types out of the variant's layout.
    template <class T>
    struct Box {
        std::unique_ptr<T> p;
        Box() : p(std::make_unique<T>()) {}
        explicit Box(T v) : p(std::make_unique<T>(std::move(v))) {}
        Box(const Box& o) : p(std::make_unique<T>(*o.p)) {}
        Box(Box&&) noexcept = default;
        Box& operator=(const Box& o) {
            if (this != &o) p = std::make_unique<T>(*o.p);
            return *this;
        }
        Box& operator=(Box&&) noexcept = default;
        bool operator==(const Box& o) const { return *p == *o.p; }
    };
    using Data = std::variant<std::monostate, bool, int64_t, double, std::string, Timestamp, RefPath, Box<Array>, Box<Map>, Sentinel>;
    Data m_data;
};

// Short text for diagnostics (type names and scalars; never whole documents).
std::string_view TypeName(ValueType type);

}  // namespace Platform::Cloud
