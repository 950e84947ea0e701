#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionNumberLineTitle.h"
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::NumberAdditionNumberLineTitle {

void Set(IWorkMixScene& scene, Kind kind, int leftNumber, int rightNumber) {
    std::string ending;
    std::string lastVoice;
    switch (kind) {
        case Kind::MakeBigger:
            ending = " おおきい  かずに  してね";
            lastVoice = "work_header_kazu_1/017_work_header_kazu_1.ogg";
            break;
        case Kind::ChooseBigger:
            ending = " おおきい  かずを  えらんでね";
            lastVoice = "work_header_kazu_1/018_work_header_kazu_1.ogg";
            break;
        case Kind::DragToBigger:
            ending = " おおきい  かずは  どれかな？\n<style=em>やじるし</style>を  <style=em>ゆびで  うごかして</style>  こたえてね";
            lastVoice = "work_header_kazu_1/070_work_header_kazu_1.ogg";
            break;
    }
    const std::string text = StringExtensionMethods::Em(leftNumber) + " より  " + StringExtensionMethods::Em(rightNumber) + ending;
    IWorkMixSceneExtensionMethods::SetTitleText(scene, text,
                                                std::vector<std::string>{VoiceUtils::GetVoiceFileName(leftNumber),
                                                                         "work_header_kazu_1/016_work_header_kazu_1.ogg",
                                                                         VoiceUtils::GetVoiceFileName(rightNumber), lastVoice});
}

void Set(const WorkMixPatternSetupData& setupData, Kind kind, int leftNumber, int rightNumber) {
    if (!setupData.HasRow()) {
        Set(*setupData.WorkMixScene(), kind, leftNumber, rightNumber);
        return;
    }
    setupData.SetRowTitle({{"left", std::to_string(leftNumber), VoiceUtils::GetVoiceFileName(leftNumber)},
                           {"right", std::to_string(rightNumber), VoiceUtils::GetVoiceFileName(rightNumber)}});
}

}  // namespace MyProject::NumberAdditionNumberLineTitle
