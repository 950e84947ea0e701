/*
 * Builds the question as display text and as a list of voice files, and hands both to the scene in
 * one call.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHowManyMoreTitle.h"
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::NumberAdditionHowManyMoreTitle {

void SetNumbersTitle(IWorkMixScene& scene, int totalNumber, int leftNumber) {
    const std::string text = StringExtensionMethods::Em(totalNumber) + " は  " + StringExtensionMethods::Em(leftNumber) +
                             " より  いくつ  <style=em>おおきい</style>  かな？";
    // The voice files follow the order of the sentence, with each number's voice followed by a
    // clip for the words after it. A change of wording or of number order above needs the matching
    // change in this list.
    IWorkMixSceneExtensionMethods::SetTitleText(scene, text,
                                                std::vector<std::string>{VoiceUtils::GetVoiceFileName(totalNumber), "common/041_common.ogg",
                                                                         VoiceUtils::GetVoiceFileName(leftNumber),
                                                                         "work_header_kazu_1/020_work_header_kazu_1.ogg"});
}

}  // namespace MyProject::NumberAdditionHowManyMoreTitle
