/*
 * Copies master table rows into the small structs the players read, through replaceable
 * std::function lookups, and gives the enum values printable names. The SE, BGM and voice lookups
 * start out bound to the built-in functions, and ResetLookups binds them again after a
 * replacement. The kanji voice lookup stands apart: it starts as a stub that returns an empty
 * name, and ResetLookups leaves it as it is.
 */
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Master/BgmMaster/BgmMasterTable.h"
#include "Base/Scripts/Master/SeMaster/SeMasterTable.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceMasterTable.h"

namespace MyProject::AudioSeam {

const char* ToString(SeType type) {
    switch (type) {
        case SeType::NONE: return "NONE";
        case SeType::FRUIT_APPEAR: return "FRUIT_APPEAR";
        case SeType::IN_CORRECT: return "IN_CORRECT";
        case SeType::CORRECT: return "CORRECT";
        case SeType::STAR_APPEAR: return "STAR_APPEAR";
        case SeType::STAR_DISAPPEAR: return "STAR_DISAPPEAR";
        case SeType::CHEERS: return "CHEERS";
        case SeType::POCO: return "POCO";
    }
    // Reached only by a value outside the cases. With no default label, a compiler that warns
    // about unhandled enum values can point out a newly added type.
    return "?";
}
const char* ToString(BgmType type) {
    switch (type) {
        case BgmType::NONE: return "NONE";
        case BgmType::TITLE_WITH_INTRO: return "TITLE_WITH_INTRO";
        case BgmType::TITLE: return "TITLE";
        case BgmType::TITLE_REST: return "TITLE_REST";
        case BgmType::WORK_1: return "WORK_1";
        case BgmType::WORK_2: return "WORK_2";
        case BgmType::WORK_3: return "WORK_3";
        case BgmType::CLEAR: return "CLEAR";
    }
    return "?";
}
const char* ToString(VoiceType type) {
    switch (type) {
        case VoiceType::NONE: return "NONE";
        case VoiceType::YATTANE: return "YATTANE";
        case VoiceType::SAME: return "SAME";
        case VoiceType::DIFFERENT: return "DIFFERENT";
        case VoiceType::YES: return "YES";
        case VoiceType::NO: return "NO";
    }
    return "?";
}

namespace {
std::optional<SeRow> BuiltInSe(SeType type) {
    const SeMaster* row = SeMasterTable::FindBySeType(type);
    // A missing row becomes nullopt, so callers test the optional and never handle the table's
    // pointer.
    if (row == nullptr) return std::nullopt;
    return SeRow{row->AudioClipPath(), row->CorrectionVolume()};
}
std::optional<BgmRow> BuiltInBgm(BgmType type) {
    const BgmMaster* row = BgmMasterTable::FindByBgmType(type);
    if (row == nullptr) return std::nullopt;
    // The values are matched to BgmRow's fields by position. Swapping the two paths or the two
    // flags would still compile, so keep this order in step with the struct.
    return BgmRow{row->GroupId(), row->IntroAudioClipPath(), row->LoopAudioClipPath(), row->IsLoop(), row->CorrectionVolume(), row->HasIntro()};
}
std::optional<VoiceRow> BuiltInVoice(VoiceType type) {
    const VoiceMaster* row = VoiceMasterTable::FindByVoiceType(type);
    if (row == nullptr) return std::nullopt;
    // Carries a bare file name, unlike the SE row's whole path; VoicePlayer::GetAudioClipPath puts
    // the voice root in front.
    return VoiceRow{row->AudioClipFileName(), row->CorrectionVolume()};
}
}  // namespace

// A replacement must be callable: invoking an empty std::function throws std::bad_function_call.
std::function<std::optional<SeRow>(SeType)> FindBySeType = BuiltInSe;
std::function<std::optional<BgmRow>(BgmType)> FindByBgmType = BuiltInBgm;
std::function<std::optional<VoiceRow>(VoiceType)> FindByVoiceType = BuiltInVoice;

void ResetLookups() {
    FindBySeType = BuiltInSe;
    FindByBgmType = BuiltInBgm;
    FindByVoiceType = BuiltInVoice;
}

}  // namespace MyProject::AudioSeam

namespace MyProject::AudioSeam {
// VoiceUtils::Play takes an empty name as "no voice", so kanji stay silent until another lookup is
// assigned.
std::function<std::string(const std::string&)> FindKanjiVoiceFileName = [](const std::string&) { return std::string(); };
}  // namespace MyProject::AudioSeam
