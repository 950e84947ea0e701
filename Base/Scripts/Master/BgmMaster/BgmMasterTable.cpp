/*
 * Holds the music rows in a map keyed by BgmType and hands out pointers into it. The BgmMaster
 * constructor turns file names into clip paths and settles the intro flag and volume once, so
 * readers only fetch stored values.
 */
#include "Base/Scripts/Master/BgmMaster/BgmMasterTable.h"
#include <algorithm>
#include <cctype>
#include <map>
#include "Base/Scripts/Master/Misc/CorrectionVolume.h"

namespace MyProject {

namespace {
// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// parameter keeps non-ASCII bytes within the range isspace accepts.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

const std::map<BgmType, BgmMaster>& Rows() {
    static const std::map<BgmType, BgmMaster> rows = [] {
        std::map<BgmType, BgmMaster> m;
        m.emplace(BgmType::TITLE_WITH_INTRO, BgmMaster(1, "opening_intro.ogg", "opening_loop.ogg", true, 0.35f, 1.0f));
        // Same group and loop file as TITLE_WITH_INTRO; only the intro differs.
        m.emplace(BgmType::TITLE, BgmMaster(1, "", "opening_loop.ogg", true, 0.35f, 1.0f));
        m.emplace(BgmType::TITLE_REST, BgmMaster(6, "", "opening_musicbox_80_44.1kHz24bit_target-6.wav", true, 0.35f, 1.0f));
        m.emplace(BgmType::WORK_1, BgmMaster(2, "", "Thinking.ogg", true, 0.35f, 1.0f));
        m.emplace(BgmType::WORK_2, BgmMaster(3, "", "Building.ogg", true, 0.35f, 1.0f));
        m.emplace(BgmType::WORK_3, BgmMaster(4, "", "Toy.ogg", true, 0.35f, 1.0f));
        m.emplace(BgmType::CLEAR, BgmMaster(5, "", "Jingle.ogg", false, 0.35f, 1.0f));
        return m;
    }();
    return rows;
}
}  // namespace

// A blank intro still gets the path "Audio/BGM/", so check HasIntro() before using it.
BgmMaster::BgmMaster(int groupId, const std::string& introFileName, const std::string& loopFileName, bool isLoop, float iosCorrectionVolume,
                     float androidCorrectionVolume)
    : m_groupId(groupId),
      m_introAudioClipPath(PATH_PREFIX + introFileName),
      m_loopAudioClipPath(PATH_PREFIX + loopFileName),
      m_isLoop(isLoop),
      m_hasIntro(!IsBlank(introFileName)),
      m_correctionVolume(MyProject::CorrectionVolume(iosCorrectionVolume, androidCorrectionVolume)) {}

// The pointer stays valid until static destruction because the map is const.
const BgmMaster* BgmMasterTable::FindByBgmType(BgmType bgmType) {
    auto it = Rows().find(bgmType);
    return it == Rows().end() ? nullptr : &it->second;
}

}  // namespace MyProject
