/*
 * Gathers the steps the area screens share, from reading the task row to handing in the answer.
 * During setup a screen gets its row through TaskRow, may compare its scale list with the table
 * through CheckScales, and builds title colours with ColorValue. On a tap, JudgeNumber gives the
 * verdict, CountAsync numbers the squares and FinishAsync closes the task. The functions keep no
 * state of their own; what they need comes in as arguments.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaWork.h"
#include <algorithm>
#include <cmath>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaShape.h"

namespace MyProject::NumberArea::NumberAreaWork {

namespace {
const MasterTableObject<WorkNumberArea1Master>& Table(const WorkMixPatternSetupData& setupData) {
    return setupData.Tables().Get<WorkNumberArea1Master>("tasks");
}
// The table's path serves the error messages, so a fault can be traced to its data.
const std::string& Path(const WorkMixPatternSetupData& setupData) { return setupData.Row().TablePath("tasks"); }
}  // namespace

const WorkNumberArea1Master& TaskRow(const WorkMixPatternSetupData& setupData, NumberAreaRows::Use use) {
    const MasterTableObject<WorkNumberArea1Master>& table = Table(setupData);
    // The check covers all rows of the table, not just this task's, so a bad row shows up even
    // when another task is being played. It comes before the lookup, so a faulty table is reported
    // first.
    setupData.Tables().CheckOnce([&] { NumberAreaRows::Check(Path(setupData), table.All(), use); });
    const WorkNumberArea1Master* row = &TaskTable::TaskRow(table.All(), setupData);
    return *row;
}

void CheckScales(const WorkMixPatternSetupData& setupData, std::size_t scaleCount, bool bySide) {
    for (const WorkNumberArea1Master& row : Table(setupData).All()) {
        // A grid of 5 columns and 3 rows needs 5 scales by side but 3 by rows. The list must be at
        // least as long as the largest size in the table.
        const int needed = bySide ? std::max(row.TableColumn(), row.TableRow()) : row.TableRow();
        if (static_cast<std::size_t>(needed) > scaleCount)
            throw MasterDataException(Path(setupData) + ": task id " + std::to_string(row.TaskId()) + " needs " + std::to_string(needed) +
                                      " scales, the screen has " + std::to_string(scaleCount));
    }
}

// The mark is coloured through SquareColor, the same source Paint uses, so the title shows the
// exact fill of the squares.
WorkTitleValue ColorValue(const WorkMixPatternSetupData& setupData, const std::string& name, CommonSpriteColorType colorType) {
    return {name, ColorTagExtensionMethods::WithColorTag(setupData.Row().String("mark"), NumberAreaShape::SquareColor(colorType)),
            CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(colorType)};
}

// Starts the voice and returns at once; nothing waits for it to end.
void PlayNumber(WorkVoicePlayerComponent* voicePlayer, int number) { voicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget(); }

// Sound, tween and voice are started without waiting, and the result is returned straight away.
// The voice reads the tapped number, not the correct one, so a wrong tap is heard as what was
// tapped.
bool JudgeNumber(WorkVoicePlayerComponent* voicePlayer, const Platform::Component* button, int number, int correctNumber) {
    const bool isCorrect = number == correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    PlayNumber(voicePlayer, number);
    return isCorrect;
}

// The effects list is taken by value and moved on, so the caller's own list is left as it was
// unless it is moved in.
Platform::Task<> CountAsync(const Platform::Component* owner, CorrectNumberEffectExtensionMethods::Effects effects, const TweenJumpSetting& jump,
                            Count count) {
    CorrectNumberEffectExtensionMethods::SequenceOptions options;
    options.isForce = true;
    options.isSkipVoice = count.isSkipVoice;
    options.isSkipSe = count.isSkipSe;
    // Without isQuick the option keeps its default interval.
    if (count.isQuick) options.intervalRate = 0.75f;
    Platform::Task<> counting = CorrectNumberEffectExtensionMethods::PlaySequenceAsync(std::move(effects), owner, jump, std::move(options));
    co_await std::move(counting);
}

Platform::Task<> FinishAsync(const Platform::Component* owner, const Platform::Component* tapped, IWorkMixScene& scene) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(tapped);
    // The wait stands between the hop and Answer, so the child sees the reaction before the host
    // takes over.
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene.Answer();
}

// 10 gives 3.16 and so 3 columns, while 7 gives 2.65 and also 3. The lower limit of 1 covers
// maxNumber 0, whose root would give no column.
int BlockColumns(int maxNumber) { return std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(maxNumber))))); }

}  // namespace MyProject::NumberArea::NumberAreaWork
