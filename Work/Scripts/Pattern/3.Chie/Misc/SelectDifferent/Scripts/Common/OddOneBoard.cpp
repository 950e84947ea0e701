/*
 * Checks the tables behind odd-one-out tasks and draws the boards for them. The checks walk whole
 * tables and throw at the first fault, naming the task, pattern or row; the draws turn one task
 * into shuffled entries, one of which carries the board's odd value. Colours and shapes share one
 * templated path built on pairs of values, while sprites choose a pattern by level and repeat a
 * single common picture. The draws use run-wide pickers, so what they choose depends on earlier
 * draws as well as on the task.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/OddOneBoard.h"

#include <algorithm>
#include <functional>
#include <set>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/SelectDifferentMaster/Master/Generated/Scripts/Runtime/SelectDifferentMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::SelectDifferent {

namespace {

// Always throws, so the lines after a failed test may use the pointer or index that was tested.
[[noreturn]] void Refuse(const std::string& where, const std::string& fault) { throw Platform::InvalidOperationException(where + ": " + fault); }

std::string TaskWhere(const std::string& tasksName, int taskId) { return tasksName + " task " + std::to_string(taskId); }

// One button is allowed: such a board holds the odd picture alone. With a maximum of 4, a count of
// 5 is refused.
void CheckCount(const std::string& where, int count, int maxChoices) {
    if (count < 1 || count > maxChoices)
        Refuse(where, std::to_string(count) + " buttons, the screen shows 1 to " + std::to_string(maxChoices));
}

// Returns pointers into the table rather than copies, in table order. The list is empty when no
// picture has the colour, which the pair check refuses.
std::vector<const ColorSpriteMaster*> PicturesOf(CommonSpriteColorType color) {
    std::vector<const ColorSpriteMaster*> out;
    for (const ColorSpriteMaster& picture : ColorSpriteMasterTable::All())
        if (picture.ColorType() == color) out.push_back(&picture);
    return out;
}
// The overload lets the templates below work on either value type. It takes just the pictures that
// pass the plain-shape test, so others don't raise the count of buttons allowed.
std::vector<const ShapeSpriteMaster*> PicturesOf(ShapeType shape) {
    std::vector<const ShapeSpriteMaster*> out;
    for (const ShapeSpriteMaster& picture : ShapeSpriteMasterTable::All())
        if (picture.IsPlainShape(shape)) out.push_back(&picture);
    return out;
}

// Tasks over pairs of values (colours or shapes): the count, the patterns, each pair of two values with
// pictures; `fewest` the most buttons a value's pictures allow without showing one picture twice.
template <class Pattern, class Value>
void CheckPairs(const ChoiceTasks& tasks, const std::string& tasksName, const MasterTableObject<Pattern>& patterns,
                const std::string& patternsName, int maxChoices, std::function<std::vector<Value>(const Pattern&)> pairOf) {
    for (const WorkTaskChoiceCountPatternMaster& task : tasks) {
        const std::string where = TaskWhere(tasksName, task.TaskId());
        if (task.PatternIds().empty()) Refuse(where, "no pattern");
        // Starts at the top so that the first count replaces it. The empty pattern list is refused
        // above and each pair has two values, so a real count is in place before the cast to int
        // below.
        size_t fewest = SIZE_MAX;
        for (int id : task.PatternIds()) {
            const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
            if (!pattern) Refuse(where, "no pattern " + std::to_string(id) + " in " + patternsName);
            // The callback may refuse the pattern itself, as the colour check does, before its
            // pair is looked at.
            const std::vector<Value> pair = pairOf(*pattern);
            const std::string at = patternsName + " pattern " + std::to_string(id);
            // The size is tested first, so the two elements are read only when both exist.
            if (pair.size() != 2 || pair[0] == pair[1]) Refuse(at, "the pair holds one value twice");
            // Both values are counted because the draw shuffles the pair, and either one may
            // become the common value.
            for (Value value : pair) {
                const size_t pictures = PicturesOf(value).size();
                if (pictures == 0) Refuse(at, "no picture of value " + std::to_string(static_cast<int>(value)));
                fewest = std::min(fewest, pictures);
            }
        }
        // The common value fills all buttons but one, hence the added 1. With at most 6 buttons
        // and 3 pictures of the scarcest value, the limit is min(6, 4) = 4: three common pictures
        // and the odd one. The scarcest value over all the task's patterns counts, since any of
        // them may be drawn.
        CheckCount(where, task.ChoiceCount(), std::min(maxChoices, static_cast<int>(fewest) + 1));
    }
}

// Pair draw shared by colours and shapes: the shuffled pair's first value common, its second odd.
template <class Value, class Picture>
Board DrawPair(const std::vector<Value>& pair, int count, std::function<Entry(const Picture&)> entryOf) {
    // Takes a shuffled copy, so the pattern's own pair keeps its order and either value can be the
    // odd one.
    const std::vector<Value> shuffled = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pair);
    // For a count of 4 and a shuffled pair {blue, red}, this makes three blues, and the red added
    // next is shuffled among them. The max keeps a count of 0 from turning into a huge size.
    std::vector<Value> values(static_cast<size_t>(std::max(count - 1, 0)), shuffled.at(0));
    values.push_back(shuffled.at(1));
    Sorvel::EnumerableExtensionMethods::Shuffle(values);
    // The common value's pictures in one draw, so that none stands twice on the board even where the
    // run-wide picker starts its round again midway.
    std::vector<const Picture*> common = UsedPatternMasters::Get(PicturesOf(shuffled[0]), count - 1);
    const Picture* odd = UsedPatternMasters::Get(PicturesOf(shuffled[1]));
    Board board;
    board.oddValue = static_cast<int>(shuffled[1]);
    size_t next = 0;
    for (Value value : values) {
        // The position moves on only for common entries, so each takes the next picture of the
        // draw. Should the picker return too few, at() throws instead of reading past the end.
        Entry entry = entryOf(value == shuffled[1] ? *odd : *common.at(next++));
        // Overwrites the 0 that the entry maker left. An entry is the odd one when this equals the
        // board's oddValue.
        entry.value = static_cast<int>(value);
        board.entries.push_back(std::move(entry));
    }
    return board;
}

// Takes the next id from the run-wide picker and returns a reference into the table, so the table
// must outlive its use. An id without a row throws, naming the task.
template <class Pattern>
const Pattern& DrawnPattern(const WorkTaskChoiceCountPatternMaster& task, const MasterTableObject<Pattern>& patterns) {
    const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), UsedPatternIds::GetUnusedPatternId(task));
    if (!pattern) throw Platform::InvalidOperationException("odd-one-out task " + std::to_string(task.TaskId()) + ": a pattern the table lacks");
    return *pattern;
}

}  // namespace

// Knows the patterns through a yes-or-no test on the id, so it serves any kind of pattern table.
// The count is held to the screen's limit alone, with no regard to how many pictures a pattern
// has.
void CheckChoiceTasks(const ChoiceTasks& tasks, const std::string& tasksName, int maxChoices, const std::function<bool(int)>& hasPattern,
                      const std::string& patternsName) {
    for (const WorkTaskChoiceCountPatternMaster& task : tasks) {
        const std::string where = TaskWhere(tasksName, task.TaskId());
        CheckCount(where, task.ChoiceCount(), maxChoices);
        if (task.PatternIds().empty()) Refuse(where, "no pattern");
        for (int id : task.PatternIds())
            if (!hasPattern(id)) Refuse(where, "no pattern " + std::to_string(id) + " in " + patternsName);
    }
}

void CheckColor(const ChoiceTasks& tasks, const std::string& tasksName, const ColorPatterns& patterns, const std::string& patternsName,
                int maxChoices) {
    CheckPairs<WorkSelectDifferentColor1PatternMaster, CommonSpriteColorType>(
        tasks, tasksName, patterns, patternsName, maxChoices, [&](const WorkSelectDifferentColor1PatternMaster& p) {
            // DrawColor takes the name and voice from a colour's row, so each colour must have
            // one. This runs as the pair is fetched, before its pictures are counted.
            for (CommonSpriteColorType color : p.ColorTypes())
                if (!CommonSpriteColorMasterTable::FindByColorType(color))
                    Refuse(patternsName + " pattern " + std::to_string(p.PatternId()), "a colour without a name");
            return p.ColorTypes();
        });
}

// No lookup of names is made here, unlike for colours: a shape's name and voice come from the
// picture itself.
void CheckShape(const ChoiceTasks& tasks, const std::string& tasksName, const ShapePatterns& patterns, const std::string& patternsName,
                int maxChoices) {
    CheckPairs<WorkSelectDifferentShape1PatternMaster, ShapeType>(tasks, tasksName, patterns, patternsName, maxChoices,
                                                                  [](const WorkSelectDifferentShape1PatternMaster& p) { return p.ShapeTypes(); });
}

void CheckSprite(const SpriteTasks& tasks, const std::string& tasksName, const SpritePatterns& patterns, const std::string& patternsName,
                 int maxChoices) {
    // Every pattern is checked first, even one whose level no task asks for. Rows are named by
    // position from 1, so index 0 is reported as row 1.
    for (size_t i = 0; i < patterns.All().size(); ++i) {
        const WorkSelectDifferentSprite1PatternMaster& pattern = patterns.All()[i];
        const std::string at = patternsName + " row " + std::to_string(i + 1);
        for (const std::string& id : pattern.CommonSpriteIds())
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(id)) Refuse(at, "no picture " + id + " in the catalogue");
        // Repeated ids are allowed as long as two differ: {a, a, b} passes with two distinct ids,
        // {a, a} is refused.
        const std::set<std::string> distinct(pattern.CommonSpriteIds().begin(), pattern.CommonSpriteIds().end());
        if (distinct.size() < 2) Refuse(at, "fewer than two different pictures, so no odd one");
    }
    for (const WorkSelectDifferentSprite1Master& task : tasks) {
        const std::string where = TaskWhere(tasksName, task.TaskId());
        CheckCount(where, task.ChoiceCount(), maxChoices);
        // Sprite tasks name a level instead of pattern ids, so one pattern of that level is
        // enough.
        if (std::none_of(patterns.begin(), patterns.end(), [&](const auto& p) { return p.Level() == task.Level(); }))
            Refuse(where, "no pattern of level " + std::to_string(task.Level()) + " in " + patternsName);
    }
}

Board DrawColor(const WorkTaskChoiceCountPatternMaster& task, const ColorPatterns& patterns) {
    return DrawPair<CommonSpriteColorType, ColorSpriteMaster>(DrawnPattern(task, patterns).ColorTypes(), task.ChoiceCount(),
                                                             [](const ColorSpriteMaster& picture) {
                                                                 const CommonSpriteColorMaster* color = picture.GetCommonSpriteColorMaster();
                                                                 // The last field is a placeholder that DrawPair
                                                                 // replaces with the colour's value.
                                                                 return Entry{&picture, color->Name(), color->VoiceFileName(), 0};
                                                             });
}

Board DrawShape(const WorkTaskChoiceCountPatternMaster& task, const ShapePatterns& patterns) {
    return DrawPair<ShapeType, ShapeSpriteMaster>(DrawnPattern(task, patterns).ShapeTypes(), task.ChoiceCount(),
                                                  [](const ShapeSpriteMaster& picture) {
                                                      return Entry{&picture, picture.ShapeName(), picture.VoiceFileName(), 0};
                                                  });
}

Board DrawSprite(const WorkSelectDifferentSprite1Master& task, const SpritePatterns& patterns) {
    std::vector<const WorkSelectDifferentSprite1PatternMaster*> level;
    // Gathers all patterns of the task's level, from which the run-wide picker then takes one.
    for (const WorkSelectDifferentSprite1PatternMaster& pattern : patterns)
        if (pattern.Level() == task.Level()) level.push_back(&pattern);
    const WorkSelectDifferentSprite1PatternMaster* pattern = UsedPatternMasters::Get(level);
    if (!pattern) throw Platform::InvalidOperationException("odd-one-out task " + std::to_string(task.TaskId()) + ": no pattern of its level");
    const std::vector<std::string>& ids = pattern->CommonSpriteIds();
    const std::string common = Sorvel::EnumerableExtensionMethods::ElementAtRandom(ids);
    // Filters by id, not by position, so a repeat of the common picture can't be drawn as the odd
    // one: from {a, a, b} with a as common, only b remains.
    const std::string odd = Sorvel::EnumerableExtensionMethods::ElementAtRandom(ids, [&](const std::string& id) { return id != common; });
    const CommonSpriteMaster* pictures[] = {CommonSpriteMasterTable::FindByCommonSpriteId(common), CommonSpriteMasterTable::FindByCommonSpriteId(odd)};
    // Tested before any entry is built, because the loop below reads both pictures without a
    // further check.
    if (!pictures[0] || !pictures[1] || odd.empty())
        throw Platform::InvalidOperationException("odd-one-out task " + std::to_string(task.TaskId()) + ": no odd picture in its pattern");
    // 0 stands for the common picture and 1 for the odd one. A count of 4 gives {0, 0, 0, 1}
    // before the shuffle, so the same common picture stands three times, where the pair draw shows
    // different pictures of one value.
    std::vector<int> which(static_cast<size_t>(std::max(task.ChoiceCount() - 1, 0)), 0);
    which.push_back(1);
    Sorvel::EnumerableExtensionMethods::Shuffle(which);
    Board board;
    board.oddValue = 1;
    for (int k : which) {
        const CommonSpriteMaster* picture = pictures[k];
        // k serves both as the index into the two pictures and as the entry's value, which is why
        // oddValue is fixed at 1.
        board.entries.push_back(Entry{picture, picture->Name(), picture->VoiceFileName(), k});
    }
    return board;
}

}  // namespace MyProject::SelectDifferent
