/*
 * Finds and plays the voice file of a single kana. A text is first brought to hiragana, then
 * DICTIONARY gives its number, and the number gives the file name that goes to VoicePlayer.
 * Callers that already have a number skip the first two steps.
 */
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include <cstdio>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"

namespace MyProject::VoiceHiraganaTypeExtensionMethods {

const std::map<std::string, int>& DICTIONARY() {
    static const std::map<std::string, int> table = [] {
        std::map<std::string, int> t;
        // The position in this list is the number in the file name: あ is 0, ん is 45, ぽ is 71.
        // Inserting or moving an entry would shift the voices of those behind it.
        const char* basic[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ", "た",
                               "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ", "ま", "み",
                               "む", "め", "も", "や", "ゆ", "よ", "ら", "り", "る", "れ", "ろ", "わ", "を", "ん", "ゔ", "が",
                               "ぎ", "ぐ", "げ", "ご", "ざ", "じ", "ず", "ぜ", "ぞ", "だ", "ぢ", "づ", "で", "ど", "ば", "び",
                               "ぶ", "べ", "ぼ", "ぱ", "ぴ", "ぷ", "ぺ", "ぽ"};
        // The limit must equal the length of the list above.
        for (int i = 0; i < 72; ++i) t.emplace(basic[i], i);
        // Small kana share the number of their large form.
        const std::pair<const char*, int> small[] = {{"ぁ", 0}, {"ぃ", 1}, {"ぅ", 2}, {"ぇ", 3}, {"ぉ", 4},
                                                     {"っ", 17}, {"ゃ", 35}, {"ゅ", 36}, {"ょ", 37}};
        for (const auto& [kana, n] : small) t.emplace(kana, n);
        return t;
    }();
    return table;
}

// The whole text has to be one entry: か and カ both give 5 and so hiragana/005_hiragana.ogg, while
// かき or an empty text gives nullopt.
std::optional<std::string> GetVoiceFileName(const std::string& hiraganaOrKatakana) {
    std::string key = hiraganaOrKatakana;
    if (KatakanaUtils::IsKatakana(key)) key = Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(key);
    auto it = DICTIONARY().find(key);
    if (it == DICTIONARY().end()) return std::nullopt;
    return GetVoiceFileName(it->second);
}

// The index is formatted as given, without a range check; the table's own numbers run from 0 to
// 71.
std::string GetVoiceFileName(int index) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "hiragana/%03d_hiragana.ogg", index);
    return buffer;
}

Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayAsync(const Platform::Component* component, int index) {
    return VoicePlayer::PlayAsync(component, GetVoiceFileName(index), VoicePlayer::DEFAULT_CORRECTION_VOLUME);
}

void Play(const Platform::Component* component, const std::string& hiraganaOrKatakana) {
    auto name = GetVoiceFileName(hiraganaOrKatakana);
    // A text without a voice is passed over in silence.
    if (!name) return;
    // Nobody gets the handle or an error from this playback; a caller that needs either uses
    // PlayAsync. The task is passed as a parameter so that the coroutine keeps it alive.
    [](Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play) -> Platform::Task<void> {
        try {
            co_await play;
        } catch (...) {
        }
    }(VoicePlayer::PlayAsync(component, *name, VoicePlayer::DEFAULT_CORRECTION_VOLUME)).Forget();
}

}  // namespace MyProject::VoiceHiraganaTypeExtensionMethods
