#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/FaceShapeData.h"

namespace MyProject::WisdomFallShape1 {

// The kinds of wrong basket: a ball added, a ball taken away, two balls of different colours swapped.
enum class IncorrectType : int { ADD = 1, REMOVE = 2, CHANGE = 3 };

// The grid rules of the falling balls, shared by every work that shows the fall: what the balls do
// when the vanishing colour goes, which colour each value wears, and the wrong basket.
class WisdomFallShapeUtils final {
public:
    WisdomFallShapeUtils() = delete;

    static constexpr int BLUE_NUMBER = 1;

    // Each vanishing ball leaves its column and everything above it moves down one row; a gap
    // that was empty before stays.
    static FaceShapeData CreateCorrectPattern(const FaceShapeData& correctShapeData);
    // The kinds of incorrectTypes, once each in their order, that the fallen grid can show: ADD an
    // empty place on the floor or on a ball, REMOVE a ball with nothing above it, CHANGE two colours.
    // ArgumentOutOfRangeException for a kind outside 1 to 3.
    static std::vector<int> AllowedIncorrectTypes(const FaceShapeData& correctShapeData, std::span<const int> incorrectTypes);
    // The fallen grid changed in one place by a kind drawn from the allowed ones, so it always differs;
    // InvalidOperationException when none is allowed.
    static FaceShapeData CreateIncorrectPattern(const FaceShapeData& correctShapeData, std::span<const int> incorrectTypes);
    // The colour of each value, value v at v - 1: the vanishing colour first, then as many others of
    // colorTypes as the sample needs, drawn without repeats; InvalidOperationException when too few.
    static std::vector<CommonSpriteColorType> BallColorTypes(const FaceShapeData& sample, CommonSpriteColorType vanishColorType,
                                                             std::span<const CommonSpriteColorType> colorTypes);
    // The colour has a row and a sphere shadow, so a ball can wear it.
    static bool HasBallShadow(CommonSpriteColorType type);
    // What keeps a task from being played, or empty: no pattern, no vanishing colour, or a colour of
    // either list without a ball shadow.
    static std::string TaskFault(std::span<const int> patternIds, std::span<const CommonSpriteColorType> colorTypes,
                                 std::span<const CommonSpriteColorType> vanishColorTypes);
    // Too few other colours for the sample's values with one of the vanishing colours, or empty.
    static std::string ColoursFault(const FaceShapeData& sample, std::span<const CommonSpriteColorType> colorTypes,
                                    std::span<const CommonSpriteColorType> vanishColorTypes);
};

}  // namespace MyProject::WisdomFallShape1
