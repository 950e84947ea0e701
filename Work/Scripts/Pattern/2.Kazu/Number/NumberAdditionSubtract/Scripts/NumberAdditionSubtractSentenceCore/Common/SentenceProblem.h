#pragma once
#include <functional>
#include <string>
#include <vector>

namespace MyProject {
class IWorkNumberAdditionSubtractPatternMaster;
class IWorkNumberAdditionSubtractSentencePatternMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

// What a word-problem core gets of one task, whichever family's tables drew it, and how a core's kind
// reaches the family: a work row names its core as kind and its family by "sign" ("plus" the addition
// works, "minus" the subtraction works); the family registers its picker under that sign, so the cores
// include no family.
namespace MyProject::NumberAdditionSubtractSentenceCore {

struct SentenceProblem {
    const IWorkNumberAdditionSubtractPatternMaster* formula = nullptr;
    const IWorkNumberAdditionSubtractSentencePatternMaster* pattern = nullptr;
    std::vector<int> hideIndexes;
};

// What a core needs of every problem its row can draw. The family checks it once per work scene over
// every task row and every formula row a task can draw, so a table the core cannot show fails on the
// first task naming the row, never in the middle of a mission.
struct Limits {
    // A fault of one formula row for this core (with the task's hide indexes), or empty when it can show it.
    std::function<std::string(const IWorkNumberAdditionSubtractPatternMaster& formula, const std::vector<int>& hideIndexes)> formulaFault;
};

// The numbers of a wrong formula offered beside the right one: (left, right) or (left, right, result).
using WrongNumbers = std::vector<int>;

struct Family {
    SentenceProblem (*pick)(const WorkMixPatternSetupData& setupData, const Limits& limits) = nullptr;
    // The wrong formulas the family's works offer beside the formula row: pairs for core 1, triples for
    // core 11, in a fixed order; the core drops those that show as the right one.
    std::vector<WrongNumbers> (*wrongPairs)(const IWorkNumberAdditionSubtractPatternMaster& formula) = nullptr;
    std::vector<WrongNumbers> (*wrongTriples)(const IWorkNumberAdditionSubtractPatternMaster& formula) = nullptr;
};

bool RegisterFamily(const std::string& sign, Family family);
// The family of the row's "sign"; InvalidOperationException naming the row when none is registered.
const Family& FamilyOf(const WorkMixPatternSetupData& setupData);
// The task drawn by the row's family under the core's limits.
SentenceProblem Pick(const WorkMixPatternSetupData& setupData, const Limits& limits);

// The formula as a choice button shows it: "3+2", or with its result "3+2=5".
std::string FormulaText(int left, const std::string& symbol, int right);
std::string FormulaText(int left, const std::string& symbol, int right, int result);

// One of the wrong numbers whose text differs from the right one's (textOf), drawn uniformly; the rest
// would show two equal buttons. InvalidOperationException naming `what` when none is left.
// The wrong formulas with a result both families offer: (L, T, R), (T, L, R), (R, T, L), (T, R, L).
// For a subtraction L - T = R is true, yet it tells another story than the sentence, so it stays.
std::vector<WrongNumbers> MixedUpTriples(int left, int right, int result);

WrongNumbers ChooseWrong(const std::vector<WrongNumbers>& candidates, const std::function<std::string(const WrongNumbers&)>& textOf,
                         const std::string& rightText, const std::string& what);

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
