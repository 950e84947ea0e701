#pragma once
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The id text of a work; an unset id reads as the empty text.
class WorkId final {
public:
    WorkId() = default;
    explicit WorkId(std::string value) : m_value(std::move(value)) {}

    const std::string& Value() const { return m_value; }
    // False for the empty id and for white space only.
    bool IsValid() const;

    operator const std::string&() const { return m_value; }

    bool Equals(const WorkId& other) const { return m_value == other.m_value; }
    // Ordinal: compares bytes, so "B" sorts before "a".
    int CompareTo(const WorkId& other) const;
    std::size_t GetHashCode() const { return std::hash<std::string>{}(m_value); }
    const std::string& ToString() const { return m_value; }

    friend bool operator==(const WorkId& a, const WorkId& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const WorkId& a, const WorkId& b) { return a.CompareTo(b) <=> 0; }

private:
    std::string m_value;

public:
    PLATFORM_RECORD(WorkId, m_value)
};

}  // namespace MyProject

template <>
struct std::hash<MyProject::WorkId> {
    std::size_t operator()(const MyProject::WorkId& id) const noexcept { return id.GetHashCode(); }
};
