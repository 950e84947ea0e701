/*
 * Picks pictures, ids, hands, numbers and colours for single work families. The shape, pattern and
 * hand pickers hand their candidates to memories kept for the run, so a later call knows what
 * earlier ones used. Basic numbers go through the scene's picker instead. The colour picks
 * remember nothing between calls: they draw from fixed lists after checking that enough colours
 * are there.
 */
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskId.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject {

namespace {
// Four separate memories, so a pick of one kind doesn't count as used for another.
struct Memory {
    UsedObjects<const ShapeSpriteMaster*> shapes{"UsedShapeSpriteMasters"};
    UsedValues groups{"UsedPatternSpriteGroupIds"};
    UsedObjects<std::string> patterns{"UsedPatternSpritePatternIds"};
    UsedObjects<JankenType> hands{"UsedJankenTypes"};
};
Memory& Run() { return PickerMemory::Run<Memory>(); }

// Both ends are included; a first above last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

// Throws when the pool is too small rather than returning fewer colours; what names the calling
// class in the message. A count equal to the pool's size is still allowed.
std::vector<Platform::Color> Take(const std::vector<Platform::Color>& pool, int count, const char* what) {
    if (count < 0 || static_cast<size_t>(count) > pool.size())
        throw Platform::ArgumentOutOfRangeException(std::string(what) + ": " + std::to_string(count) + " colours asked for, " + std::to_string(pool.size()) +
                                                    " there are");
    return Sorvel::EnumerableExtensionMethods::RandomElements(pool, count);
}
}  // namespace

namespace SelectShape {
std::vector<const ShapeSpriteMaster*> UsedShapeSpriteMasters::Get(std::span<const ShapeType> shapeTypes) {
    std::vector<const ShapeSpriteMaster*> result;
    // Compares row addresses, so a picture is taken only if that very row is already in result.
    // result is captured by reference, so picks made earlier in the loop below are seen.
    const auto free = [&](const ShapeSpriteMaster& row, ShapeType type, bool named) {
        return row.GetShapeType() == type && row.HasName() == named && std::find(result.begin(), result.end(), &row) == result.end();
    };
    for (ShapeType type : shapeTypes) {
        // A picture of a thing of that shape; the plain shape only where the table holds no thing of it
        // that this call has not shown already.
        std::vector<const ShapeSpriteMaster*> candidates;
        // If a shape has one named and one plain row and is asked for three times in a call, the
        // first pick is the named row, the second the plain one, and the third is left without
        // candidates. Named rows used by earlier calls still count as candidates, so they don't
        // make way for the plain shape here.
        for (const bool named : {true, false}) {
            for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
                if (free(row, type, named)) candidates.push_back(&row);
            if (!candidates.empty()) break;
        }
        result.push_back(Run().shapes.Get(candidates));
    }
    return result;
}
// The span covers the parameter itself, which lives until the call returns. One type gives one
// picture or an exception, so front() has an element to return.
const ShapeSpriteMaster* UsedShapeSpriteMasters::Get(ShapeType shapeType) { return Get(std::span<const ShapeType>(&shapeType, 1)).front(); }
}  // namespace SelectShape

namespace SelectPattern {
// An empty list is answered without touching the run's memory. Since -1 stands for no pick, it
// can't serve as a group id.
int UsedPatternSpriteGroupIds::Get(std::span<const int> groupIds) { return groupIds.empty() ? -1 : Run().groups.Get(groupIds, -1); }
std::string UsedPatternSpritePatternIds::Get(std::span<const std::string> patternIds) { return Run().patterns.Get(patternIds); }
}  // namespace SelectPattern

namespace SelectColor {
JankenType UsedJankenTypes::Get(std::span<const JankenType> jankenTypes) { return Run().hands.Get(jankenTypes); }
}  // namespace SelectColor

namespace TraceNumber1 {
// The id is checked before the picker is called, so an id such as 0 or 11 throws and leaves the
// scene's used numbers as they were.
int UsedBasicNumbers::Get(const IHasTaskId& hasTaskId) {
    const int taskId = hasTaskId.TaskId();
    std::vector<int> numbers;
    if (taskId >= 1 && taskId <= 10) {
        numbers = {taskId};
    } else if (taskId == 12345) {
        numbers = Range(1, 5);
    } else if (taskId == 67890) {
        numbers = Range(6, 10);
    } else {
        throw Platform::ArgumentOutOfRangeException("hasTaskId: no basic numbers for task id " + std::to_string(taskId));
    }
    return UsedValuesStatic::Get(numbers);
}
}  // namespace TraceNumber1

namespace SelectAnyHiragana {
const std::vector<Platform::Color>& CharacterColors::COLORS() {
    // Built on the first call and kept, so the strong colours are looked up once. The length of
    // this list is also the most that Get can hand out.
    static const std::vector<Platform::Color> colors = [] {
        using T = CommonSpriteColorType;
        std::vector<Platform::Color> out;
        for (T type : {T::RED, T::GREEN, T::BLUE, T::ORANGE, T::YELLOW_GREEN, T::AQUA, T::PURPLE, T::PINK, T::BROWN})
            out.push_back(CommonSpriteColorTypeExtensionMethods::GetStrongColor(type));
        return out;
    }();
    return colors;
}
std::vector<Platform::Color> CharacterColors::Get(int count) { return Take(COLORS(), count, "CharacterColors"); }
}  // namespace SelectAnyHiragana

namespace CharacterTableSelectCore {
const std::vector<Platform::Color>& CharacterTableBackgroundColors::Colors() {
    static const std::vector<Platform::Color> colors = [] {
        std::vector<Platform::Color> out;
        // Red, green and blue are read from the high byte down: 0xFFE6E9 gives 255, 230 and 233,
        // which divided by 255 are 1.0, about 0.90 and about 0.91.
        for (unsigned rgb : {0xFFE6E9u, 0xE8E2F4u, 0xD9F2FEu, 0xE4F3E4u, 0xFFF6D9u, 0xE7ECEEu})
            out.emplace_back(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                             static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
        return out;
    }();
    return colors;
}
// Reaches the whole list, so index 5 gives the grey that GetColors leaves out.
const Platform::Color& CharacterTableBackgroundColors::Get(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Colors().size()) throw Platform::IndexOutOfRangeException();
    return Colors()[static_cast<size_t>(index)];
}
std::vector<Platform::Color> CharacterTableBackgroundColors::GetColors(int count) {
    // Leaves out the last entry by position, so the grey has to stay at the end of the list. Take
    // then sees five colours, and a count of 6 throws.
    const std::vector<Platform::Color> drawable(Colors().begin(), Colors().end() - 1);
    return Take(drawable, count, "CharacterTableBackgroundColors");
}
}  // namespace CharacterTableSelectCore

}  // namespace MyProject
