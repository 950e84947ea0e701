#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

// The run-wide pickers know a row by its place in memory. A drawer that reads its table again for every
// question would hand them rows at new places, and they would take every row for one never drawn.
namespace MyProject::RunHeldTable {

// The table first read under name in this run, while read (the same table just read again) has the same
// rows; otherwise read, which is held from then on. read itself when it is null.
template <class Table>
std::shared_ptr<Table> Held(const std::string& name, std::shared_ptr<Table> read) {
    struct Memory {
        std::map<std::string, std::shared_ptr<Table>> byName;
    };
    if (!read) return read;
    std::shared_ptr<Table>& held = PickerMemory::Run<Memory>().byName[name];
    const auto same = [](const auto& a, const auto& b) { return a.ToString() == b.ToString(); };
    if (!held || !std::equal(held->begin(), held->end(), read->begin(), read->end(), same)) held = std::move(read);
    return held;
}

}  // namespace MyProject::RunHeldTable
