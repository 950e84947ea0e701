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
    if (c < 0x80) return c == '!' || c == '?' || c == '.' || c == ',' || c == ')' || c == '"' || c == '\'';
    return (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) || (c >= 0xFF01 && c <= 0xFF0F && c != 0xFF0B) ||
           c == 0xFF1F || c == 0xFF1A || c == 0xFF1B || c == 0x2026 || c == 0x2025;
}

bool EndsPhrase(char32_t c) { return Sorvel::TextWhiteSpace::IsWhiteSpace(c) || IsPunctuation(c); }

// The byte length of the last character (text not empty).
size_t LastCharacterSize(std::string_view text) {
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.size() - start;
}

std::string ParticleSaid(std::string_view particle) {
    if (particle == "は") return "わ";
    if (particle == "へ") return "え";
    return std::string(particle);
}

struct Piece {
    std::string text;
    bool fixed = false;  // a marked particle, already spelt as said
    bool asWritten = false;
};

std::string ReadKanji(std::string_view text, const SpokenText::Words& kanji) {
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
        const size_t size = Utf8::At(text, i).bytes.size();
        out.append(text.substr(i, size));
        i += size;
    }
    return out;
}

// Splits a phrase at its marks; asWritten carries a [ ... ] over from phrase to phrase.
std::vector<Piece> Pieces(std::string_view phrase, bool& asWritten) {
    std::vector<Piece> pieces;
    auto plain = [&]() -> Piece& {
        if (pieces.empty() || pieces.back().fixed || pieces.back().asWritten != asWritten) pieces.push_back(Piece{"", false, asWritten});
        return pieces.back();
    };
    for (size_t i = 0; i < phrase.size();) {
        const char c = phrase[i];
        if (c == '[' || c == ']') {
            asWritten = c == '[';
            ++i;
        } else if (const size_t close = phrase.find('}', i); c == '{' && close != std::string_view::npos) {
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
    for (Piece& piece : pieces)
        if (!piece.fixed && !piece.asWritten) piece.text = ReadKanji(piece.text, readings.kanji);
    std::string head;  // every piece before the last
    for (size_t i = 0; i + 1 < pieces.size(); ++i) head += pieces[i].text;
    if (pieces.empty()) return head;
    Piece& last = pieces.back();
    if (last.fixed || last.asWritten) return head + last.text;

    std::string_view core = last.text;
    if (head.empty() && !core.empty() && core.size() == LastCharacterSize(core)) {
        auto name = readings.letterNames.find(core);
        if (name != readings.letterNames.end()) return name->second;
    }
    const std::string word = head + std::string(core);
    for (std::string_view particle : {"は", "へ"}) {
        if (word.size() <= particle.size() || !core.ends_with(particle) || readings.notParticles.contains(word)) continue;
        core.remove_suffix(particle.size());
        return head + std::string(core) + ParticleSaid(particle);
    }
    return word;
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
    shipped = Shipped{true, root, {}, false};
    auto asset = Platform::Resources::Load<Platform::TextAsset>(SpokenText::RESOURCE_PATH);
    if (!asset) return shipped;
    try {
        shipped.readings = SpokenText::ParseReadings(asset->text(), std::string(SpokenText::RESOURCE_PATH) + ".json");
    } catch (const Platform::FormatException& e) {
        Platform::Log::Error(std::string("The speech readings do not read: ") + e.what());
    }
    return shipped;
}

}  // namespace

std::string SpokenText::ForSpeech(std::string_view text, const Readings& readings) {
    std::string out;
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
        shipped.readings.kanji = ShippedKanji();
        shipped.kanjiLoaded = true;
    }
    return ForSpeech(text, shipped.readings);
}

SpokenText::Readings SpokenText::ParseReadings(std::string_view json, std::string_view source) {
    const std::string name(source);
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
    return readings;
}

SpokenText::Words SpokenText::ShippedKanji() {
    Words kanji;
    // A kanji alone is read as its own voice reads it; a word as the word is read.
    for (const KanjiVoiceMaster& row : KanjiVoiceMasterTable::All()) kanji.emplace(row.Kanji(), row.Ruby());
    for (const KanjiWordMaster& row : KanjiWordMasterTable::All())
        if (HasKanji(row.KanjiWord())) kanji.emplace(row.KanjiWord(), row.HiraganaWord());
    return kanji;
}

}  // namespace MyProject
