#pragma once
#include <functional>
#include <map>
#include <string>

namespace MyProject::NumberThinkingContentTables {

// Table name -> rebuild of its authored text into the stored one, for the counting, clock, number-work
// and thinking-picture tables; same contract as MasterContentTables::All().
using Rebuild = std::function<std::string(const std::string& text, const std::string& tableName)>;
const std::map<std::string, Rebuild>& All();

}  // namespace MyProject::NumberThinkingContentTables
