/*
 * Supplies fixed tables and small helpers for paths, numerals and work levels. The tables are
 * function-local statics, filled at the first call and then shared by reference, so their order of
 * use across the program does not matter. The helpers keep no state, and those that take a number
 * reject one out of range by throwing.
 */
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

namespace {
constexpr const char* kFirstGradeKanji =
    "一二三四五六七八九十百千円玉日月火水木金土山川石田天気空雨夕花草林森竹虫貝犬大中小上下左右男女子人目耳口手足力学校年生先文字本名正赤白青入出立休見早王糸車音町村";
constexpr bool kIsIPhone = false;  // no iPhone build of this program
}  // namespace

const std::unordered_set<std::string>& MyProjectConst::KANJIS() {
    // The literal has no separators; it is split into one string per character, because a kanji
    // takes several bytes in UTF-8.
    static const std::unordered_set<std::string> set = [] {
        auto chars = Sorvel::StringExtensionMethods::SplitByOneCharacter(kFirstGradeKanji);
        return std::unordered_set<std::string>(chars.begin(), chars.end());
    }();
    return set;
}

const std::vector<int>& MyProjectConst::DefaultSealIds() {
    // Holds 1 to 22, each exactly once, in a deliberate non-numeric order, so it must not be
    // sorted.
    static const std::vector<int> ids{2, 12, 20, 9, 17, 5, 13, 6, 14, 3, 10, 19, 8, 16, 22, 7, 18, 4, 15, 1, 11, 21};
    return ids;
}

const std::vector<std::string>& MyProjectConst::ExcludeNames() {
    static const std::vector<std::string> names{"6_3_3_a1",   "6_3_3_a2",   "8_2_3_3_a2", "8_2_3_3_a1", "8_3_3_2_a1",
                                                "8_3_3_2_a2", "9_3_3_3_a1", "9_3_3_3_a2", "10_5_5_a1",  "10_5_5_a2"};
    return names;
}

const std::vector<std::string>& MyProjectConst::ExcludeNames2() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"4_2_2_a1", "4_2_2_a2"};
        // Builds on ExcludeNames, so a name added there appears here too: 2 own names plus 10 make
        // 12.
        n.insert(n.end(), ExcludeNames().begin(), ExcludeNames().end());
        return n;
    }();
    return names;
}

const std::vector<int>& MyProjectConst::WorkLevels() {
    // Must stay in step with MAX_WORK_LEVEL, which bounds the icon paths.
    static const std::vector<int> levels{1, 2, 3, 4, 5};
    return levels;
}

Platform::Color MyProjectConst::ProgressTextDefaultColor() {
    constexpr float v = 214.0f / 255.0f;
    return {v, v, v, 1.0f};
}

float MyProjectConst::CorrectionVoiceVolume() { return kIsIPhone ? 1.0f : 0.6f; }

std::string MyProjectConst::GetPathFromAssetBundleDirectory(std::string_view path) {
    // The slash belongs to the search text, so the bare directory name without one stays in the
    // path. "Assets/@Project/Base/AssetInAssetBundle/a/b" becomes "a/b".
    const std::string root = std::string(ASSET_IN_ASSET_BUNDLE_DIRECTORY_NAME) + "/";
    std::string out;
    out.reserve(path.size());
    size_t pos = 0;
    while (true) {
        const size_t hit = path.find(root, pos);
        if (hit == std::string_view::npos) break;
        out.append(path.substr(pos, hit - pos));
        // Continues behind the hit in the source path, so text that only joins up through a
        // removal is not searched again.
        pos = hit + root.size();
    }
    out.append(path.substr(pos));
    return out;
}

std::string MyProjectConst::GetLevelIconResourcesPath(int workLevel) {
    if (workLevel < 1 || workLevel > MAX_WORK_LEVEL) throw ArgumentOutOfRange("workLevel", workLevel);
    return "level/" + std::to_string(workLevel);
}

std::string MyProjectConst::GetKanji(int number) {
    static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    if (number < 1 || number > 10) throw ArgumentOutOfRange("number", number);
    return kNumerals[number - 1];
}

std::vector<int> MyProjectConst::CreateWorkLevelsFromMaxWorkLevel(int maxWorkLevel) {
    // Must come before the cast to size_t, which would turn -1 into a huge length. 0 passes and
    // gives an empty list.
    if (maxWorkLevel < 0) throw ArgumentOutOfRange("count", maxWorkLevel);
    std::vector<int> levels(static_cast<size_t>(maxWorkLevel));
    for (int i = 0; i < maxWorkLevel; ++i) levels[static_cast<size_t>(i)] = i + 1;
    return levels;
}

bool MyProjectConst::IsKanji(Sorvel::NullableText text) {
    // The null test comes first so that View is read only for a present text. The whole text is
    // looked up, so two kanji in a row give false.
    return !text.IsNull() && KANJIS().contains(std::string(text.View()));
}

}  // namespace MyProject
