#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"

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
    auto row = [](const char* file) { return SeRow{std::string("Audio/SE/") + file, 1.0f}; };
    switch (type) {
        case SeType::FRUIT_APPEAR: return row("Accent32-1.mp3");
        case SeType::IN_CORRECT: return row("Accent34-3.mp3");
        case SeType::CORRECT: return row("punyon_mijikai_3.mp3");
        case SeType::STAR_APPEAR: return row("celebration.wav");
        case SeType::STAR_DISAPPEAR: return row("peta.mp3");
        case SeType::CHEERS: return row("cheers.mp3");
        case SeType::POCO: return row("Motion-Pop11-1.ogg");
        case SeType::NONE: break;
    }
    return std::nullopt;
}
std::optional<BgmRow> BuiltInBgm(BgmType type) {
    auto row = [](int group, const char* intro, const char* loop, bool isLoop) {
        return BgmRow{group, *intro ? std::string("Audio/BGM/") + intro : std::string(), std::string("Audio/BGM/") + loop, isLoop, 1.0f};
    };
    switch (type) {
        case BgmType::TITLE_WITH_INTRO: return row(1, "opening_intro.ogg", "opening_loop.ogg", true);
        case BgmType::TITLE: return row(1, "", "opening_loop.ogg", true);
        case BgmType::TITLE_REST: return row(6, "", "opening_musicbox_80_44.1kHz24bit_target-6.wav", true);
        case BgmType::WORK_1: return row(2, "", "Thinking.ogg", true);
        case BgmType::WORK_2: return row(3, "", "Building.ogg", true);
        case BgmType::WORK_3: return row(4, "", "Toy.ogg", true);
        case BgmType::CLEAR: return row(5, "", "Jingle.ogg", false);
        case BgmType::NONE: break;
    }
    return std::nullopt;
}
std::optional<VoiceRow> BuiltInVoice(VoiceType type) {
    switch (type) {
        case VoiceType::YATTANE: return VoiceRow{"other/yattane.ogg", 0.9f};
        case VoiceType::SAME: return VoiceRow{"common/002_common.ogg", 0.8f};
        case VoiceType::DIFFERENT: return VoiceRow{"common/003_common.ogg", 0.8f};
        case VoiceType::YES: return VoiceRow{"common/110_common.ogg", 0.8f};
        case VoiceType::NO: return VoiceRow{"common/111_common.ogg", 0.8f};
        case VoiceType::NONE: break;
    }
    return std::nullopt;
}
}  // namespace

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
std::function<std::string(const std::string&)> FindKanjiVoiceFileName = [](const std::string&) { return std::string(); };
}  // namespace MyProject::AudioSeam
