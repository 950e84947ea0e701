#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "Platform/Core/Component.h"

namespace Platform {

// The renderers under its node (its own included) sort as one unit by the group's sorting layer and
// order, as if they were one renderer at the group's position; among themselves by their own keys.
// Groups nest: an inner group is one unit inside the outer one.
class SortingGroup final : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    int sortingLayerID() const;
    void SetSortingLayerID(int id);
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string_view name) { m_sortingLayerName = name; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    uint64_t CreationIndex() const { return m_creationIndex; }

    // True while any group is enabled, so renderers skip looking for one when there is none.
    static bool AnyEnabled();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    uint64_t m_creationIndex;
    bool m_counted = false;
};

}  // namespace Platform
