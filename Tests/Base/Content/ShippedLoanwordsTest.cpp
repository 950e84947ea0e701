// A loanword is written in katakana wherever a child reads it: a word the shipped texts spell in
// katakana inside a sentence is not spelled in hiragana in another one. The words are the texts' own,
// not a list kept here. The texts: every text of every table and rows file and the text table, the
// word problems' sentences with the names of the pictures they tell of, and every title a core fills
// with a picture's name, filled with each picture of the catalogue. Some texts keep the hiragana on
// purpose. A word alone is a word list's entry: the picture catalogue keeps each name in hiragana with
// its katakana form beside it, and the kana works' word lists hold the letters the works turn into the
// script they teach. A table that only letter works read (their kind, or its title, names the hiragana
// or katakana they teach) holds sentences whose letters are the task. A title or a word problem that
// names its picture by the catalogue's name, as the work was given it, shows that hiragana name: the
// name may stand where it was filled in, the rest of the text is held to the rule. And a screen title
// the works were given word for word keeps its spelling: the given hiragana loanwords
// (Text/given_spellings.json) may stand in a rows file's titles, and nowhere else.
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
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Where a text stands, the text, and the catalogue names a core filled into it (that stand there as given).
struct Text {
    std::string where;
    std::string text;
    std::set<std::string> filled = {};
    bool operator==(const Text&) const = default;
};
namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;
using MyProject::CommonSpriteMaster;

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
    for (const auto& [where, text, filled] : texts) {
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

// A text of phrases (spaced, or punctuated), not a word alone or a grid of letters.
bool IsSentence(const std::u32string& text) { return text.find_first_of(U" 。、？！") != std::u32string::npos; }

// Where a rows file's screen title stands (Strings marks it so).
const std::string kTitleMark = " title";
bool IsScreenTitle(const std::string& where) {
    return where.size() >= kTitleMark.size() && where.compare(where.size() - kTitleMark.size(), kTitleMark.size(), kTitleMark) == 0;
}

// "<where>: <hiragana>, written <katakana> elsewhere" for every hiragana spelling of a katakana word in a
// sentence, but for a given spelling in a screen title.
std::vector<std::string> HiraganaLoanwords(const std::vector<Text>& texts, const std::set<std::string>& given = {}) {
    std::vector<std::string> found;
    std::vector<std::pair<std::u32string, std::u32string>> spellings;  // (katakana, hiragana)
    for (const std::u32string& word : KatakanaWords(texts)) spellings.emplace_back(word, Decode(Kana::ToHiragana(Encode(word))));
    for (const auto& [where, text, filled] : texts) {
        std::u32string chars = Decode(text);
        if (!IsSentence(chars)) continue;
        // A filled-in name is blanked out: it stands as given, and what is around it is still read.
        for (const std::string& name : filled) {
            const std::u32string blank = Decode(name);
            for (size_t at = chars.find(blank); !blank.empty() && at != std::u32string::npos; at = chars.find(blank, at + 1))
                chars.replace(at, blank.size(), blank.size(), U'＿');
        }
        for (const auto& [word, hiragana] : spellings)
            if (StandsIn(chars, hiragana) && !(IsScreenTitle(where) && given.count(Encode(hiragana)))) found.push_back(where + ": " + Encode(hiragana) + ", written " + Encode(word) + " elsewhere");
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

// A resource path: a slash that is not the end of a style mark.
bool IsPath(const std::string& text) {
    for (size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1))
        if (at == 0 || text[at - 1] != '<') return true;
    return false;
}

// Every text under value; a resource path is not read. titles: a text under a "title" key is marked a
// screen title (a rows file's).
void Strings(const nlohmann::json& value, const std::string& where, std::vector<Text>& out, bool titles = false) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!IsPath(text)) out.push_back({where, text});
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            Strings(item, titles && key == "title" && !IsScreenTitle(where) ? where + kTitleMark : where, out, titles);
    } else if (value.is_array()) {
        for (const nlohmann::json& item : value) Strings(item, where, out, titles);
    }
}

bool NamesTheLetters(const std::string& text) {
    return text.find("Hiragana") != std::string::npos || text.find("Katakana") != std::string::npos || text.find("Kana") != std::string::npos ||
           text.find("ひらがな") != std::string::npos || text.find("カタカナ") != std::string::npos;
}

// The tables ("Master/<name>") that only letter works read: every row of the rows files that names the
// table runs a kind whose name, or whose title or the row's, names the letters the work teaches.
std::set<std::string> LetterTables(const std::vector<nlohmann::json>& rowsFiles) {
    std::map<std::string, bool> letters;
    std::map<std::string, const nlohmann::json*> kinds;
    for (const nlohmann::json& file : rowsFiles)
        if (file.contains("kinds"))
            for (const nlohmann::json& kind : file["kinds"]) kinds[kind.value("kind", "")] = &kind;
    for (const nlohmann::json& file : rowsFiles) {
        for (const nlohmann::json& row : file.value("rows", nlohmann::json::array())) {
            const std::string kindName = row.value("kind", "");
            std::string titles = kindName;
            if (row.contains("title")) titles += row["title"].dump();
            if (const auto it = kinds.find(kindName); it != kinds.end() && it->second->contains("title")) titles += (*it->second)["title"].dump();
            const bool letterWork = NamesTheLetters(titles);
            const nlohmann::json tables = row.value("tables", nlohmann::json::object());
            for (const auto& [role, table] : tables.items()) {
                if (!table.is_string()) continue;
                auto [at, added] = letters.emplace(table.get<std::string>(), letterWork);
                if (!added) at->second = at->second && letterWork;
            }
        }
    }
    std::set<std::string> out;
    for (const auto& [table, letter] : letters)
        if (letter) out.insert(table);
    return out;
}

// The title values a core fills with a catalogue picture: its name and its voice.
bool NamesAPicture(const std::string& value) {
    static const std::set<std::string> kValues{"name", "picture", "other_picture", "thing", "vehicle", "animal", "product", "x", "y"};
    return kValues.count(value) > 0;
}

void FillTitle(const MyProject::WorkRowTitle& title, const std::string& where, const std::vector<CommonSpriteMaster>& pictures, std::vector<Text>& out) {
    const std::vector<std::string> names = MyProject::WorkRowTitleFormat::Names(title);
    bool named = false;
    for (const std::string& name : names) named = named || NamesAPicture(name);
    if (!named) return;
    for (const CommonSpriteMaster& picture : pictures) {
        std::vector<MyProject::WorkTitleValue> values;
        for (const std::string& name : names)
            values.push_back(NamesAPicture(name) ? MyProject::WorkTitleValue{name, picture.Name(), picture.VoiceFileName()}
                                                 : MyProject::WorkTitleValue{name, "3", ""});
        out.push_back({where + " with " + picture.CommonSpriteId(), MyProject::WorkRowTitleFormat::Format(title, values).text, {picture.Name()}});
    }
}

// Every title of a rows file (a row's, or a kind's, one alone or one per case) that names a picture,
// filled with each of the pictures.
void FilledTitles(const nlohmann::json& value, const std::string& where, const std::vector<CommonSpriteMaster>& pictures, std::vector<Text>& out) {
    const auto titleOf = [](const nlohmann::json& title) {
        MyProject::WorkRowTitle out{title.value("text", ""), {}};
        for (const nlohmann::json& voice : title.value("voices", nlohmann::json::array())) out.voices.push_back(voice.get<std::string>());
        return out;
    };
    if (value.is_array())
        for (const nlohmann::json& item : value) FilledTitles(item, where, pictures, out);
    if (!value.is_object()) return;
    for (const auto& [key, item] : value.items()) {
        if (key != "title" || !item.is_object()) {
            FilledTitles(item, where, pictures, out);
        } else if (item.contains("text")) {
            FillTitle(titleOf(item), where + " " + value.value("id", value.value("kind", "")), pictures, out);
        } else {
            for (const auto& [titleCase, title] : item.items())
                if (title.is_object()) FillTitle(titleOf(title), where + " " + value.value("id", value.value("kind", "")) + "." + titleCase, pictures, out);
        }
    }
}

std::vector<CommonSpriteMaster> ShippedPictures() {
    std::ifstream in(fs::path(MasterTest::ShippedRoot()) / "Master" / "common_sprite.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return CommonSpriteMaster::ParseTable(text.str(), "common_sprite");
}

std::vector<Text> ShippedTexts() {
    std::vector<Text> texts;
    const fs::path root = MasterTest::ShippedRoot();
    const std::vector<CommonSpriteMaster> pictures = ShippedPictures();
    std::vector<nlohmann::json> rowsFiles;
    for (const auto& entry : fs::directory_iterator(root / "Work" / "Rows")) {
        if (entry.path().extension() != ".json") continue;
        rowsFiles.push_back(ReadJson(entry.path()));
        Strings(rowsFiles.back(), entry.path().filename().string(), texts, true);
        FilledTitles(rowsFiles.back(), entry.path().filename().string(), pictures, texts);
    }
    const std::set<std::string> letterTables = LetterTables(rowsFiles);
    for (const char* folder : {"Master", "MasterSource"}) {
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string table = entry.path().stem().string();
            if (letterTables.count(std::string(folder) + "/" + table)) continue;
            const nlohmann::json file = ReadJson(entry.path());
            const nlohmann::json& rows = file.contains("m_all") ? file["m_all"] : file;
            for (const nlohmann::json& row : rows.is_array() ? rows : nlohmann::json::array({rows}))
                Strings(row, table + " " + (row.is_object() && row.contains("a") ? row["a"].dump() : std::string()), texts);
        }
    }
    for (const nlohmann::json& row : ReadJson(root / "Text" / "text_table.json").at("rows"))
        texts.push_back({"text " + row.value("category", "") + "." + row.value("key", ""), row.value("text", "")});
    // A word problem's sentence names its picture ({0}) by the catalogue's name.
    std::map<std::string, std::string> names;
    for (const CommonSpriteMaster& picture : pictures) names[picture.CommonSpriteId()] = picture.Name();
    for (const char* table : {"work_number_addition_sentence_1_pattern", "work_number_subtract_sentence_1_pattern"}) {
        for (const nlohmann::json& row : Rows(table)) {
            for (const nlohmann::json& picture : row["e"]) {
                std::string sentence = row["c"].get<std::string>();
                const std::string& name = names[picture.get<std::string>()];
                if (const size_t at = sentence.find("{0}"); at != std::string::npos) sentence.replace(at, 3, name);
                texts.push_back({std::string(table) + " " + std::to_string(row["a"].get<int>()), sentence, {name}});
            }
        }
    }
    return texts;
}

// The hiragana loanwords that given screen titles keep.
std::set<std::string> GivenSpellings() {
    const nlohmann::json file = ReadJson(fs::path(MasterTest::ShippedRoot()) / "Text" / "given_spellings.json");
    std::set<std::string> out;
    for (const nlohmann::json& word : file.at("hiragana")) out.insert(word.get<std::string>());
    return out;
}

TEST(ShippedLoanwords, NoSentenceSpellsInHiraganaAWordTheOthersSpellInKatakana) {
    const std::vector<Text> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 3000u);
    // The scan finds the loanwords the texts use: the ones a child meets in the works' own sentences.
    const std::set<std::u32string> words = KatakanaWords(texts);
    for (const char32_t* word : {U"ドーナツ", U"ブロック", U"カード"}) EXPECT_TRUE(words.count(word)) << Encode(word);
    std::string found;
    const std::set<std::string> given = GivenSpellings();
    for (const std::string& line : HiraganaLoanwords(texts, given)) found += "\n  " + line;
    EXPECT_EQ(found, "") << "hiragana spellings of loanwords:";
    // A given spelling is a word another text writes in katakana, and a title still keeps it: no entry of the
    // list outlives the title it was given for.
    for (const std::string& word : given) {
        bool kept = false;
        for (const auto& [where, text, filled] : texts) kept = kept || (IsScreenTitle(where) && IsSentence(Decode(text)) && StandsIn(Decode(text), Decode(word)));
        EXPECT_TRUE(kept) << word << " stands in no screen title";
        EXPECT_TRUE(words.count(Decode(Kana::ToKatakana(word)))) << word << " is written in katakana nowhere";
    }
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
        {"word list", "どーなつ"},                        // a word alone: a list's entry, in the script its work teaches
        {"grid", "どー\n　な\n　つ"},                   // a grid of letters
        {"question", "どーなつ？"},                       // punctuated: a sentence
    };
    const std::vector<std::string> expected{"problem: どーなつ, written ドーナツ elsewhere", "long: どーなつ, written ドーナツ elsewhere",
                                            "question: どーなつ, written ドーナツ elsewhere"};
    EXPECT_EQ(HiraganaLoanwords(texts), expected);
    EXPECT_EQ(KatakanaWords(texts), (std::set<std::u32string>{U"ドーナツ", U"マス"}));
}

TEST(ShippedLoanwords, AGivenSpellingStandsOnlyInARowsFilesTitle) {
    const nlohmann::json rowsFile = nlohmann::json::parse(R"({
        "kinds": [{"kind": "Fly", "title": {"text": "ろけっとを  うごかしてね", "voices": []}}],
        "rows": [{"id": "fly", "kind": "Fly", "params": {"hint": "ろけっとを  とばそう"},
                  "title": {"default": {"text": "ろけっとで  <style=em>ばなな</style>を  はこぼう", "voices": []}}}]
    })");
    std::vector<Text> texts{{"work.json", "ロケットで  とぼう"}, {"work.json", "バナナを  はこぼう"}, {"work.json", "ろけっとに  のろう"}};
    Strings(rowsFile, "fly.json", texts, true);
    // The kind's and the row's titles keep the given word, but not a hiragana word that was not given (a
    // title's style marks make it no resource path); a parameter and a catalogue text are no titles.
    EXPECT_EQ(HiraganaLoanwords(texts, {"ろけっと"}),
              (std::vector<std::string>{"work.json: ろけっと, written ロケット elsewhere", "fly.json: ろけっと, written ロケット elsewhere",
                                        "fly.json title: ばなな, written バナナ elsewhere"}));
}

CommonSpriteMaster Picture(const std::string& id, const std::string& name, const std::string& katakana, bool isLoanword) {
    return CommonSpriteMaster(id, id, name, "", "", "", katakana, 4, {}, true, false, false, "common_sprite/" + id + ".ogg", "common_sprite", {}, false,
                              isLoanword);
}

TEST(ShippedLoanwords, ATitleNamingAPictureShowsTheCataloguesNameWhichStandsThereAsGiven) {
    const nlohmann::json rowsFile = nlohmann::json::parse(R"({
        "kinds": [{"kind": "Count", "title": {"text": "{picture|em}の  かずを  えらんでね", "voices": ["{picture}"]}}],
        "rows": [{"id": "order", "kind": "Order", "title": {"left": {"text": "{picture}は  ひだりから  {place}ばんめかな？", "voices": []},
                                                          "plain": {"text": "ひだりから  かぞえてね", "voices": []}}},
                 {"id": "more", "kind": "More", "params": {"title": "{name}"}, "title": {"text": "{name}は  ばななより  おおい？", "voices": []}}]
    })");
    // Loanword or not, a picture is named by its catalogue name, in hiragana.
    const std::vector<CommonSpriteMaster> pictures{Picture("1", "どーなつ", "ドーナツ", true), Picture("2", "ばなな", "バナナ", true),
                                                   Picture("3", "いぬ", "イヌ", false)};
    std::vector<Text> texts;
    FilledTitles(rowsFile, "f", pictures, texts);
    const std::vector<Text> filled{
        {"f Count with 1", "<style=em>どーなつ</style>の  かずを  えらんでね", {"どーなつ"}},
        {"f Count with 2", "<style=em>ばなな</style>の  かずを  えらんでね", {"ばなな"}},
        {"f Count with 3", "<style=em>いぬ</style>の  かずを  えらんでね", {"いぬ"}},
        {"f order.left with 1", "どーなつは  ひだりから  3ばんめかな？", {"どーなつ"}},
        {"f order.left with 2", "ばななは  ひだりから  3ばんめかな？", {"ばなな"}},
        {"f order.left with 3", "いぬは  ひだりから  3ばんめかな？", {"いぬ"}},
        {"f more with 1", "どーなつは  ばななより  おおい？", {"どーなつ"}},
        {"f more with 2", "ばななは  ばななより  おおい？", {"ばなな"}},
        {"f more with 3", "いぬは  ばななより  おおい？", {"いぬ"}},
    };
    EXPECT_EQ(texts, filled);
    // Other texts write both words in katakana: a filled-in name stands as given (every time it stands in
    // its title), a title's own hiragana loanword does not, nor does a hiragana name written into a text.
    texts.push_back({"puzzle", "バナナと  ドーナツを  かぞえよう"});
    texts.push_back({"hint", "どーなつを  かぞえよう"});
    EXPECT_EQ(HiraganaLoanwords(texts), (std::vector<std::string>{"f more with 1: ばなな, written バナナ elsewhere",
                                                                  "f more with 3: ばなな, written バナナ elsewhere",
                                                                  "hint: どーなつ, written ドーナツ elsewhere"}));
}

TEST(ShippedLoanwords, ATableIsLetterMaterialOnlyWhenEveryWorkReadingItTeachesLetters) {
    const std::vector<nlohmann::json> rowsFiles{nlohmann::json::parse(R"({
        "kinds": [{"kind": "Fill", "title": {"default": {"text": "○ に  はいる  ひらがなを  かいてね"}}},
                  {"kind": "Trace", "title": {"default": {"text": "せんを  なぞってね"}}}],
        "rows": [{"id": "fill", "kind": "Fill", "tables": {"tasks": "Master/fill_words"}},
                 {"id": "pick", "kind": "PickKatakana1", "tables": {"tasks": "Master/pick_words", "shared": "Master/shared_words"}},
                 {"id": "trace", "kind": "Trace", "tables": {"tasks": "Master/trace_task", "shared": "Master/shared_words"}},
                 {"id": "titled", "kind": "Trace", "title": {"text": "カタカナを  なぞってね"}, "tables": {"tasks": "Master/titled_task"}}]
    })")};
    // The letters named by the kind's title, the kind's name or the row's own title; a table a trace work reads too is checked.
    EXPECT_EQ(LetterTables(rowsFiles), (std::set<std::string>{"Master/fill_words", "Master/pick_words", "Master/titled_task"}));
}

}  // namespace
