#pragma once
#include <string>
#include <vector>

namespace MyProject {

class WorkMixPatternSetupData;

// What the sources' row checks share: a refused row is a MasterDataException that begins with where it
// stands (the work row, its table and the task).
namespace ListenSelectRowChecks {

std::string Where(const WorkMixPatternSetupData& setupData, const std::string& path, int taskId);
[[noreturn]] void Refuse(const std::string& where, const std::string& what);
// Two voices heard apart: equal ones would leave only the upper button right.
void CheckVoices(const std::string& right, const std::string& wrong, const std::string& where);

// The values other than the right one, in order: what a wrong choice is drawn from.
template <class T>
std::vector<T> Without(const std::vector<T>& values, T without) {
    std::vector<T> others;
    for (const T& value : values)
        if (value != without) others.push_back(value);
    return others;
}

}  // namespace ListenSelectRowChecks

}  // namespace MyProject
