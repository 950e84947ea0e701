#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace MyProject {

// The text the speech engine is given for a voice text. The engine reads kana as written, so the
// particles は and へ are spelt as said (わ, え), a lone long-vowel mark or small kana is given its
// name, and kanji are given their kana from the kanji tables. The texts' phrases are separated by
// spaces (or punctuation); a は or へ that ends a phrase after a word is the particle. を is left to the engine, which
// says it お and, seeing a particle, keeps the word's accent (「ねこを」, where 「ねこお」 becomes "neko:").
// Marks a text may carry, never spoken: {は} or {へ} is the particle wherever it stands (a lone one
// that follows another voice); [ ... ] is read as written.
class SpokenText final {
public:
    SpokenText() = delete;

    using Words = std::map<std::string, std::string, std::less<>>;
    struct Readings {
        Words kanji;        // a kanji or a word holding kanji -> its kana
        Words letterNames;  // a long-vowel mark or small kana spoken alone -> its name
        std::set<std::string, std::less<>> notParticles;  // words that end in は or へ of their own
    };

    static constexpr const char* RESOURCE_PATH = "Voice/speech_readings";

    static std::string ForSpeech(std::string_view text, const Readings& readings);
    // With the shipped tables: the kanji tables (read at the first kanji) and RESOURCE_PATH.
    static std::string ForSpeech(std::string_view text);

    // The letter names and words of a readings table ({"letterNames": {..}, "notParticles": [..]});
    // Platform::FormatException naming source when it is not one.
    static Readings ParseReadings(std::string_view json, std::string_view source);
    // The kanji of the kanji tables: a word of kanji_word by its kana, a kanji of kanji_voice by its reading.
    static Words ShippedKanji();
};

}  // namespace MyProject
