#pragma once
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// One of a selection work's missions. Construction keeps any value; only a stored value read back
// is pulled into MIN..MAX (OnAfterDeserialize), so computed numbers rely on their own range.
class MissionNumber final {
public:
    static constexpr int MIN = 1;
    static constexpr int MAX = 10;

    MissionNumber() = default;
    explicit MissionNumber(int value) : m_value(value) {}

    int Value() const { return m_value; }
    static bool IsValid(int missionNumber) { return missionNumber >= MIN && missionNumber <= MAX; }
    // MIN..MAX in order.
    static std::vector<MissionNumber> Sequence();

    operator int() const { return m_value; }

    bool Equals(const MissionNumber& other) const { return m_value == other.m_value; }
    int CompareTo(const MissionNumber& other) const { return m_value < other.m_value ? -1 : (m_value > other.m_value ? 1 : 0); }
    std::size_t GetHashCode() const { return std::hash<int>{}(m_value); }
    std::string ToString() const { return std::to_string(m_value); }

    friend bool operator==(const MissionNumber& a, const MissionNumber& b) { return a.m_value == b.m_value; }
    friend std::strong_ordering operator<=>(const MissionNumber& a, const MissionNumber& b) { return a.m_value <=> b.m_value; }

    void OnBeforeSerialize() {}
    void OnAfterDeserialize();

private:
    int m_value = 0;

public:
    PLATFORM_RECORD(MissionNumber, m_value)
};

}  // namespace MyProject

template <>
struct std::hash<MyProject::MissionNumber> {
    std::size_t operator()(const MyProject::MissionNumber& n) const noexcept { return n.GetHashCode(); }
};
