/*
 * Keeps one program-wide table from a row's "sign" to its family and draws tasks through it. A
 * family must be registered before the first FamilyOf or Pick for its sign, or the lookup throws.
 * The remaining helpers write formulas as text, and ChooseWrong compares such text to drop wrong
 * formulas that would look right.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

#include <map>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

namespace {
// The map is built on first use, so registering from static initialisers in other sources works
// whatever order they run in.
std::map<std::string, Family>& Families() {
    static std::map<std::string, Family> families;
    return families;
}
}  // namespace

// Registering a sign twice replaces the earlier family in place.
bool RegisterFamily(const std::string& sign, Family family) {
    Families()[sign] = family;
    return true;
}

const Family& FamilyOf(const WorkMixPatternSetupData& setupData) {
    const std::string& sign = setupData.Row().String("sign");
    const auto found = Families().find(sign);
    if (found == Families().end())
        throw Platform::InvalidOperationException("word problem row " + setupData.Row().Id() + ": no family draws the sign \"" + sign + "\"");
    return found->second;
}

SentenceProblem Pick(const WorkMixPatternSetupData& setupData, const Limits& limits) { return FamilyOf(setupData).pick(setupData, limits); }

std::string FormulaText(int left, const std::string& symbol, int right) { return std::to_string(left) + symbol + std::to_string(right); }

std::string FormulaText(int left, const std::string& symbol, int right, int result) {
    return FormulaText(left, symbol, right) + "=" + std::to_string(result);
}

std::vector<WrongNumbers> MixedUpTriples(int left, int right, int result) {
    return {{left, result, right}, {result, left, right}, {right, result, left}, {result, right, left}};
}

// Candidates are compared as shown, not by their numbers. For 3+0=3, MixedUpTriples gives (3,3,0)
// twice, (0,3,3) and (3,0,3); the last shows as the right formula and goes, while the repeated one
// keeps a double chance.
WrongNumbers ChooseWrong(const std::vector<WrongNumbers>& candidates, const std::function<std::string(const WrongNumbers&)>& textOf,
                         const std::string& rightText, const std::string& what) {
    std::vector<WrongNumbers> kept;
    for (const WrongNumbers& candidate : candidates)
        if (textOf(candidate) != rightText) kept.push_back(candidate);
    if (kept.empty()) throw Platform::InvalidOperationException(what + ": every wrong formula shows as " + rightText);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(kept);
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
