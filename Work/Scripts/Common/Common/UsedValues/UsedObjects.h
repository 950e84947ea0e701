#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"

namespace MyProject {

// No-repeat picker of any element type, compared with ==: strings and enumerations by value, rows (held
// as pointers) by identity. The type's zero value (null, "", the enumeration's 0) and the default
// value mark nothing left and are never handed out.
template <class T>
class UsedObjects final {
public:
    using Predicate = std::function<bool(const T&)>;

    explicit UsedObjects(std::string name = "UsedObjects") : m_name(std::move(name)) {}

    // InvalidOperationException when no element of values satisfies the predicate and differs from
    // the markers.
    T Get(std::span<const T> values) { return Get(values, Predicate{}, T{}); }
    T Get(std::span<const T> values, const T& defaultValue) { return Get(values, Predicate{}, defaultValue); }
    T Get(std::span<const T> values, const Predicate& predicate) { return Get(values, predicate, T{}); }
    T Get(std::span<const T> values, const Predicate& predicate, const T& defaultValue) {
        auto pick = NoRepeatDraw::Draw(m_usedObjects, values, Qualifies(predicate, defaultValue), NoRepeatDraw::Same<T>);
        if (!pick) NoRepeatDraw::ThrowNoCandidate(m_name, "none of the " + std::to_string(values.size()) + " candidates given can be handed out");
        return *pick;
    }
    // count different elements; InvalidOperationException when fewer qualify.
    std::vector<T> GetMultiple(std::span<const T> values, int count) {
        auto picks = NoRepeatDraw::DrawMany(m_usedObjects, values, count, Qualifies(Predicate{}, T{}), NoRepeatDraw::Same<T>);
        if (!picks) {
            NoRepeatDraw::ThrowNoCandidate(m_name, std::to_string(count) + " different ones asked for among the " + std::to_string(values.size()) +
                                                       " candidates given, fewer can be handed out");
        }
        return *picks;
    }
    void Clear() { m_usedObjects.clear(); }

private:
    static auto Qualifies(const Predicate& predicate, const T& defaultValue) {
        return [predicate, defaultValue](const T& value) { return !(value == T{}) && !(value == defaultValue) && (!predicate || predicate(value)); };
    }

    std::string m_name;
    std::vector<T> m_usedObjects;  // the last element handed out at the back
};

}  // namespace MyProject
