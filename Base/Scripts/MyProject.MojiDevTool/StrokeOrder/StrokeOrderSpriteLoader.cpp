/*
 * Turns a character into the name, path and finally the loaded sprite of its stroke-order picture.
 * Two fixed lists are expanded once into a table of character and name, and a hash map built from
 * that table answers the lookups. Each step builds on the one before: the load asks for the path,
 * the path asks for the name, and a character outside the table ends the chain early with an empty
 * result.
 */
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteLoader.h"

#include <unordered_map>

#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

namespace {

// The kana of the table in its order, with their romanisation.
constexpr std::pair<const char*, const char*> kKana[] = {
    {"あ", "a"},  {"い", "i"},  {"う", "u"},  {"え", "e"},  {"お", "o"},  {"か", "ka"}, {"き", "ki"}, {"く", "ku"}, {"け", "ke"}, {"こ", "ko"},
    {"さ", "sa"}, {"し", "si"}, {"す", "su"}, {"せ", "se"}, {"そ", "so"}, {"た", "ta"}, {"ち", "ti"}, {"つ", "tu"}, {"て", "te"}, {"と", "to"},
    {"な", "na"}, {"に", "ni"}, {"ぬ", "nu"}, {"ね", "ne"}, {"の", "no"}, {"は", "ha"}, {"ひ", "hi"}, {"ふ", "hu"}, {"へ", "he"}, {"ほ", "ho"},
    {"ま", "ma"}, {"み", "mi"}, {"む", "mu"}, {"め", "me"}, {"も", "mo"}, {"や", "ya"}, {"ゆ", "yu"}, {"よ", "yo"}, {"ら", "ra"}, {"り", "ri"},
    {"る", "ru"}, {"れ", "re"}, {"ろ", "ro"}, {"わ", "wa"}, {"を", "wo"}, {"ん", "n"},  {"が", "ga"}, {"ぎ", "gi"}, {"ぐ", "gu"}, {"げ", "ge"},
    {"ご", "go"}, {"ざ", "za"}, {"じ", "zi"}, {"ず", "zu"}, {"ぜ", "ze"}, {"ぞ", "zo"}, {"だ", "da"}, {"ぢ", "di"}, {"づ", "du"}, {"で", "de"},
    {"ど", "do"}, {"ば", "ba"}, {"び", "bi"}, {"ぶ", "bu"}, {"べ", "be"}, {"ぼ", "bo"}, {"ぱ", "pa"}, {"ぴ", "pi"}, {"ぷ", "pu"}, {"ぺ", "pe"},
    {"ぽ", "po"},
};

// The position in this list is the picture's number, counted from 1: 一 is "kanji/1" and 村, the
// 80th, is "kanji/80". Inserting or moving an entry shifts the names of those after it, so they
// would point at other pictures.
constexpr const char* kKanji[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千", "円", "玉", "日", "月",
                                  "火", "水", "木", "金", "土", "山", "川", "石", "田", "天", "気", "空", "雨", "夕", "花", "草",
                                  "林", "森", "竹", "虫", "貝", "犬", "大", "中", "小", "上", "下", "左", "右", "男", "女", "子",
                                  "人", "目", "耳", "口", "手", "足", "力", "学", "校", "年", "生", "先", "文", "字", "本", "名",
                                  "正", "赤", "白", "青", "入", "出", "立", "休", "見", "早", "王", "糸", "車", "音", "町", "村"};

// Walks the kana list twice, so a katakana shares its romanisation with the hiragana it is
// converted from and differs only in the folder: か gives "hiragana/ka" and カ gives "katakana/ka".
std::vector<std::pair<std::string, std::string>> BuildTable() {
    std::vector<std::pair<std::string, std::string>> table;
    for (const auto& [kana, name] : kKana) table.emplace_back(kana, std::string("hiragana/") + name);
    for (const auto& [kana, name] : kKana) table.emplace_back(Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(kana), std::string("katakana/") + name);
    // Adding the char d appends the digit itself, so '7' gives "number/7".
    for (char d = '0'; d <= '9'; ++d) table.emplace_back(std::string(1, d), std::string("number/") + d);
    int number = 0;
    for (const char* kanji : kKanji) table.emplace_back(kanji, "kanji/" + std::to_string(++number));
    return table;
}

// Wraps a plain path in the interface that the sprite loading call takes. It owns its string
// because SpritePath hands out a reference to it.
struct LoadablePath final : ILoadableSprite {
    explicit LoadablePath(std::string p) : path(std::move(p)) {}
    const std::string& SpritePath() const override { return path; }
    std::string path;
};

}  // namespace

const std::vector<std::pair<std::string, std::string>>& StrokeOrderSpriteLoader::Table() {
    static const std::vector<std::pair<std::string, std::string>> table = BuildTable();
    return table;
}

// The map copies the table on the first call. Keys match byte for byte, so a small kana or a
// full-width digit finds nothing.
std::optional<std::string> StrokeOrderSpriteLoader::FindName(const std::string& character) {
    static const std::unordered_map<std::string, std::string> byCharacter(Table().begin(), Table().end());
    const auto it = byCharacter.find(character);
    if (it == byCharacter.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> StrokeOrderSpriteLoader::FindSpritePath(const std::string& character) {
    std::optional<std::string> name = FindName(character);
    if (!name) return std::nullopt;
    return kDirectory + *name + ".png";
}

// The character is taken by value, so the coroutine keeps its own copy.
Platform::Task<std::shared_ptr<Platform::Sprite>> StrokeOrderSpriteLoader::LoadAsync(const Platform::Component* component, std::string character) {
    const std::optional<std::string> path = FindSpritePath(character);
    if (!path) co_return nullptr;
    // Lives in the coroutine's frame, so the path stays valid until the awaited load has finished.
    const LoadablePath loadable(*path);
    co_return co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(loadable, component);
}

}  // namespace MyProject
