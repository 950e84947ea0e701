/*
 * Keeps a scene's asked questions and its last answer in one PickerMemory slot, so a new work
 * scene empties both together.
 */
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include <algorithm>
#include <set>
#include <utility>
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject::AskedInScene {

namespace {
struct Memory {
    std::set<std::string> asked;
    std::string lastAnswer;
};
}  // namespace

std::string Unordered(std::vector<std::string> parts) {
    // Sorting the copy makes the order of the parts irrelevant: {"b", "a"} and {"a", "b"} both
    // give "a\nb\n".
    std::sort(parts.begin(), parts.end());
    std::string question;
    for (const std::string& part : parts) question += part + "\n";
    return question;
}

// insert reports true for a new entry, hence the negation: the first Ask of a question returns
// false, the second true.
bool Ask(const std::string& question) { return !PickerMemory::Scene<Memory>().asked.insert(question).second; }

bool WasAsked(const std::string& question) { return PickerMemory::Scene<Memory>().asked.count(question) > 0; }

const std::string& LastAnswer() { return PickerMemory::Scene<Memory>().lastAnswer; }

void SetLastAnswer(std::string answer) { PickerMemory::Scene<Memory>().lastAnswer = std::move(answer); }

}  // namespace MyProject::AskedInScene
