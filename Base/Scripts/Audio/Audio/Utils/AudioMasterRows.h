#pragma once
#include <functional>
#include <optional>
#include <string>
#include "Base/Scripts/Master/BgmMaster/BgmType.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"

// The few row fields the players read. By default the lookups read the master tables; they stay hooks so
// tests can hand the players their own rows.
namespace MyProject::AudioSeam {

using MyProject::BgmType;
using MyProject::SeType;
using MyProject::VoiceType;

const char* ToString(SeType type);
const char* ToString(BgmType type);
const char* ToString(VoiceType type);

struct SeRow {
    std::string AudioClipPath;  // "Audio/SE/<file>"
    float CorrectionVolume = 1;
};
struct BgmRow {
    int GroupId = 0;
    std::string IntroAudioClipPath;
    std::string LoopAudioClipPath;
    bool IsLoop = true;
    float CorrectionVolume = 1;
    bool HasIntroClip = false;
    bool HasIntro() const { return HasIntroClip; }
};
struct VoiceRow {
    std::string AudioClipFileName;  // under the voice root
    float CorrectionVolume = 0.8f;
};

// Row lookups; nullopt for NONE and for kinds without a row. Settable (tests, the master tables).
extern std::function<std::optional<SeRow>(SeType)> FindBySeType;
extern std::function<std::optional<BgmRow>(BgmType)> FindByBgmType;
extern std::function<std::optional<VoiceRow>(VoiceType)> FindByVoiceType;
// Puts the master-table lookups back.
void ResetLookups();

}  // namespace MyProject::AudioSeam

namespace MyProject::AudioSeam {
// The voice file of a first-grade kanji (the kanji voice table); empty when it has none.
extern std::function<std::string(const std::string& kanji)> FindKanjiVoiceFileName;
}  // namespace MyProject::AudioSeam
