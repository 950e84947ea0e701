#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"

namespace MyProject {
class IWorkMixScene;
class PatternSpriteGroupMaster;
class PatternSpriteMaster;
class PatternSpritePatternMaster;
class WorkMixPatternSetupData;
class WorkSelectPattern3Master;
struct WorkTitleValue;
}  // namespace MyProject

// What the same-pattern works share: the task row and its check at load, the pattern and the thing
// drawn for a task, and which of the thing's pictures carry the pattern.
namespace MyProject::SamePattern {

// What a work asks of every row of its task table, checked once a work scene.
struct Needs {
    // Whether the work reads CorrectCounts (else one right picture on the board).
    bool readsCorrectCounts = false;
    // Right pictures shown beside the board's own (the samples), never the same picture twice.
    int samples = 0;
    // Whether the board lays out the drawn counts in full; else it shows fewer where a group has fewer,
    // and needs only one picture of each side.
    bool inFull = false;
};

// Fails naming path and the task of the first row the work cannot play.
void Check(const std::string& path, std::span<const WorkSelectPattern3Master> rows, const Needs& needs);

// The row of the setup's task, after the whole table has been checked against the needs (once a work
// scene): InvalidOperationException naming the table and the task.
const WorkSelectPattern3Master& TaskRow(const WorkMixPatternSetupData& setupData, const Needs& needs);

// A task's pattern and thing, and the thing's pictures (the ignored ones left out, table order) split
// by the pattern: right carry it, wrong carry another that the pattern does not exclude.
struct Pick {
    const PatternSpritePatternMaster* pattern = nullptr;
    const PatternSpriteGroupMaster* group = nullptr;
    std::vector<const PatternSpriteMaster*> candidates;
    std::vector<const PatternSpriteMaster*> right;
    std::vector<const PatternSpriteMaster*> wrong;

    bool IsRight(const PatternSpriteMaster& picture) const;
};
Pick Split(const PatternSpritePatternMaster& pattern, int groupId);

// The pattern from the row (through the run's picker when noRepeat, else any), then a group of the
// pattern that the run has not handed out lately.
Pick Draw(const WorkSelectPattern3Master& row, bool noRepeat);

// rightCount right pictures and total - rightCount wrong ones, each once, shuffled; the first right
// picture drawn goes to firstRight when given.
std::vector<const PatternSpriteMaster*> Board(const Pick& pick, int total, int rightCount, const PatternSpriteMaster** firstRight = nullptr);

// A board of pictures to find every right one of (the tap and the drag works): the row's counts drawn,
// the pattern drawn freely (it may come again on the next task), its right and wrong pictures laid.
// The setup's scene is checked first (ArgumentNullException without one).
struct FindAll {
    IWorkMixScene* scene = nullptr;
    Pick pick;
    std::vector<const PatternSpriteMaster*> shown;
    const PatternSpriteMaster* firstRight = nullptr;
    int rightCount = 0;
    // The places of the right pictures not found yet.
    std::optional<CorrectIndices> toFind;
};
FindAll DrawFindAll(const WorkMixPatternSetupData& setupData, const Needs& needs);

// Pictures that all carry the pattern (isSame), or one without it among them: total right pictures, or
// total - 1 and one wrong one, shuffled; fewer where the thing has fewer. odd is the place of the wrong one.
struct AllOrOne {
    std::vector<const PatternSpriteMaster*> shown;
    std::optional<size_t> odd;
};
AllOrOne DrawAllOrOne(const Pick& pick, int total, bool isSame);

// Two sets of number pictures: one of pictures with the pattern, one mixed, which never shows a pattern
// twice (a pattern the asked one excludes stays out; the asked one may be among them). Fewer where the
// thing has fewer.
struct TwoSets {
    std::vector<const PatternSpriteMaster*> gathered;
    std::vector<const PatternSpriteMaster*> mixed;
};
TwoSets DrawTwoSets(const Pick& pick, int number);

// Two samples with the pattern, one more picture with it among total - 1 without it (the cards, shuffled).
struct SamplesAndCards {
    std::vector<const PatternSpriteMaster*> samples;
    const PatternSpriteMaster* right = nullptr;
    std::vector<const PatternSpriteMaster*> cards;
};
SamplesAndCards DrawSamplesAndCards(const Pick& pick, int total);

// The title's {pattern} (the pattern's name with its particle) and {name} (the thing's), with their voices.
std::vector<WorkTitleValue> TitleValues(const Pick& pick);
// The title's {name} alone, for a title that does not name the pattern.
WorkTitleValue NameValue(const Pick& pick);

}  // namespace MyProject::SamePattern
