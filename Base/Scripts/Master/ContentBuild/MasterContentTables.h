#pragma once
#include <functional>
#include <map>
#include <string>

namespace MyProject::MasterContentTables {

// Table name -> rebuild of its authored text into the stored one (see MasterContentBuild).
using Rebuild = std::function<std::string(const std::string& text, const std::string& tableName)>;
const std::map<std::string, Rebuild>& All();
// The same rows parsed as stored, written back: equal to the file when it is what the build step wrote.
const std::map<std::string, Rebuild>& AsStored();
// The rows parsed as the app reads them; the row count.
using Parse = size_t (*)(const std::string& text, const std::string& tableName);
const std::map<std::string, Parse>& Parsers();
// Each one's MasterJson::TapeDifference: empty when the fast reader gives the rows the tree gives.
using TapeCheck = std::string (*)(const std::string& text, const std::string& tableName);
const std::map<std::string, TapeCheck>& TapeChecks();

}  // namespace MyProject::MasterContentTables
