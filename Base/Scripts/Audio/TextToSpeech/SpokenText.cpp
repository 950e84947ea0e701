/*
 * Turns a voice text into the string meant for the speech engine, phrase by phrase. White space
 * and punctuation cut the text and are copied through. Inside a phrase, marks are resolved first,
 * then kanji, then numbers, and last the lone letter or closing particle, because the later steps
 * match on kana that the earlier ones produce. An open [ is remembered from phrase to phrase, so
 * phrases must be handled from left to right. The tables come from the caller or from one cached
 * set, which is reloaded when the resource root changes and gets its kanji when a text first holds
 * some.
 */
#include "Base/Scripts/Audio/TextToSpeech/SpokenText.h"

#include <nlohmann/json.hpp>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

namespace {

namespace Utf8 = Sorvel::Utf8Characters;

bool IsKanji(char32_t c) {
    // These ranges end below U+10000, so a character beyond that counts as no kanji: a word
    // written with such characters alone is not looked up, and ShippedKanji leaves it out of the
    // words.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3005;
}

bool HasKanji(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8::Character c = Utf8::At(text, i);
        if (IsKanji(c.codePoint)) return true;
        i += c.bytes.size();
    }
    return false;
}

// Marks that end a phrase as a space does: 「こまったときは、おうちの」 holds two.
bool IsPunctuation(char32_t c) {
    // The marks [ ] { } are absent from both lists on purpose of the split: they must stay inside
    // a phrase for Pieces to find them.
    if (c < 0x80) return c == '!' || c == '?' || c == '.' || c == ',' || c == ')' || c == '"' || c == '\'';
    return (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) || (c >= 0xFF01 && c <= 0xFF0F && c != 0xFF0B) ||
           c == 0xFF1F || c == 0xFF1A || c == 0xFF1B || c == 0x2026 || c == 0x2025;
}

bool EndsPhrase(char32_t c) { return Sorvel::TextWhiteSpace::IsWhiteSpace(c) || IsPunctuation(c); }

// The byte length of the last character (text not empty).
size_t LastCharacterSize(std::string_view text) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For ねこ, 6 bytes, start
    // goes from 5 to 3 and the result is 3. An empty text would wrap size() - 1 around.
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.size() - start;
}

std::string ParticleSaid(std::string_view particle) {
    if (particle == "は") return "わ";
    if (particle == "へ") return "え";
    // Other text comes back unchanged, so {を} simply loses its braces.
    return std::string(particle);
}

struct Piece {
    std::string text;
    bool fixed = false;  // a marked particle, already spelt as said
    // Text inside [ ]: Phrase skips the kanji and number readings for it, and the letter name and
    // particle rules too when it is the last piece.
    bool asWritten = false;
};

std::string ReadKanji(std::string_view text, const SpokenText::Words& kanji) {
    // Spares kana texts the table scan below, which runs over the whole table for each character
    // position.
    if (!HasKanji(text)) return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // The longest word of the table that starts here: 花火 before 花.
        const SpokenText::Words::value_type* best = nullptr;
        for (const auto& entry : kanji)
            if (text.substr(i).starts_with(entry.first) && (!best || entry.first.size() > best->first.size())) best = &entry;
        if (best) {
            out += best->second;
            i += best->first.size();
            continue;
        }
        // No entry starts here, so the character is kept. A kanji the table lacks therefore stays
        // in the result as written.
        const size_t size = Utf8::At(text, i).bytes.size();
        out.append(text.substr(i, size));
        i += size;
    }
    return out;
}

// The value of an ASCII or full-width digit; -1 for any other character.
int DigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'\uFF10' && c <= U'\uFF19') return static_cast<int>(c - U'\uFF10');
    return -1;
}

// Below ten thousand; 0 reads as nothing, so that 100 is ひゃく, not ひゃくぜろ.
std::string ReadBelowTenThousand(long long n, const SpokenText::Numbers& numbers) {
    std::string out;
    // A zero place is skipped, which also keeps t - 1 from going below 0. For 305 the thousands
    // and tens are skipped, and the result is hundreds[2] followed by digits[5].
    if (const long long t = n / 1000 % 10) out += numbers.thousands[static_cast<size_t>(t - 1)];
    if (const long long h = n / 100 % 10) out += numbers.hundreds[static_cast<size_t>(h - 1)];
    if (const long long t = n / 10 % 10) out += numbers.tens[static_cast<size_t>(t - 1)];
    // No - 1 here: digits starts at 0, while the other three lists start at 1.
    if (const long long o = n % 10) out += numbers.digits[static_cast<size_t>(o)];
    return out;
}

// The counter written at the start of text, longest spelling first (じかん before じ): its entry and length.
std::pair<const SpokenText::Counter*, size_t> CounterAt(std::string_view text, const SpokenText::Readings& readings) {
    // The pointer leads into readings.counters, so it is good only while that table lives
    // unchanged. It stays null when no counter stands here.
    std::pair<const SpokenText::Counter*, size_t> best{nullptr, 0};
    for (const auto& [name, counter] : readings.counters) {
        auto consider = [&](std::string_view spelling) {
            // Strictly longer wins. An empty spelling can therefore never match, and a spelling
            // listed under two counters goes to the one that comes first in the map.
            if (spelling.size() > best.second && text.starts_with(spelling)) best = {&counter, spelling.size()};
        };
        consider(name);
        for (const std::string& spelling : counter.written) consider(spelling);
    }
    return best;
}

// Digits, with the counter after them, in kana; the rest as it is.
std::string ReadNumbers(std::string_view text, const SpokenText::Readings& readings) {
    // Without a number table there is nothing to index below, so the digits are left as they are.
    if (readings.numbers.empty()) return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        long long value = 0;
        // Counts characters, not bytes: a full-width digit takes three bytes but is one digit.
        int digits = 0;
        for (int d; end < text.size() && (d = DigitValue(Utf8::At(text, end).codePoint)) >= 0; end += Utf8::At(text, end).bytes.size()) {
            value = value * 10 + d;
            ++digits;
        }
        if (digits == 0) {
            const size_t size = Utf8::At(text, i).bytes.size();
            out.append(text.substr(i, size));
            i += size;
            continue;
        }
        i = end;
        if (digits > 8) {
            // A code or a long figure: one digit at a time.
            for (size_t k = end - static_cast<size_t>(digits); k < end;) {
                const Utf8::Character c = Utf8::At(text, k);
                out += readings.numbers.digits[static_cast<size_t>(DigitValue(c.codePoint))];
                k += c.bytes.size();
            }
            continue;
        }
        // At most eight digits get here, so value is no more than 99,999,999, the largest number
        // that NumberSaid puts into kana.
        std::string said = SpokenText::NumberSaid(value, readings);
        const auto [counter, length] = CounterAt(text.substr(i), readings);
        if (counter) {
            // A whole reading covers number and counter together, so it goes before the endings:
            // with 1 -> ひとつ, 1つ becomes ひとつ, and i moves past つ so that it is not said twice.
            if (const auto whole = counter->whole.find(value); whole != counter->whole.end()) {
                out += whole->second;
                i += length;
                continue;
            }
            // The longest ending that the reading ends in: さんびゃく ends in ひゃく's change, not in く's.
            const std::pair<std::string, std::string>* change = nullptr;
            for (const auto& entry : counter->endings)
                if (said.ends_with(entry.first) && (!change || entry.first.size() > change->first.size())) change = &entry;
            // The replacement already contains the counter, so the counter's text is skipped only
            // here. Without a matching ending it stays in the text and the loop copies it: 2ほん
            // gives に and then ほん.
            if (change) {
                // With the ending いち -> いっこ, 11こ is first じゅういち. Cutting いち leaves じゅう, and the
                // result is じゅういっこ.
                said = said.substr(0, said.size() - change->first.size()) + change->second;
                i += length;
            }
        }
        out += said;
    }
    return out;
}

// Splits a phrase at its marks; asWritten carries a [ ... ] over from phrase to phrase.
std::vector<Piece> Pieces(std::string_view phrase, bool& asWritten) {
    std::vector<Piece> pieces;
    auto plain = [&]() -> Piece& {
        // A new piece is opened only when a character needs one, so marks alone leave no empty
        // piece. Text after a particle, or across a [ or ], must not join the piece before it, as
        // the two are treated differently.
        if (pieces.empty() || pieces.back().fixed || pieces.back().asWritten != asWritten) pieces.push_back(Piece{"", false, asWritten});
        return pieces.back();
    };
    for (size_t i = 0; i < phrase.size();) {
        const char c = phrase[i];
        if (c == '[' || c == ']') {
            // The flag belongs to the caller and outlives this call: in "[3 ほん]" the first phrase
            // sets it, and the second starts with it still on.
            asWritten = c == '[';
            ++i;
        } else if (const size_t close = phrase.find('}', i); c == '{' && close != std::string_view::npos) {
            // The closing brace has to be in the same phrase. A { without one falls through to the
            // branch below and is kept as an ordinary character. ねこ{は}[3] gives three pieces: ねこ,
            // a fixed わ, and 3 as written.
            pieces.push_back(Piece{ParticleSaid(phrase.substr(i + 1, close - i - 1)), true, asWritten});
            i = close + 1;
        } else {
            const size_t size = Utf8::At(phrase, i).bytes.size();
            plain().text.append(phrase.substr(i, size));
            i += size;
        }
    }
    return pieces;
}

std::string Phrase(std::string_view phrase, bool& asWritten, const SpokenText::Readings& readings) {
    std::vector<Piece> pieces = Pieces(phrase, asWritten);
    // Kanji go first because counters are looked up in the text that results: where the table
    // reads 本 as ほん, 3本 becomes 3ほん, and the counter ほん can then be found.
    for (Piece& piece : pieces)
        if (!piece.fixed && !piece.asWritten) piece.text = ReadNumbers(ReadKanji(piece.text, readings.kanji), readings);
    std::string head;  // every piece before the last
    for (size_t i = 0; i + 1 < pieces.size(); ++i) head += pieces[i].text;
    if (pieces.empty()) return head;
    Piece& last = pieces.back();
    // A particle can close the phrase only from its last piece, and a marked or bracketed piece is
    // already final.
    if (last.fixed || last.asWritten) return head + last.text;

    std::string_view core = last.text;
    // A letter name is for a character that is the whole phrase. With text before it in head, a
    // small kana or long mark is part of a word.
    if (head.empty() && !core.empty() && core.size() == LastCharacterSize(core)) {
        auto name = readings.letterNames.find(core);
        if (name != readings.letterNames.end()) return name->second;
    }
    // The exception list is checked against the whole phrase after its readings, so its words must
    // be in kana: 母 read as はは would turn into はわ unless はは is listed.
    const std::string word = head + std::string(core);
    for (std::string_view particle : {"は", "へ"}) {
        // A は or へ with no word before it is left alone. ねこは has a word: は is cut from core and わ
        // is put in its place, giving ねこわ.
        if (word.size() <= particle.size() || !core.ends_with(particle) || readings.notParticles.contains(word)) continue;
        core.remove_suffix(particle.size());
        return head + std::string(core) + ParticleSaid(particle);
    }
    return word;
}

std::vector<std::string> Strings(const nlohmann::json& list, size_t count, const std::string& what) {
    // The exact count is what lets ReadBelowTenThousand index these lists without checking.
    if (!list.is_array() || list.size() != count) throw Platform::FormatException(what + " is not a list of " + std::to_string(count) + " texts");
    std::vector<std::string> out;
    for (const auto& item : list) {
        if (!item.is_string() || item.get<std::string>().empty()) throw Platform::FormatException(what + " holds a value that is not a text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

SpokenText::Numbers ParseNumbers(const nlohmann::json& doc, const std::string& name) {
    if (!doc.is_object()) throw Platform::FormatException(name + ": \"numbers\" is not an object");
    auto list = [&](const char* key, size_t count) {
        // Asked first because operator[] on a const JSON object must not be given a missing key.
        if (!doc.contains(key)) throw Platform::FormatException(name + ": \"numbers\" has no \"" + key + "\"");
        return Strings(doc[key], count, name + ": numbers " + key);
    };
    SpokenText::Numbers numbers;
    numbers.digits = list("digits", 10);
    numbers.tens = list("tens", 9);
    numbers.hundreds = list("hundreds", 9);
    numbers.thousands = list("thousands", 9);
    if (!doc.contains("tenThousands") || !doc["tenThousands"].is_string()) throw Platform::FormatException(name + ": numbers tenThousands is not a text");
    numbers.tenThousands = doc["tenThousands"].get<std::string>();
    return numbers;
}

SpokenText::Counter ParseCounter(const nlohmann::json& entry, const std::string& what) {
    if (!entry.is_object()) throw Platform::FormatException(what + " is not an object");
    SpokenText::Counter counter;
    // A counter may have any number of spellings, so the list's own size is passed as the count;
    // what remains checked is that it is a list of non-empty texts.
    if (entry.contains("written")) counter.written = Strings(entry["written"], entry["written"].is_array() ? entry["written"].size() : 0, what + " written");
    auto texts = [&](const char* key, auto add) {
        // Each part of a counter is optional, and a missing one leaves its table empty.
        if (!entry.contains(key)) return;
        if (!entry[key].is_object()) throw Platform::FormatException(what + " " + key + " is not an object");
        for (const auto& [from, to] : entry[key].items()) {
            if (!to.is_string()) throw Platform::FormatException(what + " " + key + " " + from + " is not a text");
            add(from, to.template get<std::string>());
        }
    };
    texts("whole", [&](const std::string& number, std::string said) {
        // Plain digits, at most eight, keep std::stoll from throwing, and match the longest run
        // that ReadNumbers reads as one number.
        const bool digits = !number.empty() && number.size() <= 8 && number.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) throw Platform::FormatException(what + " whole: " + number + " is not a number");
        counter.whole.emplace(std::stoll(number), std::move(said));
    });
    // The order of the endings does not matter, since ReadNumbers picks the longest match.
    texts("endings", [&](const std::string& ending, std::string said) { counter.endings.emplace_back(ending, std::move(said)); });
    return counter;
}

struct Shipped {
    bool loaded = false;
    std::string root;
    SpokenText::Readings readings;
    bool kanjiLoaded = false;
};

Shipped& ShippedTables() {
    static Shipped shipped;
    const std::string& root = Platform::Resources::Root();
    if (shipped.loaded && shipped.root == root) return shipped;
    // Marked as loaded before the attempt, so a missing or broken resource is not tried again on
    // each call, only after the root changes. This also drops the old kanji, which are then read
    // anew.
    shipped = Shipped{true, root, {}, false};
    auto asset = Platform::Resources::Load<Platform::TextAsset>(SpokenText::RESOURCE_PATH);
    if (!asset) return shipped;
    try {
        // The assignment happens after a complete parse, so a bad file leaves empty readings:
        // digits stay as written, while kanji and closing particles are still handled.
        shipped.readings = SpokenText::ParseReadings(asset->text(), std::string(SpokenText::RESOURCE_PATH) + ".json");
    } catch (const Platform::FormatException& e) {
        Platform::Log::Error(std::string("The speech readings do not read: ") + e.what());
    }
    return shipped;
}

}  // namespace

std::string SpokenText::ForSpeech(std::string_view text, const Readings& readings) {
    std::string out;
    // Declared outside the loop so that a [ ... ] may span several phrases.
    bool asWritten = false;
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        while (end < text.size() && !EndsPhrase(Utf8::At(text, end).codePoint)) end += Utf8::At(text, end).bytes.size();
        if (end > i) {
            out += Phrase(text.substr(i, end - i), asWritten, readings);
            i = end;
            continue;
        }
        const size_t size = Utf8::At(text, i).bytes.size();
        out.append(text.substr(i, size));  // spaces and punctuation stay: the engine pauses on them
        i += size;
    }
    return out;
}

std::string SpokenText::ForSpeech(std::string_view text) {
    Shipped& shipped = ShippedTables();
    if (!shipped.kanjiLoaded && HasKanji(text)) {
        // ParseReadings does not fill kanji, so this assignment overwrites nothing.
        shipped.readings.kanji = ShippedKanji();
        shipped.kanjiLoaded = true;
    }
    return ForSpeech(text, shipped.readings);
}

std::string SpokenText::NumberSaid(long long number, const Readings& readings) {
    const Numbers& numbers = readings.numbers;
    // The upper limit keeps number / 10'000 below ten thousand, as the helper requires.
    if (numbers.empty() || number < 0 || number > 99'999'999) return std::to_string(number);
    // The helper gives an empty text for 0, so zero needs its own word.
    if (number == 0) return numbers.digits[0];
    std::string out;
    // 120,030 splits into 12 and 30: tens[0], digits[2] and tenThousands, then tens[2]. For 20,000
    // the second part is empty.
    if (number >= 10'000) out = ReadBelowTenThousand(number / 10'000, numbers) + numbers.tenThousands;
    return out + ReadBelowTenThousand(number % 10'000, numbers);
}

SpokenText::Readings SpokenText::ParseReadings(std::string_view json, std::string_view source) {
    const std::string name(source);
    // With exceptions turned off, broken JSON comes back as a discarded value, and the caller gets
    // the FormatException that ShippedTables catches.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) throw Platform::FormatException(name + ": not JSON");
    if (!doc.is_object() || !doc.contains("letterNames") || !doc["letterNames"].is_object())
        throw Platform::FormatException(name + ": no \"letterNames\" object");
    Readings readings;
    for (const auto& [letter, spoken] : doc["letterNames"].items()) {
        if (!spoken.is_string()) throw Platform::FormatException(name + ": the name of " + letter + " is not a string");
        readings.letterNames.emplace(letter, spoken.get<std::string>());
    }
    if (doc.contains("notParticles")) {
        if (!doc["notParticles"].is_array()) throw Platform::FormatException(name + ": \"notParticles\" is not a list");
        for (const auto& word : doc["notParticles"]) {
            if (!word.is_string()) throw Platform::FormatException(name + ": a word of \"notParticles\" is not a string");
            readings.notParticles.insert(word.get<std::string>());
        }
    }
    // Must come before the counters, which are refused when there are no numbers to go with them.
    if (doc.contains("numbers")) readings.numbers = ParseNumbers(doc["numbers"], name);
    if (doc.contains("counters")) {
        if (!doc["counters"].is_object()) throw Platform::FormatException(name + ": \"counters\" is not an object");
        if (readings.numbers.empty() && !doc["counters"].empty()) throw Platform::FormatException(name + ": counters without \"numbers\"");
        for (const auto& [word, entry] : doc["counters"].items()) readings.counters.emplace(word, ParseCounter(entry, name + ": the counter " + word));
    }
    return readings;
}

SpokenText::Words SpokenText::ShippedKanji() {
    // emplace keeps the first entry for a key, so the order of the loops decides: a single kanji
    // found in both tables keeps its voice reading.
    Words kanji;
    // A kanji alone is read as its own voice reads it; a word as the word is read.
    for (const KanjiVoiceMaster& row : KanjiVoiceMasterTable::All()) kanji.emplace(row.Kanji(), row.Ruby());
    for (const KanjiWordMaster& row : KanjiWordMasterTable::All())
        if (HasKanji(row.KanjiWord())) kanji.emplace(row.KanjiWord(), row.HiraganaWord());
    return kanji;
}

}  // namespace MyProject
