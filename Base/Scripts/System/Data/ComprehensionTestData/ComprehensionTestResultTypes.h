#pragma once
#include <span>
#include <string>

namespace MyProject {

// The outcome of one question of a test.
enum class ComprehensionTestAnswerResultType : int {
    NONE = 0,  // not answered yet
    CORRECT = 1,
    INCORRECT = 2,
    PARTIALLY_CORRECT = 3,
};

enum class ComprehensionTestBadgeType : int {
    NONE = 0,
    BRONZE = 1,
    SILVER = 2,
    GOLD = 3,
};

// An item that shows a badge.
class IHasComprehensionTestBadgeType {
public:
    virtual ~IHasComprehensionTestBadgeType() = default;
    virtual ComprehensionTestBadgeType BadgeType() const = 0;
};

namespace ComprehensionTestAnswerResultTypeExtensionMethods {

inline ComprehensionTestAnswerResultType ToAnswerResultType(bool isCorrect) {
    return isCorrect ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT;
}
// A partly right answer counts as right for the flow of the test, but not for the score.
inline bool IsCorrect(ComprehensionTestAnswerResultType type) {
    return type == ComprehensionTestAnswerResultType::CORRECT || type == ComprehensionTestAnswerResultType::PARTIALLY_CORRECT;
}
int GetCorrectCount(std::span<const ComprehensionTestAnswerResultType> results);
// Not clamped; an empty list scores 0.
int GetScore(std::span<const ComprehensionTestAnswerResultType> results);
bool IsAllCorrect(std::span<const ComprehensionTestAnswerResultType> results);
// One coloured mark; throws ArgumentOutOfRangeException("self") for a value outside the enum.
std::string GetText(ComprehensionTestAnswerResultType type);
std::string GetText(std::span<const ComprehensionTestAnswerResultType> results);

}  // namespace ComprehensionTestAnswerResultTypeExtensionMethods

namespace ComprehensionTestBadgeTypeExtensionMethods {

inline constexpr int GOLD_SCORE = 100;
inline constexpr int SILVER_SCORE = 80;
inline constexpr int BRONZE_SCORE = 50;

// 0 to 100; a never-finished level (a negative count) and a test without questions score 0.
int GetScore(int correctAnswerCount, int questionCount);
ComprehensionTestBadgeType GetBadgeType(int score);
inline ComprehensionTestBadgeType GetBadgeType(int correctAnswerCount, int questionCount) {
    return GetBadgeType(GetScore(correctAnswerCount, questionCount));
}
// The badge picture; throws ArgumentOutOfRangeException("self") for NONE or a value outside the enum.
std::string GetResourcesPath(ComprehensionTestBadgeType badge);

}  // namespace ComprehensionTestBadgeTypeExtensionMethods

}  // namespace MyProject
