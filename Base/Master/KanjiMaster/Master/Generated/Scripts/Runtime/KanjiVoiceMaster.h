/*
 * Holds one voice row per kanji and reading, the lookups over the loaded table, and template
 * searches over a sequence the caller supplies. Table lookups go through the static class, while
 * the templates walk the caller's rows from the front and hand back an address. The number search
 * turns the number into its numeral, reuses the kanji search, and throws instead of returning
 * null.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasKanjiRuby.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// The voice of one kanji read one way.
class KanjiVoiceMaster final : public IHasVoiceFileName, public IHasKanjiRuby {
public:
    KanjiVoiceMaster(std::string kanji, std::string ruby, std::string voiceFileName) : a(std::move(kanji)), b(std::move(ruby)), c(std::move(voiceFileName)) {}

    const std::string& Kanji() const override { return a; }
    const std::string& Ruby() const override { return b; }
    const std::string& VoiceFileName() const override { return c; }

    std::string ToString() const;
    static std::vector<KanjiVoiceMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    KanjiVoiceMaster() = default;
    void Import() {}
    // Self is deduced as const or non-const, so one list of fields can serve both reading and
    // filling a row.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    std::string a, b, c;
};

// "Master/kanji_voice", keyed by the kanji.
class KanjiVoiceMasterTable final {
public:
    KanjiVoiceMasterTable() = delete;
    static const std::vector<KanjiVoiceMaster>& All();
    static const std::vector<std::string>& Kanjis();
    static const KanjiVoiceMaster* FindByKanji(const std::string& kanji);
    static const KanjiVoiceMaster* FindByKanjiCanBeNull(const std::string& kanji) { return FindByKanji(kanji); }
    static std::vector<const KanjiVoiceMaster*> FindAllByKanji(std::span<const std::string> kanjis);
};

// First-match searches over any sequence of rows.
namespace KanjiVoiceMasterExtensionMethods {

namespace Detail {
std::string Numeral(int number);
[[noreturn]] void NoRowForNumeral(int number);
}  // namespace Detail

// The loop binds by reference, so for rows held by value the result points into the caller's
// sequence and lasts only as long as it. With rows 一/いち and 一/ひと, the search for 一 stops at the
// first.
template <class R>
const KanjiVoiceMaster* FindByKanji(const R& rows, const std::string& kanji) {
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).Kanji() == kanji) return MasterDetail::AddressOf(row);
    return nullptr;
}
// Both texts must match exactly: 一 with ひと passes over a row 一/いち that the kanji search would
// return.
template <class R>
const KanjiVoiceMaster* FindByKanjiAndRuby(const R& rows, const std::string& kanji, const std::string& ruby) {
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).Kanji() == kanji && MasterDetail::Deref(row).Ruby() == ruby) return MasterDetail::AddressOf(row);
    return nullptr;
}
template <class R>
const KanjiVoiceMaster* FindByKanjiAndRuby(const R& rows, const IHasKanjiRuby& kanjiRuby) {
    return FindByKanjiAndRuby(rows, kanjiRuby.Kanji(), kanjiRuby.Ruby());
}
// ArgumentOutOfRangeException outside 1..10; InvalidOperationException when no row has the numeral.
template <class R>
const KanjiVoiceMaster& FindByNumber(const R& rows, int number) {
    const KanjiVoiceMaster* row = FindByKanji(rows, Detail::Numeral(number));
    // The helper never returns, so the dereference below is reached only with a row.
    if (!row) Detail::NoRowForNumeral(number);
    return *row;
}

}  // namespace KanjiVoiceMasterExtensionMethods

}  // namespace MyProject
