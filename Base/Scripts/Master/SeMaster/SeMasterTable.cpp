/*
 * Maps each sound-effect type to its clip path and volume. The map is filled on the first lookup
 * and not changed afterwards, so FindBySeType can hand out pointers to its values that last as
 * long as the program runs.
 */
#include "Base/Scripts/Master/SeMaster/SeMasterTable.h"
#include <map>
#include "Base/Scripts/Master/Misc/CorrectionVolume.h"

namespace MyProject {

namespace {
// Only the Android volume is played; the other value mirrors it.
const std::map<SeType, SeMaster>& Rows() {
    static const std::map<SeType, SeMaster> rows = [] {
        std::map<SeType, SeMaster> m;
        m.emplace(SeType::FRUIT_APPEAR, SeMaster("Accent32-1.mp3", 1.0f, 1.0f));
        m.emplace(SeType::IN_CORRECT, SeMaster("Accent34-3.mp3", 1.0f, 1.0f));
        m.emplace(SeType::CORRECT, SeMaster("punyon_mijikai_3.mp3", 1.0f, 1.0f));
        m.emplace(SeType::STAR_APPEAR, SeMaster("celebration.wav", 1.0f, 1.0f));
        m.emplace(SeType::STAR_DISAPPEAR, SeMaster("peta.mp3", 1.0f, 1.0f));
        m.emplace(SeType::CHEERS, SeMaster("cheers.mp3", 1.0f, 1.0f));
        m.emplace(SeType::POCO, SeMaster("Motion-Pop11-1.ogg", 1.0f, 1.0f));
        return m;
    }();
    return rows;
}
}  // namespace

// "cheers.mp3" is stored as "Audio/SE/cheers.mp3", so rows name the bare file. The MyProject::
// qualifier is needed because inside the class CorrectionVolume means the getter, which would hide
// the free function.
SeMaster::SeMaster(const std::string& fileName, float iosCorrectionVolume, float androidCorrectionVolume)
    : m_audioClipPath(PATH_PREFIX + fileName), m_correctionVolume(MyProject::CorrectionVolume(iosCorrectionVolume, androidCorrectionVolume)) {}

const SeMaster* SeMasterTable::FindBySeType(SeType seType) {
    auto it = Rows().find(seType);
    return it == Rows().end() ? nullptr : &it->second;
}

}  // namespace MyProject
