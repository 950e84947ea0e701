/*
 * Import derives two strings from the row's own fields: a .png path under Sprites/ and a voice
 * file name.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount5PatternMaster.h"
#include "Base/Scripts/Master/NameVoiceGetter/NameVoiceGetter.h"

namespace MyProject {

void WorkNumberHowToCount5PatternMaster::Import() {
    a1 = "Sprites/" + e + "/" + f + ".png";
    b1 = NameVoiceGetter::GetVoiceFileName(b);
}

}  // namespace MyProject
