/*
 * Chooses the readings, wrong counters and pictures of a counting task, and checks task and
 * pattern rows with the same helpers the screens draw from. TypeRow and Reading turn a failed
 * lookup into a MasterDataException, and WrongKinds filters the counters that ReadingChoices then
 * draws among. Fault tries one counter and count against a rule and gives any problem back as
 * text, which CheckRows throws with the table and row in front. The functions keep no state of
 * their own.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"
#include <algorithm>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount5PatternMaster.h"
#include "Work/Scripts/Common/Core/HowToCount/NumberHowToCountUtils.h"

namespace MyProject::NumberHowToCount {

namespace {
// Both bounds are inclusive. They limit a row's count and also span the readings checked for a
// screen that reads one to ten. The message in Fault spells the range out as text, so it has to
// change with them.
constexpr int kMinCount = 1;
constexpr int kMaxCount = 10;

// Errors show a counter by its enum number: the kind with the value 3 prints as "counter 3".
std::string KindName(HowToCountType type) { return "counter " + std::to_string(static_cast<int>(type)); }

bool Contains(std::span<const HowToCountType> kinds, HowToCountType kind) { return std::ranges::find(kinds, kind) != kinds.end(); }

// Appends in order and skips kinds already in the list, so {A} given {A, B, B} ends as {A, B}.
void AddOnce(std::vector<HowToCountType>& kinds, std::span<const HowToCountType> more) {
    for (HowToCountType kind : more)
        if (!Contains(kinds, kind)) kinds.push_back(kind);
}

// A picture row may list several counters and is then a candidate for each of them. An empty
// result is no error here: Pictures throws on it and Fault reports it.
std::vector<const HowToCountSpriteMaster*> Candidates(HowToCountType type) {
    std::vector<const HowToCountSpriteMaster*> out;
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All())
        if (Contains(row.HowToCountTypes(), type)) out.push_back(&row);
    return out;
}
}  // namespace

const HowToCountTypeMaster& TypeRow(HowToCountType howToCountType) {
    const HowToCountTypeMaster* row = HowToCountTypeMasterTable::FindByHowToCountType(howToCountType);
    if (!row) throw MasterDataException("Master/how_to_count_type: no row for " + KindName(howToCountType));
    return *row;
}

// Fault and CheckPatterns also call this for the throw alone and drop the row it returns.
const HowToCountTypeNumberMaster& Reading(HowToCountType howToCountType, int number) {
    const HowToCountTypeNumberMaster* row = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), howToCountType, number);
    if (!row) throw MasterDataException("Master/how_to_count_type_number: no reading of " + std::to_string(number) + " with " + KindName(howToCountType));
    return *row;
}

std::vector<HowToCountType> OwnKinds(const HowToCountSpriteMaster& picture) {
    std::vector<HowToCountType> out;
    AddOnce(out, picture.HowToCountTypes());
    AddOnce(out, picture.ExcludeHowToCountTypes());
    return out;
}

// Pattern and catalogue pictures are matched by name alone. A name without a catalogue row leaves
// just the pattern's own counter, and several rows of one name are merged without duplicates.
std::vector<HowToCountType> OwnKinds(const WorkNumberHowToCount5PatternMaster& pattern) {
    std::vector<HowToCountType> out{pattern.GetHowToCountType()};
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All())
        if (row.Name() == pattern.Name()) AddOnce(out, OwnKinds(row));
    return out;
}

// The exclusions are read from the row of the right counter only. If A excludes B but the row of B
// does not list A, B is never offered beside A, while A may still be offered beside B. Throws when
// the right counter has no row.
std::vector<HowToCountType> WrongKinds(HowToCountType right, std::span<const HowToCountType> ownKinds) {
    const HowToCountTypeMaster& rightRow = TypeRow(right);
    std::vector<HowToCountType> out;
    for (const HowToCountTypeMaster& row : HowToCountTypeMasterTable::All()) {
        const HowToCountType kind = row.GetHowToCountType();
        if (kind == right || kind == HowToCountType::NONE || Contains(rightRow.ExcludeHowToCountTypes(), kind) || Contains(ownKinds, kind)) continue;
        out.push_back(kind);
    }
    return out;
}

std::vector<const HowToCountTypeNumberMaster*> ReadingChoices(HowToCountType right, std::span<const HowToCountType> ownKinds, int number,
                                                              int wrongCount) {
    // The wrong kinds are drawn before the right one is added, and WrongKinds leaves the right one
    // out, so it cannot turn up twice. With wrongCount 2 and enough wrong counters the list ends
    // with three kinds.
    std::vector<HowToCountType> kinds = Sorvel::EnumerableExtensionMethods::RandomElements(WrongKinds(right, ownKinds), wrongCount);
    kinds.push_back(right);
    // The right kind was just added at the end; without the shuffle its button would always be the
    // last.
    Sorvel::EnumerableExtensionMethods::Shuffle(kinds);
    std::vector<const HowToCountTypeNumberMaster*> out;
    // A drawn counter that has no reading of this number throws here, which is why the load checks
    // look up the number for all wrong counters that could be drawn.
    for (HowToCountType kind : kinds) out.push_back(&Reading(kind, number));
    return out;
}

std::vector<const HowToCountSpriteMaster*> Pictures(HowToCountType howToCountType, int count) {
    const size_t available = Candidates(howToCountType).size();
    // NIN needs at least as many picture rows as count, while another counter passes with a single
    // row: for a count of 7 that is seven rows against one.
    if (available == 0 || (howToCountType == HowToCountType::NIN && available < static_cast<size_t>(count)))
        throw MasterDataException("Master/how_to_count_sprite: " + std::to_string(available) + " pictures counted with " + KindName(howToCountType) +
                                  ", a task shows " + std::to_string(count));
    return NumberHowToCountUtils::GetSpriteMasters(howToCountType, count);
}

namespace {
// Why the counter and count cannot be asked, or empty.
std::string Fault(HowToCountType kind, int count, const TaskRule& rule) {
    // TypeRow, Reading and WrongKinds report a missing row by throwing. The catch turns that into
    // the same kind of text the returns below give, so the caller has one form to handle.
    try {
        if (kind == HowToCountType::NONE) return "asks no counter";
        TypeRow(kind);
        if (count < kMinCount || count > kMaxCount) return "asks the count " + std::to_string(count) + " (1 to 10 fit the screen)";
        const std::vector<const HowToCountSpriteMaster*> pictures = Candidates(kind);
        // A fixed number of pictures replaces the count. With rule.pictures 1 and a count of 8,
        // NIN needs one picture row; with rule.pictures 0 it needs eight.
        const int shown = rule.pictures > 0 ? rule.pictures : count;
        if (pictures.empty() || (kind == HowToCountType::NIN && static_cast<int>(pictures.size()) < shown))
            return "shows " + std::to_string(shown) + " pictures with " + KindName(kind) + " but the table holds " + std::to_string(pictures.size());
        std::vector<int> numbers;
        if (rule.readsOneToTen)
            for (int n = kMinCount; n <= kMaxCount; ++n) numbers.push_back(n);
        else
            numbers.push_back(count);
        // Only the throw matters here: the first missing reading ends the check.
        for (int n : numbers) Reading(kind, n);
        // The wrong counters left over depend on the picture's own kinds, so one picture can leave
        // enough of them and another too few. All candidates are tested for that reason.
        for (const HowToCountSpriteMaster* picture : pictures) {
            const std::vector<HowToCountType> wrong = WrongKinds(kind, OwnKinds(*picture));
            // wrongCounter takes precedence and asks for one wrong counter whatever wrongReadings
            // says. With neither set, needed is 0 and the readings of wrong counters are not
            // looked up.
            const int needed = rule.wrongCounter ? 1 : rule.wrongReadings;
            if (static_cast<int>(wrong.size()) < needed)
                return "leaves " + std::to_string(wrong.size()) + " wrong counters beside " + KindName(kind) + " for a picture, " + std::to_string(needed) +
                       " needed";
            // Any of the wrong counters may be drawn later, so having enough of them is not
            // sufficient: each must read each number. Four wrong counters on a screen that reads
            // one to ten make 40 lookups for this picture.
            if (needed > 0)
                for (HowToCountType other : wrong)
                    for (int n : numbers) Reading(other, n);
        }
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return {};
}
}  // namespace

// Counter and count are drawn separately from a row, so all pairs have to work: two counters and
// three counts make six calls of Fault. The first fault throws and ends the check. Row numbers in
// the messages start at 0.
void CheckRows(const std::string& table, const std::vector<WorkNumberHowToCount1Master>& rows, const TaskRule& rule) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + ")";
        // An empty list would skip the loops below and let the row pass, so both lists are tested
        // first.
        if (rows[i].CorrectHowToCountTypes().empty()) throw MasterDataException(row + " has no counters");
        if (rows[i].Counts().empty()) throw MasterDataException(row + " has no counts");
        for (HowToCountType kind : rows[i].CorrectHowToCountTypes())
            for (int count : rows[i].Counts()) {
                const std::string fault = Fault(kind, count, rule);
                if (!fault.empty()) throw MasterDataException(row + " with " + KindName(kind) + ": " + fault);
            }
    }
}

void CheckPatterns(const std::string& tasksTable, const std::vector<WorkTaskPatternMaster>& tasks, const std::string& patternsTable,
                   const std::vector<WorkNumberHowToCount5PatternMaster>& patterns, int wrongReadings) {
    for (size_t i = 0; i < patterns.size(); ++i) {
        const WorkNumberHowToCount5PatternMaster& pattern = patterns[i];
        const std::string row = patternsTable + ": row " + std::to_string(i) + " (pattern id " + std::to_string(pattern.PatternId()) + ")";
        // The throws inside give only the short reason. The catch puts the table, row and pattern
        // id in front, also for the exceptions that come out of Reading and WrongKinds.
        try {
            if (pattern.Count() < kMinCount || pattern.Count() > kMaxCount) throw MasterDataException("the count " + std::to_string(pattern.Count()));
            Reading(pattern.GetHowToCountType(), pattern.Count());
            const std::vector<HowToCountType> wrong = WrongKinds(pattern.GetHowToCountType(), OwnKinds(pattern));
            if (static_cast<int>(wrong.size()) < wrongReadings) throw MasterDataException("too few wrong counters");
            // As in Fault, each wrong counter needs a reading, since any of them may be drawn
            // beside the right one.
            for (HowToCountType other : wrong) Reading(other, pattern.Count());
        } catch (const MasterDataException& e) {
            throw MasterDataException(row + ": " + e.what());
        }
    }
    // The patterns have passed by now, so a task only needs its ids to exist. A pattern that no
    // task names was checked above all the same.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].PatternIds().empty())
            throw MasterDataException(tasksTable + ": row " + std::to_string(i) + " (task id " + std::to_string(tasks[i].TaskId()) + ") has no pattern ids");
        for (int id : tasks[i].PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id))
                throw MasterDataException(tasksTable + ": row " + std::to_string(i) + " (task id " + std::to_string(tasks[i].TaskId()) +
                                          ") names the pattern id " + std::to_string(id) + ", not in " + patternsTable);
    }
}

}  // namespace MyProject::NumberHowToCount
