/*
 * Maps each common-voice type to its file and volume. The map is built on the first lookup and
 * then left unchanged, so the pointers from FindByVoiceType stay valid while the program runs.
 */
#include "Base/Scripts/Master/VoiceMaster/VoiceMasterTable.h"
#include <map>
#include <utility>
#include "Base/Scripts/Master/Misc/CorrectionVolume.h"

namespace MyProject {

namespace {
// Only the Android volume is played; the other value mirrors it.
const std::map<VoiceType, VoiceMaster>& Rows() {
    static const std::map<VoiceType, VoiceMaster> rows = [] {
        std::map<VoiceType, VoiceMaster> m;
        m.emplace(VoiceType::YATTANE, VoiceMaster("other/yattane.ogg", 0.9f, 0.9f));
        m.emplace(VoiceType::SAME, VoiceMaster("common/002_common.ogg", 0.8f, 0.8f));
        m.emplace(VoiceType::DIFFERENT, VoiceMaster("common/003_common.ogg", 0.8f, 0.8f));
        m.emplace(VoiceType::YES, VoiceMaster("common/110_common.ogg", 0.8f, 0.8f));
        m.emplace(VoiceType::NO, VoiceMaster("common/111_common.ogg", 0.8f, 0.8f));
        return m;
    }();
    return rows;
}
}  // namespace

// The file name is stored as given, without a prefix, unlike a sound effect's. MyProject:: is
// needed to reach the free function, as the getter of the same name hides it here.
VoiceMaster::VoiceMaster(std::string audioClipFileName, float iosCorrectionVolume, float androidCorrectionVolume)
    : m_audioClipFileName(std::move(audioClipFileName)), m_correctionVolume(MyProject::CorrectionVolume(iosCorrectionVolume, androidCorrectionVolume)) {}

const VoiceMaster* VoiceMasterTable::FindByVoiceType(VoiceType voiceType) {
    auto it = Rows().find(voiceType);
    return it == Rows().end() ? nullptr : &it->second;
}

}  // namespace MyProject
