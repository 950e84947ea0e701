#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include <set>
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject::AskedInScene {

namespace {
struct Memory {
    std::set<std::string> asked;
};
}  // namespace

bool Ask(const std::string& question) { return !PickerMemory::Scene<Memory>().asked.insert(question).second; }

bool WasAsked(const std::string& question) { return PickerMemory::Scene<Memory>().asked.count(question) > 0; }

}  // namespace MyProject::AskedInScene
