#pragma once
#include <map>
#include <string>

namespace MyProject::WorkOpens {

// The works of the enabled menu rows, each with the row that lists it ("its own card" or the folder).
std::map<std::string, std::string> EnabledMenuWorks();

// What keeps a work from opening as the work host opens it, or "" when it opens: task rows for missions 1
// to 10, every pattern they name found (a work row through its kind, or the pattern table) and its task
// template loading.
std::string WhyItDoesNotOpen(const std::string& workId);

}  // namespace MyProject::WorkOpens
