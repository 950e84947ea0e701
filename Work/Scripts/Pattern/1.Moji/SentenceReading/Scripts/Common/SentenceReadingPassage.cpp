/*
 * Supplies the steps for putting a passage on screen: ChoosePassage checks the tables and draws a
 * row, ReadOffsets loads the layout corrections, and ShowPassage uses both to set the label.
 * Nothing is kept between the calls; the caller carries the row and the offsets from one to the
 * next.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/Common/SentenceReadingPassage.h"

#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Base/Scripts/System/TweenExtensions/TweenTextExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Master/Generated/Scripts/Runtime/WorkSentenceReading1PatternMaster.h"

namespace MyProject::SentenceReading {

// The returned reference leads into the setup's pattern table, so it is good only as long as that
// table is.
const WorkSentenceReading1PatternMaster& ChoosePassage(const WorkMixPatternSetupData& setupData, PassageFault fault) {
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkSentenceReading1PatternMaster>("patterns");
    const std::string patternsPath = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) {
            const std::string work = setupData.Row().Id() + ": ";
            for (const WorkTaskPatternMaster& row : rows) {
                if (row.PatternIds().empty()) throw MasterDataException(work + path + " task " + std::to_string(row.TaskId()) + ": no passage");
                // Every passage listed by any task is tested, not just those of the current one,
                // so one bad row stops the work whichever task is drawn. Rows that no task lists
                // are not given to fault.
                for (int id : row.PatternIds()) {
                    const WorkSentenceReading1PatternMaster* passage = KanaTaskTable::PatternRowIn(patterns, patternsPath, id);
                    const std::string where = work + patternsPath + " pattern " + std::to_string(id) + ": ";
                    // Has to come before the next line, where fault receives the dereferenced row.
                    if (!passage) throw MasterDataException(where + "no such row");
                    if (std::string why = fault(*passage); !why.empty()) throw MasterDataException(where + why);
                }
            }
        });
    // The row is dereferenced without a test because the check above has already found a row for
    // every id a task lists.
    return *KanaTaskTable::PatternRowIn(patterns, patternsPath, UsedPatternIds::GetUnusedPatternId(task));
}

JsonOffsets ReadOffsets(const Platform::TextAsset* asset) {
    // A template without the asset fails here with an exception, before any text is laid out.
    if (!asset) throw Platform::NullReferenceException();
    return JsonOffsets::FromJson(asset->text());
}

// The order matters: the text and the font size decide the preferred width, so both are set before
// it is measured, and the vertical layout comes last, working on the finished label.
void ShowPassage(Platform::TextBase* text, const WorkSentenceReading1PatternMaster& row, const JsonOffsets& offsets) {
    text->SetText(row.ReplacedSentence());
    text->SetFontSize(row.SentenceFontSize());
    // Only a TextMesh has its rectangle fitted here; the width follows the text and the height
    // stays as it was. Other kinds of label keep their size.
    if (auto* mesh = dynamic_cast<Platform::TextMesh*>(text)) {
        mesh->SetRectSize({Sorvel::TextExtensionMethods::GetPreferredSize(text).x, mesh->rectSize().y});
    }
    TweenTextExtensionMethods::ToVertical(text, offsets);
}

}  // namespace MyProject::SentenceReading
