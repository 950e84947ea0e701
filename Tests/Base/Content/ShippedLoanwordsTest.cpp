// A loanword is written in katakana wherever a child reads it: a word the shipped texts spell in
// katakana inside a sentence is not spelled in hiragana in another one. The words are the texts' own,
// not a list kept here. The texts: the names and descriptions of works, folders and themes, the text
// table, the titles in the work rows, and the word problems' sentences with the names of the pictures
// they tell of. The picture catalogue's names themselves are the kana works' reading material.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Where a text stands, and the text.
using Text = std::pair<std::string, std::string>;
namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

constexpr char32_t kLongVowel = U'\u30FC';

bool IsKatakanaLetter(char32_t c) { return c >= Kana::KATAKANA_BEGIN && c <= U'\u30F4'; }
bool IsHiraganaLetter(char32_t c) { return c >= Kana::HIRAGANA_BEGIN && c <= Kana::HIRAGANA_END; }
bool InWord(char32_t c) { return IsHiraganaLetter(c) || c == kLongVowel; }

std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (size_t at = 0; at < text.size();) {
        const auto c = Sorvel::Utf8Characters::At(text, at);
        out.push_back(c.codePoint);
        at += c.bytes.size();
    }
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) Sorvel::Utf8Characters::Append(out, c);
    return out;
}

// The katakana words of the sentences (texts with hiragana too): runs of two letters or more.
std::set<std::u32string> KatakanaWords(const std::vector<Text>& texts) {
    std::set<std::u32string> words;
    for (const auto& [where, text] : texts) {
        const std::u32string chars = Decode(text);
        bool sentence = false;
        for (char32_t c : chars) sentence = sentence || IsHiraganaLetter(c);
        if (!sentence) continue;
        std::u32string run;
        int letters = 0;
        for (size_t k = 0; k <= chars.size(); ++k) {
            const char32_t c = k < chars.size() ? chars[k] : 0;
            if (IsKatakanaLetter(c) || c == kLongVowel) {
                run.push_back(c);
                letters += c != kLongVowel;
                continue;
            }
            if (letters >= 2) words.insert(run);
            run.clear();
            letters = 0;
        }
    }
    return words;
}

// Whether the hiragana word stands in the text as a word: not inside a longer hiragana word, though a
// particle may follow it.
bool StandsIn(const std::u32string& text, const std::u32string& word) {
    static const std::vector<std::u32string> kParticles{U"が", U"を", U"に", U"は", U"の", U"と", U"で", U"も", U"へ", U"や", U"から", U"より", U"まで"};
    for (size_t at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1)) {
        if (at > 0 && InWord(text[at - 1])) continue;
        const size_t end = at + word.size();
        if (end == text.size() || !InWord(text[end])) return true;
        for (const std::u32string& particle : kParticles) {
            const size_t after = end + particle.size();
            if (text.compare(end, particle.size(), particle) == 0 && (after == text.size() || !InWord(text[after]))) return true;
        }
    }
    return false;
}

// "<where>: <hiragana>, written <katakana> elsewhere" for every hiragana spelling of a katakana word.
std::vector<std::string> HiraganaLoanwords(const std::vector<Text>& texts) {
    std::vector<std::string> found;
    const std::set<std::u32string> words = KatakanaWords(texts);
    for (const auto& [where, text] : texts) {
        const std::u32string chars = Decode(text);
        for (const std::u32string& word : words) {
            const std::u32string hiragana = Decode(Kana::ToHiragana(Encode(word)));
            if (StandsIn(chars, hiragana)) found.push_back(where + ": " + Encode(hiragana) + ", written " + Encode(word) + " elsewhere");
        }
    }
    return found;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream kept;
    // The rows files open with comment lines.
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(' ') == std::string::npos || line.compare(line.find_first_not_of(' '), 2, "//") != 0) kept << line << '\n';
    return nlohmann::json::parse(kept.str());
}

const nlohmann::json& Rows(const std::string& table) {
    static std::map<std::string, nlohmann::json> read;
    auto it = read.find(table);
    if (it == read.end()) it = read.emplace(table, ReadJson(fs::path(MasterTest::ShippedRoot()) / "Master" / (table + ".json"))).first;
    return it->second.at("m_all");
}

void TitleTexts(const nlohmann::json& value, const std::string& where, std::vector<Text>& out) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (key == "text" && item.is_string()) out.emplace_back(where, item.get<std::string>());
            else TitleTexts(item, where, out);
        }
    } else if (value.is_array()) {
        for (const nlohmann::json& item : value) TitleTexts(item, where, out);
    }
}

std::vector<Text> ShippedTexts() {
    std::vector<Text> texts;
    auto fields = [&](const std::string& table, std::initializer_list<const char*> keys) {
        for (const nlohmann::json& row : Rows(table))
            for (const char* key : keys)
                if (row.contains(key) && row[key].is_string()) texts.emplace_back(table + " " + row["a"].get<std::string>(), row[key].get<std::string>());
    };
    fields("work", {"b", "e", "j"});
    fields("work_folder", {"b"});
    fields("theme_work", {"b"});
    fields("theme_work_folder", {"b", "e"});
    const fs::path root = MasterTest::ShippedRoot();
    for (const nlohmann::json& row : ReadJson(root / "Text" / "text_table.json").at("rows"))
        texts.emplace_back("text " + row.value("category", "") + "." + row.value("key", ""), row.value("text", ""));
    for (const auto& entry : fs::directory_iterator(root / "Work" / "Rows"))
        if (entry.path().extension() == ".json") TitleTexts(ReadJson(entry.path()), entry.path().filename().string(), texts);
    // A word problem's sentence names its picture as the catalogue does ({0}).
    std::map<std::string, std::string> names;
    for (const nlohmann::json& row : Rows("common_sprite")) names[row["a"].get<std::string>()] = row["c"].get<std::string>();
    for (const char* table : {"work_number_addition_sentence_1_pattern", "work_number_subtract_sentence_1_pattern"}) {
        for (const nlohmann::json& row : Rows(table)) {
            for (const nlohmann::json& picture : row["e"]) {
                std::string sentence = row["c"].get<std::string>();
                if (const size_t at = sentence.find("{0}"); at != std::string::npos) sentence.replace(at, 3, names[picture.get<std::string>()]);
                texts.emplace_back(std::string(table) + " " + std::to_string(row["a"].get<int>()), sentence);
            }
        }
    }
    return texts;
}

TEST(ShippedLoanwords, NoSentenceSpellsInHiraganaAWordTheOthersSpellInKatakana) {
    const std::vector<Text> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 3000u);
    // The scan finds the loanwords the texts use: the ones a child meets in the works' own sentences.
    const std::set<std::u32string> words = KatakanaWords(texts);
    for (const char32_t* word : {U"ドーナツ", U"トランプ", U"カード"}) EXPECT_TRUE(words.count(word)) << Encode(word);
    std::string found;
    for (const std::string& line : HiraganaLoanwords(texts)) found += "\n  " + line;
    EXPECT_EQ(found, "") << "hiragana spellings of loanwords:";
}

TEST(ShippedLoanwords, TheCheckFindsAHiraganaSpellingOnlyOfAWordWrittenInKatakana) {
    const std::vector<Text> texts{
        {"puzzle", "ドーナツを  おいて  ならべよう"},
        {"problem", "どーなつが  3こ  あります。"},      // the katakana word, with a particle after it
        {"inside", "あります  ますます"},                 // マス of the grid below stands nowhere as a word
        {"grid", "マスを  ぬろう"},
        {"only hiragana", "ばななを  たべよう"},          // no text writes バナナ: not a word of the table
        {"alone", "ケーキ"},                              // a word list, not a sentence: not a word of the table
        {"long", "どーなつや  けーきが  すき"},
    };
    const std::vector<std::string> expected{"problem: どーなつ, written ドーナツ elsewhere", "long: どーなつ, written ドーナツ elsewhere"};
    EXPECT_EQ(HiraganaLoanwords(texts), expected);
    EXPECT_EQ(KatakanaWords(texts), (std::set<std::u32string>{U"ドーナツ", U"マス"}));
}

}  // namespace
