#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Object.h"

namespace MyProject {

// The table asset of a resource or referenced table: every row in authored order, never copied out.
template <class Row>
class MasterTableObject : public Platform::Object {
public:
    MasterTableObject() = default;
    explicit MasterTableObject(std::vector<Row> rows) : m_all(std::move(rows)) {}

    const std::vector<Row>& All() const { return m_all; }
    auto begin() const { return m_all.begin(); }
    auto end() const { return m_all.end(); }

    // Lets tests and the owner of a held table drop it as the engine would drop a destroyed asset.
    void Destroy() { MarkDead(); }

private:
    std::vector<Row> m_all;
};

}  // namespace MyProject
