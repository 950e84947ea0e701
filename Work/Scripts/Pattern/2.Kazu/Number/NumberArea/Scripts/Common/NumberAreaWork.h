#pragma once
// Included by the area controllers' sources only: the templates need the table classes complete.
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Master/Generated/Scripts/Runtime/WorkNumberAreaMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaRows.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayerComponent;
}

// What every area screen does the same way: its task row, the colour marks of its title, the number
// read on a tap, the counting over squares and the end of a right answer.
namespace MyProject::NumberArea::NumberAreaWork {

// The task's row of the row's "tasks" table, checked once a work scene for the use; InvalidOperationException
// naming the table when the task id has no row.
const WorkNumberArea1Master& TaskRow(const WorkMixPatternSetupData& setupData, NumberAreaRows::Use use);
// The largest TableRow / larger side of the table's rows, checked once against a scale list of the template.
void CheckScales(const WorkMixPatternSetupData& setupData, std::size_t scaleCount, bool bySide);

// A colour in the title: the row's mark in the fill of the colour's squares, read by the colour's voice.
WorkTitleValue ColorValue(const WorkMixPatternSetupData& setupData, const std::string& name, CommonSpriteColorType colorType);

// The tapped number read on the screen's player, ignoring the time scale.
void PlayNumber(WorkVoicePlayerComponent* voicePlayer, int number);
// A tapped number judged against the right one: the verdict sound, the button's hop or shake and the
// number read. Whether it is right.
bool JudgeNumber(WorkVoicePlayerComponent* voicePlayer, const Platform::Component* button, int number, int correctNumber);

struct Count {
    bool isSkipVoice = false;
    bool isSkipSe = false;
    // The quicker count (0.75 of the usual interval).
    bool isQuick = false;
};
// Numbers the squares 1, 2, 3 ... in list order, hidden effects too.
Platform::Task<> CountAsync(const Platform::Component* owner, CorrectNumberEffectExtensionMethods::Effects effects, const TweenJumpSetting& jump,
                            Count count = {});

// The tapped control hops again, the correct wait, and the host takes the answer.
Platform::Task<> FinishAsync(const Platform::Component* owner, const Platform::Component* tapped, IWorkMixScene& scene);

// The columns of the compact block of maxNumber squares: its square root, rounded.
int BlockColumns(int maxNumber);

}  // namespace MyProject::NumberArea::NumberAreaWork
