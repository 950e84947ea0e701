#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace MyProject::MasterTableList {

// Every resource table of the schemas by its name ("work" for Master/work), with the parse its table
// runs on first use; the row count. Written by the schema generator (MasterTableList.gen.cpp).
using Parse = size_t (*)(const std::string& text, const std::string& tableName);
const std::map<std::string, Parse>& Parsers();
// The same tables, each with MasterJson::TapeDifference of its row: empty when the fast reader reads
// the text and gives the rows the document tree gives.
using TapeCheck = std::string (*)(const std::string& text, const std::string& tableName);
const std::map<std::string, TapeCheck>& TapeChecks();

}  // namespace MyProject::MasterTableList
