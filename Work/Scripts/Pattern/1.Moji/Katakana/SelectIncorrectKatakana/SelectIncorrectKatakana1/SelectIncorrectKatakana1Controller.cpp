/*
 * Finds the task row, picks a letter with a picture whose name holds it, and passes both to the
 * core controller. The name length limits come from the work row and go to the table check and to
 * the pick alike, so the two agree on which pictures count.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/SelectIncorrectKatakana1/SelectIncorrectKatakana1Controller.h"

#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/Common/KatakanaTestUtils.h"

namespace MyProject::SelectIncorrectKatakana1 {

PLATFORM_REGISTER_COMPONENT(SelectIncorrectKatakana1Controller, SelectIncorrectKatakana1Controller);

void SelectIncorrectKatakana1Controller::Validate(const Table& table, const std::string& tableName, int minLength, int maxLength) {
    SelectIncorrectKatakana::KatakanaTestUtils::Validate(table, tableName, minLength, maxLength);
}

Platform::Task<> SelectIncorrectKatakana1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int minLength = setupData.Row().Int("min_name_length"), maxLength = setupData.Row().Int("max_name_length");
    // The check captures the limits by value, so it does not lean on the locals of this call.
    const WorkKatakanaLevel3Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [=](const Table& table, const std::string& name) { Validate(table, name, minLength, maxLength); });
    SelectIncorrectKatakana::KatakanaTestUtils::Data data = SelectIncorrectKatakana::KatakanaTestUtils::Get(
        row, minLength, maxLength, KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) + ": ");
    // This method is no coroutine: the pick is made, and may throw, during the call itself, and
    // the caller then waits on the core's own task.
    return m_coreController->SetupAsync(setupData, std::move(data.Katakana), data.Picture);
}

}  // namespace MyProject::SelectIncorrectKatakana1
