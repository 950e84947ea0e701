#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace MyProject::MasterTableList {

// Every resource table of the schemas by its name ("work" for Master/work), with the parse its table
// runs on first use; the row count. Written by the schema generator (MasterTableList.gen.cpp).
using Parse = size_t (*)(const std::string& text, const std::string& tableName);
const std::map<std::string, Parse>& Parsers();

}  // namespace MyProject::MasterTableList
