/*
 * Checks the same-pattern task tables and draws from them what a task shows. TaskRow loads the
 * table with Check and returns the task's row; Draw picks a pattern and a picture group from it,
 * and Split sorts the group's pictures into a Pick. Board, DrawAllOrOne, DrawTwoSets and
 * DrawSamplesAndCards then take their pictures from that Pick. The draws look ids up without a
 * test of their own, so they rely on Check having passed with Needs that match the work. Picks and
 * drawn lists hold pointers to the master tables' pictures, not copies.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePatternDraw.h"

#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern3Master.h"

namespace MyProject::SamePattern {

namespace {

void Refuse(const std::string& where, const std::string& what) { throw Platform::InvalidOperationException(where + what); }

}  // namespace

void Check(const std::string& path, std::span<const WorkSelectPattern3Master> rows, const Needs& needs) {
    for (const WorkSelectPattern3Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId()) + ": ";
        // The empty tests must come before minmax_element, whose results cannot be dereferenced
        // for an empty list.
        if (row.TotalCounts().empty()) Refuse(where, "no picture count");
        if (row.PatternSpritePatternIds().empty()) Refuse(where, "no pattern");
        const auto [fewestShown, mostShown] = std::minmax_element(row.TotalCounts().begin(), row.TotalCounts().end());
        if (*fewestShown < 1) Refuse(where, "a count of " + std::to_string(*fewestShown) + " pictures");
        // Without CorrectCounts the board has a single right picture, so both bounds stay 1.
        int leastRight = 1;
        int mostRight = 1;
        if (needs.readsCorrectCounts) {
            if (row.CorrectCounts().empty()) Refuse(where, "no count of right pictures");
            const auto [least, most] = std::minmax_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
            // Both counts are drawn apart, so every right count must fit every total.
            if (*least < 1 || *most > *fewestShown)
                Refuse(where, "right counts " + std::to_string(*least) + " to " + std::to_string(*most) + " do not fit " +
                                  std::to_string(*fewestShown) + " pictures");
            leastRight = *least;
            mostRight = *most;
        }
        // Each side is measured at its own worst case. With totals 4 to 6, right counts 1 to 2,
        // one sample and inFull, a group needs 2 + 1 = 3 right pictures and 6 - 1 = 5 wrong ones;
        // without inFull, 1 + 1 = 2 right and 1 wrong are enough.
        const int rightNeeded = (needs.inFull ? mostRight : 1) + needs.samples;
        const int wrongNeeded = needs.inFull ? *mostShown - leastRight : 1;
        // Draw may join a pattern with any of its groups, so each such pair has to hold enough
        // pictures, not just one per pattern.
        for (const std::string& id : row.PatternSpritePatternIds()) {
            const PatternSpritePatternMaster* pattern = PatternSpritePatternMasterTable::FindByPatternSpritePatternId(id);
            if (!pattern) Refuse(where, "no pattern " + id);
            if (pattern->PatternSpriteGroupIds().empty()) Refuse(where, "pattern " + id + " has no picture group");
            for (int groupId : pattern->PatternSpriteGroupIds()) {
                if (!PatternSpriteGroupMasterTable::FindByPatternSpriteGroupId(groupId))
                    Refuse(where, "pattern " + id + ": no picture group " + std::to_string(groupId));
                // The same Split that Draw uses, so the numbers checked here are the ones a task
                // draws from.
                const Pick pick = Split(*pattern, groupId);
                const std::string group = "pattern " + id + ", picture group " + std::to_string(groupId) + ": ";
                if (static_cast<int>(pick.right.size()) < rightNeeded)
                    Refuse(where, group + std::to_string(pick.right.size()) + " pictures with the pattern, fewer than " + std::to_string(rightNeeded));
                if (static_cast<int>(pick.wrong.size()) < wrongNeeded)
                    Refuse(where, group + std::to_string(pick.wrong.size()) + " pictures without it, fewer than " + std::to_string(wrongNeeded));
            }
        }
    }
}

const WorkSelectPattern3Master& TaskRow(const WorkMixPatternSetupData& setupData, const Needs& needs) {
    const auto& table = TaskTable::Load<WorkSelectPattern3Master>(
        setupData, [&](const std::string& path, std::span<const WorkSelectPattern3Master> rows) { Check(path, rows, needs); });
    return TaskTable::TaskRow(table, setupData);
}

bool Pick::IsRight(const PatternSpriteMaster& picture) const { return picture.PatternId() == pattern->PatternSpritePatternId(); }

// A picture with an excluded pattern enters candidates but neither right nor wrong. If pattern A
// excludes B, pictures A, A, B, C give 4 candidates, 2 right and 1 wrong. The Pick keeps the
// address of pattern, which must therefore outlive it.
Pick Split(const PatternSpritePatternMaster& pattern, int groupId) {
    Pick pick{&pattern, PatternSpriteGroupMasterTable::FindByPatternSpriteGroupId(groupId), {}, {}, {}};
    const auto& excluded = pattern.ExcludePatternSpritePatternIds();
    for (const PatternSpriteMaster& picture : PatternSpriteMasterTable::All()) {
        if (picture.GroupId() != groupId || picture.IsIgnore()) continue;
        pick.candidates.push_back(&picture);
        // Tested before the exclusions, so a picture of the asked pattern counts as right even if
        // the exclusion list names that pattern.
        if (pick.IsRight(picture))
            pick.right.push_back(&picture);
        else if (std::find(excluded.begin(), excluded.end(), picture.PatternId()) == excluded.end())
            pick.wrong.push_back(&picture);
    }
    return pick;
}

Pick Draw(const WorkSelectPattern3Master& row, bool noRepeat) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const std::string id = noRepeat ? SelectPattern::UsedPatternSpritePatternIds::Get(row.PatternSpritePatternIds())
                                    : ElementAtRandom(row.PatternSpritePatternIds());
    const PatternSpritePatternMaster* pattern = PatternSpritePatternMasterTable::FindByPatternSpritePatternId(id);
    // The group goes through the run's picker whatever noRepeat says; the flag frees or limits the
    // pattern alone.
    return Split(*pattern, SelectPattern::UsedPatternSpriteGroupIds::Get(pattern->PatternSpriteGroupIds()));
}

// rightCount must not exceed total, or the number of wrong pictures turns negative. A total of 5
// with rightCount 2 asks for 3 wrong and 2 right.
std::vector<const PatternSpriteMaster*> Board(const Pick& pick, int total, int rightCount, const PatternSpriteMaster** firstRight) {
    using namespace Sorvel::EnumerableExtensionMethods;
    std::vector<const PatternSpriteMaster*> shown = RandomElements(pick.wrong, total - rightCount);
    const std::vector<const PatternSpriteMaster*> right = RandomElements(pick.right, rightCount);
    // Read from the right list before the shuffle mixes both kinds; null when no right picture was
    // drawn.
    if (firstRight) *firstRight = right.empty() ? nullptr : right.front();
    shown.insert(shown.end(), right.begin(), right.end());
    Shuffle(shown);
    return shown;
}

FindAll DrawFindAll(const WorkMixPatternSetupData& setupData, const Needs& needs) {
    using namespace Sorvel::EnumerableExtensionMethods;
    FindAll out;
    out.scene = setupData.WorkMixScene();
    if (!out.scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkSelectPattern3Master& row = TaskRow(setupData, needs);
    const int total = ElementAtRandom(row.TotalCounts());
    // needs must have readsCorrectCounts set, since only then does Check refuse a row whose list
    // of right counts is empty.
    out.rightCount = ElementAtRandom(row.CorrectCounts());
    out.pick = Draw(row, false);
    out.shown = Board(out.pick, total, out.rightCount, &out.firstRight);
    // Built after Board has shuffled, so that the places it holds are those of the final order in
    // shown.
    out.toFind = CorrectIndices::Create(out.shown, [&](const PatternSpriteMaster* picture) { return out.pick.IsRight(*picture); });
    return out;
}

AllOrOne DrawAllOrOne(const Pick& pick, int total, bool isSame) {
    using namespace Sorvel::EnumerableExtensionMethods;
    AllOrOne out;
    if (isSame) {
        out.shown = RandomElements(pick.right, total);
        // odd stays empty here, which tells the caller that no picture stands out.
        return out;
    }
    out.shown = RandomElements(pick.right, total - 1);
    out.shown.push_back(ElementAtRandom(pick.wrong));
    Shuffle(out.shown);
    // The wrong picture was added last and then moved by the shuffle, so its place is searched for
    // afterwards. The loop ends once odd is set: right, wrong, right gives odd = 1.
    for (size_t i = 0; i < out.shown.size() && !out.odd; ++i)
        if (!pick.IsRight(*out.shown[i])) out.odd = i;
    return out;
}

TwoSets DrawTwoSets(const Pick& pick, int number) {
    using namespace Sorvel::EnumerableExtensionMethods;
    TwoSets out;
    out.gathered = RandomElements(pick.right, number);
    const auto& excluded = pick.pattern->ExcludePatternSpritePatternIds();
    std::vector<const PatternSpriteMaster*> others;
    // Taken from candidates rather than pick.wrong, because the asked pattern may appear once in
    // the mixed set too.
    for (const PatternSpriteMaster* picture : pick.candidates)
        if (std::find(excluded.begin(), excluded.end(), picture->PatternId()) == excluded.end()) others.push_back(picture);
    // The loop below keeps the first picture it meets of each pattern, so this shuffle decides
    // which one that is.
    Shuffle(others);
    // One picture of each pattern, so the mixed set cannot gather one by chance.
    std::vector<const PatternSpriteMaster*> onePerPattern;
    // Patterns in the order A, B, A, C keep the first A, B and C, so at most 3 pictures can be
    // mixed even when number is 4.
    for (const PatternSpriteMaster* picture : others)
        if (std::none_of(onePerPattern.begin(), onePerPattern.end(), [&](const PatternSpriteMaster* p) { return p->PatternId() == picture->PatternId(); }))
            onePerPattern.push_back(picture);
    out.mixed = RandomElements(onePerPattern, number);
    return out;
}

SamplesAndCards DrawSamplesAndCards(const Pick& pick, int total) {
    using namespace Sorvel::EnumerableExtensionMethods;
    SamplesAndCards out;
    out.samples = RandomElements(pick.right, 2);
    std::vector<const PatternSpriteMaster*> rest;
    // Leaves the samples out, so the card to find is never one of the pictures already shown. With
    // Needs.samples at 2, Check asks for at least 3 right pictures, which keeps rest from being
    // empty.
    for (const PatternSpriteMaster* picture : pick.right)
        if (std::find(out.samples.begin(), out.samples.end(), picture) == out.samples.end()) rest.push_back(picture);
    out.right = ElementAtRandom(rest);
    // A total of 4 gives 3 wrong cards plus the right one, which is added before the shuffle so
    // that its place is random.
    out.cards = RandomElements(pick.wrong, total - 1);
    out.cards.push_back(out.right);
    Shuffle(out.cards);
    return out;
}

// Reads through both of the Pick's pointers, so pattern and group must be set.
std::vector<WorkTitleValue> TitleValues(const Pick& pick) { return {{"pattern", pick.pattern->NameWithParticle(), pick.pattern->VoiceFileName()}, NameValue(pick)}; }

WorkTitleValue NameValue(const Pick& pick) { return {"name", pick.group->Name(), pick.group->VoiceFileName()}; }

}  // namespace MyProject::SamePattern
