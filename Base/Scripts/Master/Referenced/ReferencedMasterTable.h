#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

namespace MasterTableDetail {
std::shared_ptr<std::string> LoadTableText(const std::string& resourceName);
void LogError(const std::string& message);
}  // namespace MasterTableDetail

// The table asset a work or screen holds: read from a resource path once per call; the holder keeps it.
// A missing file fails with MasterTableMissingException, a damaged one with MasterDataException (logged).
template <class Row>
std::shared_ptr<MasterTableObject<Row>> LoadReferencedMasterTable(const std::string& resourceName,
                                                                  std::vector<Row> (*parser)(const std::string&, const std::string&)) {
    std::shared_ptr<std::string> text = MasterTableDetail::LoadTableText(resourceName);
    if (!text) throw MasterTableMissingException(resourceName + " のマスタが見つかりません");
    const size_t slash = resourceName.rfind('/');
    const std::string tableName = slash == std::string::npos ? resourceName : resourceName.substr(slash + 1);
    try {
        auto table = std::make_shared<MasterTableObject<Row>>(parser(*text, tableName));
        table->SetName(resourceName);
        return table;
    } catch (const MasterDataException& e) {
        MasterTableDetail::LogError(e.what());
        throw;
    }
}

}  // namespace MyProject
