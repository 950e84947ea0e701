/*
 * Sorts a text by kind (kanji, kana or number) and hands it to the matching name lookup or player.
 * The GetVoiceFileName overloads only work out names, while Play starts a voice and deals with the
 * one already playing. Both test for kanji first and treat whatever is left at the end as a
 * number.
 */
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"

namespace MyProject {

namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

std::optional<std::string> VoiceUtils::GetVoiceFileName(const std::string& text) {
    // A kanji without a voice gives an optional holding "", not nullopt, so callers have to check
    // for both. A number outside 0 to 100 does the same: "101" gives "".
    if (MyProjectConst::IsKanji(text)) return AudioSeam::FindKanjiVoiceFileName(text);
    // The whole words are matched before the kana test so that they get their own recordings.
    if (text == "から") return std::string(KARA);
    if (text == "まで") return std::string(MADE);
    if (Kana::IsHiragana(text) || KatakanaUtils::IsKatakana(text)) return VoiceHiraganaTypeExtensionMethods::GetVoiceFileName(text);
    // "7" becomes "number_basic/007_number_basic.ogg".
    return VoiceNumberUtils::GetVoiceFileName(Sorvel::StringParseExtensionMethods::ToInt(text));
}

// Results keep the order and count of the input, but one text that is not a number throws and ends
// the whole call.
std::vector<std::optional<std::string>> VoiceUtils::GetVoiceFileName(const std::vector<std::string>& texts) {
    std::vector<std::optional<std::string>> out;
    out.reserve(texts.size());
    for (const auto& t : texts) out.push_back(GetVoiceFileName(t));
    return out;
}

std::vector<std::string> VoiceUtils::GetVoiceFileName(const std::vector<int>& numbers) {
    std::vector<std::string> out;
    out.reserve(numbers.size());
    // A number outside 0 to 100 leaves an empty string at its place, so positions still match the
    // input.
    for (int n : numbers) out.push_back(VoiceNumberUtils::GetVoiceFileName(n));
    return out;
}

std::string VoiceUtils::GetVoiceFileName(int number) { return VoiceNumberUtils::GetVoiceFileName(number); }

void VoiceUtils::Play(const Platform::Component* component, int number, IStoppableVoice* stoppableVoice, bool isIgnoreTimeScale) {
    VoiceNumberTypeExtensionMethods::Play(component, number, stoppableVoice, isIgnoreTimeScale);
}

void VoiceUtils::Play(const Platform::Component* component, const std::string& character, IStoppableVoice* stoppableVoice) {
    if (character == " ") return;
    // A kanji speaks its reading (when it has a voice), never as a number.
    if (MyProjectConst::IsKanji(character)) {
        // The hook is tested first because calling an empty std::function throws.
        const std::string name = AudioSeam::FindKanjiVoiceFileName ? AudioSeam::FindKanjiVoiceFileName(character) : std::string();
        // Returns before Stop(), so a kanji without a voice leaves the current voice playing.
        if (name.empty()) return;
        if (stoppableVoice) stoppableVoice->Stop();
        // The task is passed as a parameter, not captured: the coroutine frame keeps its
        // parameters, while captures would die with the temporary lambda. The catch drops any
        // failure of the playback, so none reaches the forgotten task.
        [](Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play) -> Platform::Task<void> {
            try {
                co_await play;
            } catch (...) {
            }
        }(VoicePlayer::PlayAsync(component, name, VoicePlayer::DEFAULT_CORRECTION_VOLUME)).Forget();
        return;
    }
    if (!Kana::IsHiragana(character) && !KatakanaUtils::IsKatakana(character)) {
        // ToInt runs before the call, so a text that is not a number throws before the number
        // player is given the voice to stop.
        VoiceNumberTypeExtensionMethods::Play(component, Sorvel::StringParseExtensionMethods::ToInt(character), stoppableVoice, false);
        return;
    }
    if (stoppableVoice) stoppableVoice->Stop();
    // Katakana is turned into hiragana, so both scripts share one voice: "カ" plays as "か".
    VoiceHiraganaTypeExtensionMethods::Play(component, Kana::ToHiragana(character));
}

}  // namespace MyProject
