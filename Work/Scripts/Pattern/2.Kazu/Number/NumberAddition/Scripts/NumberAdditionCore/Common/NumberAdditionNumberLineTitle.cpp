/*
 * Turns the way of asking into a core name and passes it on with both numbers, each as text and as
 * a voice file.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionNumberLineTitle.h"
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"

namespace MyProject::NumberAdditionNumberLineTitle {

void Set(const WorkMixPatternSetupData& setupData, Kind kind, int leftNumber, int rightNumber) {
    // DragToBigger takes the last branch, and so would a kind added later without a test of its
    // own here.
    const char* core = kind == Kind::MakeBigger ? "NumberAdditionCore26" : kind == Kind::ChooseBigger ? "NumberAdditionCore27" : "NumberAdditionCore44";
    WorkKindTitle::Set(setupData, core,
                       {{"left", std::to_string(leftNumber), VoiceUtils::GetVoiceFileName(leftNumber)},
                        {"right", std::to_string(rightNumber), VoiceUtils::GetVoiceFileName(rightNumber)}});
}

}  // namespace MyProject::NumberAdditionNumberLineTitle
