/*
 * Turns a character or number into the path of its trace template and loads the asset there. The
 * table of names is built once, on first use, from the two row lists and some entries added by
 * code; every path lookup goes through it. A request passes from key to path to one shared load
 * coroutine, which turns an absent asset into an exception. The list load makes one such task per
 * character and joins them.
 */
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"

#include <utility>
#include <utf8cpp/utf8.h>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

namespace {

// The key is what callers look up, and the name ends the file name. Names may repeat, but the
// finished file names must not: "ka" occurs in both lists and is told apart by its folder, while
// the two kanji read "sei" become kanji_059_sei and kanji_065_sei.
struct Row {
    const char* key;
    const char* name;
};

// The trace-template converter reads these two lists too (scripts/trace-templates/).
// Hiragana and their romanisation; the katakana rows are the same kana shifted into katakana.
constexpr Row kKana[] = {
    {"あ", "a"}, {"い", "i"}, {"う", "u"}, {"え", "e"}, {"お", "o"}, {"か", "ka"}, {"き", "ki"}, {"く", "ku"},
    {"け", "ke"}, {"こ", "ko"}, {"さ", "sa"}, {"し", "si"}, {"す", "su"}, {"せ", "se"}, {"そ", "so"}, {"た", "ta"},
    {"ち", "ti"}, {"つ", "tu"}, {"て", "te"}, {"と", "to"}, {"な", "na"}, {"に", "ni"}, {"ぬ", "nu"}, {"ね", "ne"},
    {"の", "no"}, {"は", "ha"}, {"ひ", "hi"}, {"ふ", "hu"}, {"へ", "he"}, {"ほ", "ho"}, {"ま", "ma"}, {"み", "mi"},
    {"む", "mu"}, {"め", "me"}, {"も", "mo"}, {"や", "ya"}, {"ゆ", "yu"}, {"よ", "yo"}, {"ら", "ra"}, {"り", "ri"},
    {"る", "ru"}, {"れ", "re"}, {"ろ", "ro"}, {"わ", "wa"}, {"を", "wo"}, {"ん", "n"}, {"が", "ga"}, {"ぎ", "gi"},
    {"ぐ", "gu"}, {"げ", "ge"}, {"ご", "go"}, {"ざ", "za"}, {"じ", "zi"}, {"ず", "zu"}, {"ぜ", "ze"}, {"ぞ", "zo"},
    {"だ", "da"}, {"ぢ", "di"}, {"づ", "du"}, {"で", "de"}, {"ど", "do"}, {"ば", "ba"}, {"び", "bi"}, {"ぶ", "bu"},
    {"べ", "be"}, {"ぼ", "bo"}, {"ぱ", "pa"}, {"ぴ", "pi"}, {"ぷ", "pu"}, {"ぺ", "pe"}, {"ぽ", "po"}, {"ぁ", "xa"},
    {"ぃ", "xi"}, {"ぅ", "xu"}, {"ぇ", "xe"}, {"ぉ", "xo"}, {"っ", "xtu"}, {"ゃ", "xya"}, {"ゅ", "xyu"}, {"ょ", "xyo"},
};

// Kanji in number order with their readings.
constexpr Row kKanji[] = {
    {"一", "ichi"}, {"二", "ni"}, {"三", "san"}, {"四", "yon"}, {"五", "go"}, {"六", "roku"}, {"七", "nana"}, {"八", "hachi"},
    {"九", "kyu"}, {"十", "ju"}, {"百", "hyaku"}, {"千", "sen"}, {"円", "en"}, {"玉", "tama"}, {"日", "nichi"}, {"月", "getsu"},
    {"火", "ka"}, {"水", "sui"}, {"木", "moku"}, {"金", "kin"}, {"土", "do"}, {"山", "yama"}, {"川", "kawa"}, {"石", "ishi"},
    {"田", "ta"}, {"天", "ten"}, {"気", "ki"}, {"空", "sora"}, {"雨", "ame"}, {"夕", "yuu"}, {"花", "hana"}, {"草", "kusa"},
    {"林", "hayashi"}, {"森", "mori"}, {"竹", "take"}, {"虫", "mushi"}, {"貝", "kai"}, {"犬", "inu"}, {"大", "dai"}, {"中", "chu"},
    {"小", "sho"}, {"上", "ue"}, {"下", "shita"}, {"左", "hidari"}, {"右", "migi"}, {"男", "otoko"}, {"女", "onna"}, {"子", "ko"},
    {"人", "hito"}, {"目", "me"}, {"耳", "mimi"}, {"口", "kuchi"}, {"手", "te"}, {"足", "ashi"}, {"力", "chikara"}, {"学", "gaku"},
    {"校", "kou"}, {"年", "nen"}, {"生", "sei"}, {"先", "sen"}, {"文", "bun"}, {"字", "ji"}, {"本", "hon"}, {"名", "na"},
    {"正", "sei"}, {"赤", "aka"}, {"白", "shiro"}, {"青", "ao"}, {"入", "nyuu"}, {"出", "shutsu"}, {"立", "ritsu"}, {"休", "kyuu"},
    {"見", "ken"}, {"早", "sou"}, {"王", "ou"}, {"糸", "ito"}, {"車", "kuruma"}, {"音", "oto"}, {"町", "machi"}, {"村", "mura"},
};

// In Unicode each hiragana used here lies 0x60 below its katakana: あ U+3042 becomes ア U+30A2.
// Every code point is shifted without a check, so the input must be hiragana only. The shift is
// done on UTF-32 because one kana takes several bytes in UTF-8.
std::string ToKatakana(const std::string& hiragana) {
    std::u32string text = utf8::utf8to32(hiragana);
    for (char32_t& c : text) c += 0x60;
    return utf8::utf32to8(text);
}

// emplace keeps the first entry for a key, so a row that repeats an earlier key would be dropped
// silently.
std::map<std::string, std::string> MakeFileNames() {
    std::map<std::string, std::string> names;
    for (int n = 0; n <= 10; ++n) names.emplace(std::to_string(n), "Number/number_" + std::to_string(n));
    for (const Row& row : kKana) names.emplace(row.key, std::string("Hiragana/hiragana_") + row.name);
    // The mark has no row in the hiragana list to be shifted from, so it is entered by itself.
    names.emplace("ー", "Symbol/symbol_prolonged_sound");
    for (const Row& row : kKana) names.emplace(ToKatakana(row.key), std::string("Katakana/katakana_") + row.name);
    // The number comes from the position in the list and is part of the file name. A row inserted
    // or moved changes the path of every row it displaces, so new kanji belong at the end.
    int number = 0;
    for (const Row& row : kKanji) {
        const std::string digits = std::to_string(++number);
        // Pads to three digits: 一 gives "Kanji/kanji_001_ichi" and 十 gives "Kanji/kanji_010_ju".
        // The padding length is unsigned, so the list may hold at most 999 rows.
        names.emplace(row.key, "Kanji/kanji_" + std::string(3 - digits.size(), '0') + digits + "_" + row.name);
    }
    return names;
}

// The path is taken by value so that the coroutine owns it across the await; the full form,
// extension included, is still needed for the error text.
Platform::Task<std::shared_ptr<Platform::TemplateAsset>> Load(const Platform::Component* component, std::string path) {
    // Built-in resources are read by path without the extension.
    std::string resourcePath = path.substr(0, path.size() - Platform::kTemplateExtension.size());
    // The handle stays a local of the coroutine, so it lives until the awaited load has finished.
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(component, resourcePath, true);
    auto load = handle->Task();
    std::shared_ptr<Platform::TemplateAsset> asset = co_await load;
    if (!asset) throw Platform::InvalidOperationException("No trace template at " + path);
    co_return asset;
}

}  // namespace

// The local static is initialised once even when threads race for it, and the returned reference
// stays valid between calls.
const std::map<std::string, std::string>& SplineGroupTemplateUtils::TEMPLATE_FILE_NAMES() {
    static const std::map<std::string, std::string> names = MakeFileNames();
    return names;
}

// For "が" the result is "Templates/spline_group/Hiragana/hiragana_ga" followed by the template
// extension.
std::string SplineGroupTemplateUtils::GetTemplatePath(const std::string& character) {
    const auto& names = TEMPLATE_FILE_NAMES();
    const auto it = names.find(character);
    if (it == names.end()) throw Platform::KeyNotFoundException("No trace template for \"" + character + "\"");
    return std::string(TEMPLATES_FOLDER) + it->second + std::string(Platform::kTemplateExtension);
}

// Any key of the table works here, kanji and digits included. This is not a coroutine, so an
// unknown key throws from the call itself, before a task exists.
Platform::Task<std::shared_ptr<Platform::TemplateAsset>> SplineGroupTemplateUtils::LoadHiraganaOrKatakanaTemplateAsync(
    const Platform::Component* component, std::string character) {
    return Load(component, GetTemplatePath(character));
}

Platform::Task<std::vector<std::shared_ptr<Platform::TemplateAsset>>> SplineGroupTemplateUtils::LoadHiraganaOrKatakanaTemplatesAsync(
    const Platform::Component* component, std::vector<std::string> characters) {
    std::vector<Platform::Task<std::shared_ptr<Platform::TemplateAsset>>> loads;
    loads.reserve(characters.size());
    // An unknown character throws here, before anything is awaited, even when loads for earlier
    // characters have already been made.
    for (const std::string& character : characters) loads.push_back(Load(component, GetTemplatePath(character)));
    // An empty list is answered directly and never reaches WhenAll.
    if (loads.empty()) co_return std::vector<std::shared_ptr<Platform::TemplateAsset>>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}

// Only 0 to 10 have entries; 11 or -1 throws from the path lookup.
Platform::Task<std::shared_ptr<Platform::TemplateAsset>> SplineGroupTemplateUtils::LoadNumberTemplateAsync(const Platform::Component* component,
                                                                                                          int number) {
    return Load(component, GetTemplatePath(number));
}

}  // namespace MyProject
