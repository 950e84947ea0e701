#pragma once
#include "Base/Scripts/Master/VoiceMaster/VoiceMaster.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"

namespace MyProject {

// The common-voice rows, fixed in code and built on first use.
class VoiceMasterTable final {
public:
    VoiceMasterTable() = delete;
    // nullptr for a type without a row (NONE).
    static const VoiceMaster* FindByVoiceType(VoiceType voiceType);
};

}  // namespace MyProject
