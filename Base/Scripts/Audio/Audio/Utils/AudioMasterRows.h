#pragma once
#include <functional>
#include <optional>
#include <string>

// The sound-effect, music and common-voice kinds and the few row fields the players read. The master
// tables are not in the tree yet; until they are, these rows stand in, and the lookups are hooks so the
// tables can take over without touching the players.
namespace MyProject::AudioSeam {

enum class SeType { NONE = 0, FRUIT_APPEAR = 1, IN_CORRECT = 2, CORRECT = 3, STAR_APPEAR = 4, STAR_DISAPPEAR = 5, CHEERS = 6, POCO = 7 };
enum class BgmType { NONE, TITLE_WITH_INTRO, TITLE, TITLE_REST, WORK_1, WORK_2, WORK_3, CLEAR };
enum class VoiceType { NONE, YATTANE, SAME, DIFFERENT, YES, NO };

const char* ToString(SeType type);
const char* ToString(BgmType type);
const char* ToString(VoiceType type);

struct SeRow {
    std::string AudioClipPath;  // "Audio/SE/<file>"
    float CorrectionVolume = 1;
};
struct BgmRow {
    int GroupId = 0;
    std::string IntroAudioClipPath;  // empty: no intro
    std::string LoopAudioClipPath;
    bool IsLoop = true;
    float CorrectionVolume = 1;
    bool HasIntro() const { return !IntroAudioClipPath.empty(); }
};
struct VoiceRow {
    std::string AudioClipFileName;  // under the voice root
    float CorrectionVolume = 0.8f;
};

// Row lookups; nullopt for NONE and for kinds without a row. Settable (tests, the master tables).
extern std::function<std::optional<SeRow>(SeType)> FindBySeType;
extern std::function<std::optional<BgmRow>(BgmType)> FindByBgmType;
extern std::function<std::optional<VoiceRow>(VoiceType)> FindByVoiceType;
// Puts the built-in rows back.
void ResetLookups();

}  // namespace MyProject::AudioSeam

namespace MyProject::AudioSeam {
// The voice file of a first-grade kanji (the kanji voice table); empty when it has none.
extern std::function<std::string(const std::string& kanji)> FindKanjiVoiceFileName;
}  // namespace MyProject::AudioSeam
