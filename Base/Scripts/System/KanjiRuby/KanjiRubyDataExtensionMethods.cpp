/*
 * Collects the kanji texts of a word in order; the result can be shorter than the input, so its
 * indexes need not match.
 */
#include "Base/Scripts/System/KanjiRuby/KanjiRubyDataExtensionMethods.h"

namespace MyProject::KanjiRubyDataExtensionMethods {

std::vector<std::string> GetKanjis(std::span<const KanjiRubyData> datas) {
    std::vector<std::string> kanjis;
    kanjis.reserve(datas.size());
    for (const KanjiRubyData& d : datas) {
        if (d.Kanji() && !d.Kanji()->empty()) kanjis.push_back(*d.Kanji());
    }
    return kanjis;
}

}  // namespace MyProject::KanjiRubyDataExtensionMethods
