/*
 * Turns lists of answer outcomes and raw counts into percentages, coloured marks and badges. Both
 * GetScore functions share UnclampedScore, but the one for answer lists returns its result as it
 * is, while the one for badges limits it to 0 to 100. GetBadgeType then picks a badge from such a
 * score, and GetResourcesPath gives the picture for it. Partly correct answers add nothing to the
 * score.
 */
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"

using MyProject::ColorTagExtensionMethods::GetColorTag;

namespace MyProject {

namespace {

// Single-precision division and product, then the nearest integer with halves to even: 7 of 8 is 87.5,
// which rounds to 88, and 5 of 8 (62.5) to 62, as the scores were always shown.
int UnclampedScore(int correct, int questions) {
    const float ratio = static_cast<float>(correct) / static_cast<float>(questions);
    const float product = ratio * 100.0f;
    // 0 of 0 gives NaN and 3 of 0 gives infinity. Both are caught before the cast because
    // converting either to int is undefined; the infinite case becomes the smallest int, which the
    // badge GetScore then clamps to 0.
    if (std::isnan(product)) return 0;
    if (std::isinf(product)) return std::numeric_limits<int>::min();
    return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

}  // namespace

namespace ComprehensionTestAnswerResultTypeExtensionMethods {

int GetCorrectCount(std::span<const ComprehensionTestAnswerResultType> results) {
    return static_cast<int>(std::count(results.begin(), results.end(), ComprehensionTestAnswerResultType::CORRECT));
}

int GetScore(std::span<const ComprehensionTestAnswerResultType> results) {
    if (results.empty()) return 0;
    return UnclampedScore(GetCorrectCount(results), static_cast<int>(results.size()));
}

bool IsAllCorrect(std::span<const ComprehensionTestAnswerResultType> results) {
    // An empty list gives true here although GetScore gives it 0, and one PARTIALLY_CORRECT answer
    // is enough for false.
    return std::all_of(results.begin(), results.end(), [](auto r) { return r == ComprehensionTestAnswerResultType::CORRECT; });
}

std::string GetText(ComprehensionTestAnswerResultType type) {
    switch (type) {
        case ComprehensionTestAnswerResultType::NONE: return GetColorTag(CommonSpriteColorType::BLACK, "ー");
        case ComprehensionTestAnswerResultType::CORRECT: return GetColorTag(CommonSpriteColorType::RED, "○");
        case ComprehensionTestAnswerResultType::INCORRECT: return GetColorTag(CommonSpriteColorType::BLUE, "Ｘ");
        case ComprehensionTestAnswerResultType::PARTIALLY_CORRECT: return GetColorTag(CommonSpriteColorType::GREEN, "△");
    }
    throw Platform::ArgumentOutOfRangeException("self");
}

std::string GetText(std::span<const ComprehensionTestAnswerResultType> results) {
    std::string text;
    for (ComprehensionTestAnswerResultType r : results) text += GetText(r);
    return text;
}

}  // namespace ComprehensionTestAnswerResultTypeExtensionMethods

namespace ComprehensionTestBadgeTypeExtensionMethods {

int GetScore(int correctAnswerCount, int questionCount) {
    // A count of -1 over 10 questions computes -10 and comes out as 0; 12 of 10 computes 120 and
    // comes out as 100.
    return std::clamp(UnclampedScore(correctAnswerCount, questionCount), 0, 100);
}

ComprehensionTestBadgeType GetBadgeType(int score) {
    // Tested from the highest threshold down, so the first match is the best badge: 80 is SILVER,
    // 79 is BRONZE and 49 is NONE.
    if (score >= GOLD_SCORE) return ComprehensionTestBadgeType::GOLD;
    if (score >= SILVER_SCORE) return ComprehensionTestBadgeType::SILVER;
    if (score >= BRONZE_SCORE) return ComprehensionTestBadgeType::BRONZE;
    return ComprehensionTestBadgeType::NONE;
}

std::string GetResourcesPath(ComprehensionTestBadgeType badge) {
    switch (badge) {
        case ComprehensionTestBadgeType::BRONZE: return "comprehension_test_badge/bronze";
        case ComprehensionTestBadgeType::SILVER: return "comprehension_test_badge/silver";
        case ComprehensionTestBadgeType::GOLD: return "comprehension_test_badge/gold";
        // NONE has no picture, so a caller has to rule it out before asking for a path.
        case ComprehensionTestBadgeType::NONE: break;
    }
    throw Platform::ArgumentOutOfRangeException("self");
}

}  // namespace ComprehensionTestBadgeTypeExtensionMethods

}  // namespace MyProject
