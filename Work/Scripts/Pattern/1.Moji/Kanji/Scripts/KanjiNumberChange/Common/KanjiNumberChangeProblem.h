#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class ClickableCharacterText;
class IWorkMixScene;
class WorkKanjiNumberChange1PatternMaster;
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiNumberChange {

using PatternTable = MasterTableObject<WorkKanjiNumberChange1PatternMaster>;
using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

// One task's number: the problem row, the numbers drawn for its x, y, z (0 where not drawn), the number
// they make, its kanji numeral word and the voices that read it.
struct Problem {
    const WorkKanjiNumberChange1PatternMaster* pattern = nullptr;
    std::vector<int> drawn;
    int number = 0;
    std::string kanjiWord;
    std::vector<std::string> voiceFileNames;
};

// The problem of these drawn numbers.
Problem ProblemOf(const WorkKanjiNumberChange1PatternMaster& pattern, std::vector<int> drawn);

// The task row of the setup in the row's "tasks", one of its problems ("patterns") at random and its
// numbers from the scene's no-repeat picker. Both tables are checked once per work scene, with the
// wrong choices of every draw when needsChoices (the choice works show three).
Problem DrawProblem(const WorkMixPatternSetupData& setupData, bool needsChoices);

// The wrong words a problem offers: its kanji forms filled in, else the other numbers' numerals. A form
// that gives the right word, or a word given twice, is left out, so no two buttons read alike.
std::vector<std::string> WrongKanjiWords(const Problem& problem);
// The wrong numbers: its number forms filled in, else its numbers; the right one and repeats left out.
std::vector<int> WrongNumbers(const Problem& problem);

constexpr int kWrongChoiceCount = 3;
// Up to this number the right answer reads it while the wait runs; above it the word's characters hop to it.
constexpr int kReadAtOnceUpTo = 10;

// MasterDataException naming table and pattern when some draw of the problem's numbers leaves fewer
// than kWrongChoiceCount wrong words or numbers.
void CheckChoices(const PatternTable& patterns, const std::string& name);

// Three wrong choices drawn from wrongs and the right one, shuffled, on copies of source in a grid of
// column columns that grow in after the screen's play-in; a tap on button i starts onTap(i, button).
// Returns the choices in button order.
std::vector<std::string> ShowChoices(ClickableCharacterText* source, const std::vector<std::string>& wrongs, const std::string& right, int column,
                                     glm::vec2 spacing, std::function<Platform::Task<>(int, ClickableCharacterText*)> onTap);

// The judging of a tapped choice, shared by the two choice works: a wrong one is a miss (both hop
// wrong, the buttons stay); the right one takes its checkmark and turns red, the number is read (up to
// 10 while the wait runs, above it while jumper's characters jump, then hopper hops) and the task ends.
struct ChoiceAnswer {
    Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    const Platform::Component* question = nullptr;
    const Platform::Component* button = nullptr;
    const Platform::Component* jumper = nullptr;
    const Platform::Component* hopper = nullptr;
};
// The caller keeps answer and problem until the routine ends.
Platform::Task<> AnswerChoiceAsync(const ChoiceAnswer& answer, bool isCorrect, const Problem& problem);

}  // namespace MyProject::Kanji::KanjiNumberChange
