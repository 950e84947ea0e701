#include "Base/Master/Generated/Scripts/Runtime/TextMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"

namespace MyProject {

TextMaster::TextMaster(std::string category, std::string key, std::string text, bool isConst)
    : a(std::move(category)), b(std::move(key)), c(std::move(text)), d(isConst) {
    Import();
}

std::string TextMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<TextMaster> TextMaster::ParseTable(const std::string& text, const std::string& tableName) {
    std::vector<TextMaster> rows = MasterJson::ParseRows<TextMaster>(text, tableName);
    for (TextMaster& row : rows) row.Import();
    return rows;
}

const std::vector<TextMaster>& TextMasterTable::All() {
    static ResourceMasterTable<TextMaster> table("text", &TextMaster::ParseTable);
    return table.All();
}

}  // namespace MyProject
