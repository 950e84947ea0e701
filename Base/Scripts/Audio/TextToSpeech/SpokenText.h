#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MyProject {

// The text the speech engine is given for a voice text. The engine reads kana as written, so the
// particles は and へ are spelt as said (わ, え), a lone long-vowel mark or small kana is given its
// name, and kanji are given their kana from the kanji tables. The texts' phrases are separated by
// spaces (or punctuation); a は or へ that ends a phrase after a word is the particle. を is left to the engine, which
// says it お and, seeing a particle, keeps the word's accent (「ねこを」, where 「ねこお」 becomes "neko:").
// A number in digits is given its kana, with the sound change of the counter after it (3ぼん, 1こ ->
// いっこ); an unknown counter leaves the number as it is alone.
// Marks a text may carry, never spoken: {は} or {へ} is the particle wherever it stands (a lone one
// that follows another voice); [ ... ] is read as written.
class SpokenText final {
public:
    SpokenText() = delete;

    using Words = std::map<std::string, std::string, std::less<>>;
    // The kana of the digits and of each digit at the tens, hundreds and thousands (1 to 9 at [0..8]).
    struct Numbers {
        std::vector<std::string> digits, tens, hundreds, thousands;
        std::string tenThousands;
        bool empty() const { return digits.empty(); }
    };
    struct Counter {
        std::vector<std::string> written;  // other spellings (ぼん for ほん)
        std::map<long long, std::string> whole;  // a number read with its counter as one word (1 -> ひとつ)
        // The number's reading ending in the first -> that end and the counter said as the second.
        std::vector<std::pair<std::string, std::string>> endings;
    };
    struct Readings {
        Words kanji;        // a kanji or a word holding kanji -> its kana
        Words letterNames;  // a long-vowel mark or small kana spoken alone -> its name
        std::set<std::string, std::less<>> notParticles;  // words that end in は or へ of their own
        Numbers numbers;    // none: digits are left to the engine
        std::map<std::string, Counter, std::less<>> counters;
    };

    static constexpr const char* RESOURCE_PATH = "Voice/speech_readings";

    static std::string ForSpeech(std::string_view text, const Readings& readings);
    // With the shipped tables: the kanji tables (read at the first kanji) and RESOURCE_PATH.
    static std::string ForSpeech(std::string_view text);

    // The kana of a number alone; digits as written when readings has no numbers.
    static std::string NumberSaid(long long number, const Readings& readings);

    // The letter names and words of a readings table ({"letterNames": {..}, "notParticles": [..],
    // "numbers": {..}, "counters": {..}});
    // Platform::FormatException naming source when it is not one.
    static Readings ParseReadings(std::string_view json, std::string_view source);
    // The kanji of the kanji tables: a word of kanji_word by its kana, a kanji of kanji_voice by its reading.
    static Words ShippedKanji();
};

}  // namespace MyProject
