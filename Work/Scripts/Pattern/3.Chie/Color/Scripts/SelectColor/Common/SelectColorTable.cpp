/*
 * Reads the task table of the colour selection works and refuses rows that could not be played. A
 * work describes its demands in a RowNeeds; TaskRow and LoadTable both run CheckTable, which puts
 * every row through CheckRow before any row is used. WrongColors is the one rule for which colours
 * may stand beside the asked one, and the checks use it as the draw does, so what passes here can
 * also be drawn. Faults are thrown as InvalidOperationException naming the table and task.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"

namespace MyProject::SelectColor {

namespace {

// Being noreturn, it lets the checks below go on without an else: code after a refusal can count
// on the condition having held.
[[noreturn]] void Refuse(const std::string& tableName, const WorkSelectColor6Master& row, const std::string& fault) {
    throw Platform::InvalidOperationException(tableName + " task " + std::to_string(row.TaskId()) + ": " + fault);
}

std::string Name(CommonSpriteColorType type) { return "colour " + std::to_string(static_cast<int>(type)); }

// A max of 0 or less means no upper limit. An empty list is refused first, which is what lets
// CheckRow take the largest and smallest count without testing again.
void CheckCounts(const std::string& tableName, const WorkSelectColor6Master& row, const std::vector<int>& counts, const char* what, int max) {
    if (counts.empty()) Refuse(tableName, row, std::string("no ") + what);
    for (int n : counts) {
        if (n < 1) Refuse(tableName, row, std::string(what) + " " + std::to_string(n) + " below 1");
        if (max > 0 && n > max) Refuse(tableName, row, std::string(what) + " " + std::to_string(n) + " above the " + std::to_string(max) + " the screen shows");
    }
}

void CheckColor(const std::string& tableName, const WorkSelectColor6Master& row, CommonSpriteColorType type) {
    if (!CommonSpriteColorMasterTable::FindByColorTypeCanBeNull(type)) Refuse(tableName, row, Name(type) + " is not in the colour table");
}

// Holding exactly the needed number is enough: 4 pictures pass for a need of 4 and fail for 5.
void CheckPictures(const std::string& tableName, const WorkSelectColor6Master& row, CommonSpriteColorType type, int needed) {
    const int held = UsedColorSpriteMasters::Count(type);
    if (held < needed)
        Refuse(tableName, row, Name(type) + " has " + std::to_string(held) + " pictures, a task may ask for " + std::to_string(needed));
}

}  // namespace

// Passing asked twice adds nothing to the excluded colours, so this is the case with a single
// colour to avoid.
std::vector<CommonSpriteColorType> WrongColors(const WorkSelectColor6Master& row, CommonSpriteColorType asked) {
    return WrongColors(row.IncorrectColorTypes(), asked, asked);
}

std::vector<CommonSpriteColorType> WrongColors(const WorkSelectColor6Master& row, CommonSpriteColorType asked, CommonSpriteColorType other) {
    return WrongColors(row.IncorrectColorTypes(), asked, other);
}

// Leaves out asked, other and the look-alike each of their rows names. If A is asked and its row
// names B, the candidates A, B, C, C, D give C, D.
std::vector<CommonSpriteColorType> WrongColors(std::span<const CommonSpriteColorType> candidates, CommonSpriteColorType asked,
                                               CommonSpriteColorType other) {
    // A colour without a row counts as its own look-alike, so it excludes nothing but itself.
    const auto similar = [](CommonSpriteColorType type) {
        const CommonSpriteColorMaster* colorRow = CommonSpriteColorMasterTable::FindByColorTypeCanBeNull(type);
        return colorRow ? colorRow->SimilarColorType() : type;
    };
    const CommonSpriteColorType unlike[] = {asked, similar(asked), other, similar(other)};
    std::vector<CommonSpriteColorType> out;
    // Each colour is kept once, in candidate order, so a repeat in the row does not make it
    // likelier in a random pick from the result.
    for (CommonSpriteColorType type : candidates)
        if (std::find(std::begin(unlike), std::end(unlike), type) == std::end(unlike) && std::find(out.begin(), out.end(), type) == out.end())
            out.push_back(type);
    return out;
}

// Stops at the first fault. The counts come first because the later picture and colour checks are
// worked out from them.
void CheckRow(const std::string& tableName, const WorkSelectColor6Master& row, const RowNeeds& needs) {
    if (needs.totalCounts) CheckCounts(tableName, row, row.TotalCounts(), "total count", needs.maxTotal);
    // Every total needs a layout of its own, since any of them may be drawn.
    if (needs.layout)
        for (int n : row.TotalCounts())
            if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(),
                                                   CommonLayoutMasterArgs(n, needs.layoutMaxColumn, needs.layoutMaxRow, needs.layoutExcludes), nullptr)
                    .empty())
                Refuse(tableName, row, "no layout of " + std::to_string(n) + " choices within " + std::to_string(needs.layoutMaxColumn) + " x " +
                                           std::to_string(needs.layoutMaxRow));
    // Wrong choices on the fullest screen, and cards of the asked colour at most.
    int wrongShown = 1;
    // Both stay at 1 unless total and correct counts are both checked, so such a row is treated as
    // showing one card of each kind.
    int askedShown = 1;
    if (needs.correctCounts) {
        CheckCounts(tableName, row, row.CorrectCounts(), "correct count", needs.maxTotal);
        if (needs.totalCounts) {
            // Totals of 6 and 8 with correct counts of 2 and 3 give most 3 and fewest 6, which
            // passes. The fullest screen then has 8 - 2 = 6 wrong cards, and at most 3 are of the
            // asked colour.
            const int most = *std::max_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
            const int fewest = *std::min_element(row.TotalCounts().begin(), row.TotalCounts().end());
            // The largest correct count is held against the smallest total because the two are
            // drawn independently and may meet.
            if (most > fewest) Refuse(tableName, row, std::to_string(most) + " cards of the asked colour among " + std::to_string(fewest) + " cards");
            wrongShown = *std::max_element(row.TotalCounts().begin(), row.TotalCounts().end()) -
                         *std::min_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
            askedShown = most;
        }
    }
    // In the example above, one extra asked picture raises the need to 4 of the asked colour. Each
    // wrong colour needs 6, because all the wrong cards may draw the same one.
    const int askedPictures = needs.picturesFromCounts ? askedShown + needs.extraAskedPictures : needs.askedPictures;
    const int wrongPictures = needs.picturesFromCounts ? wrongShown : needs.wrongPictures;
    if (row.CorrectColorTypes().empty()) Refuse(tableName, row, "no colour to ask");
    for (CommonSpriteColorType type : row.IncorrectColorTypes()) CheckColor(tableName, row, type);
    // Any colour in this list may be the one asked, so the row has to work for each of them.
    for (CommonSpriteColorType asked : row.CorrectColorTypes()) {
        CheckColor(tableName, row, asked);
        CheckPictures(tableName, row, asked, askedPictures);
        const std::vector<CommonSpriteColorType> wrong = WrongColors(row, asked);
        // A row whose cards are all of the asked colour has wrongShown 0 and may go without a
        // wrong colour.
        if (needs.wrongColour && wrongShown > 0 && wrong.empty()) Refuse(tableName, row, "no wrong colour besides " + Name(asked) + " and its look-alike");
        for (CommonSpriteColorType type : wrong) CheckPictures(tableName, row, type, wrongPictures);
        // Whichever wrong colour is taken first, another must remain that is unlike both it and
        // the asked one.
        if (needs.twoWrongColours)
            for (CommonSpriteColorType first : wrong)
                if (WrongColors(row, first, asked).empty())
                    Refuse(tableName, row, "no second wrong colour unlike " + Name(first) + " when asking " + Name(asked));
        // For works that give each wrong choice a colour of its own: 8 cards with 2 correct need 6
        // different wrong colours. The counts may not have been checked for this work, so empty
        // lists are skipped before max_element is dereferenced.
        if (needs.distinctWrongPerChoice && !row.TotalCounts().empty() && !row.CorrectCounts().empty()) {
            const int most = *std::max_element(row.TotalCounts().begin(), row.TotalCounts().end()) -
                             *std::min_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
            if (static_cast<int>(wrong.size()) < most)
                Refuse(tableName, row, std::to_string(wrong.size()) + " usable wrong colours besides " + Name(asked) + ", a task may show " +
                                           std::to_string(most));
        }
    }
}

// The caller shares ownership of the table and must hold on to it while using rows found in it.
std::shared_ptr<const MasterTableObject<WorkSelectColor6Master>> LoadTable(const std::string& tableName, const RowNeeds& needs) {
    std::shared_ptr<const MasterTableObject<WorkSelectColor6Master>> table = WorkSelectColor6Master::LoadTableObject(tableName);
    if (!table) throw Platform::InvalidOperationException(tableName + ": no task table");
    CheckTable(*table, tableName, needs);
    return table;
}

// Checks all rows, not just the task about to be played, so one bad row stops every task of its
// table.
void CheckTable(const MasterTableObject<WorkSelectColor6Master>& table, const std::string& tableName, const RowNeeds& needs) {
    for (const WorkSelectColor6Master& row : table.All()) CheckRow(tableName, row, needs);
}

// The reference points into the table and is valid only as long as the table is.
const WorkSelectColor6Master& FindRow(const MasterTableObject<WorkSelectColor6Master>& table, const std::string& tableName, int taskId) {
    const WorkSelectColor6Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), taskId);
    if (!row) throw Platform::InvalidOperationException(tableName + " task " + std::to_string(taskId) + ": no row");
    return *row;
}

// The table comes from setupData, so the returned row must not be used after those tables are
// gone. The full check is repeated on each call.
const WorkSelectColor6Master& TaskRow(const WorkMixPatternSetupData& setupData, const RowNeeds& needs) {
    const std::string& tableName = setupData.Row().TablePath("tasks");
    const auto& table = setupData.Tables().Get<WorkSelectColor6Master>("tasks");
    CheckTable(table, tableName, needs);
    return FindRow(table, tableName, setupData.TaskId());
}

}  // namespace MyProject::SelectColor
