#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject {

// The tables a work row names, read by name on first use and held while the host holds this (one
// work scene), so every task of the scene draws from the same rows.
class WorkRowTables {
public:
    explicit WorkRowTables(const WorkRow& row) : m_row(&row) {}

    // The table the row names for `name`, as rows of Row (the kind's schema names the class).
    template <class Row>
    const MasterTableObject<Row>& Get(std::string_view name) {
        return Held<MasterTableObject<Row>>(name, [](const std::string& path) { return Row::LoadTableObject(path); });
    }
    // The same for a table class of its own that reads itself (TableObject::Load(path)).
    template <class TableObject>
    const TableObject& GetObject(std::string_view name) {
        return Held<TableObject>(name, [](const std::string& path) { return TableObject::Load(path); });
    }
    const WorkRow& Row() const { return *m_row; }
    // Runs check once while these tables are held: a core's load-time check of the rows it reads, so
    // a bad row fails on the first task and later tasks do not repeat it. A check that throws runs again.
    template <class Check>
    void CheckOnce(Check check) {
        if (m_checked) return;
        check();
        m_checked = true;
    }

private:
    template <class T, class Load>
    const T& Held(std::string_view name, Load load) {
        auto it = m_loaded.find(name);
        if (it == m_loaded.end()) it = m_loaded.emplace(std::string(name), load(m_row->TablePath(name))).first;
        const T* table = dynamic_cast<const T*>(it->second.get());
        if (!table) ThrowWrongType(name);
        return *table;
    }
    [[noreturn]] void ThrowWrongType(std::string_view name) const;

    const WorkRow* m_row;
    bool m_checked = false;
    std::map<std::string, std::shared_ptr<Platform::Object>, std::less<>> m_loaded;
};

}  // namespace MyProject
