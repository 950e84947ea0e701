/*
 * Searches a caller's sequence of voice rows by kanji, by kanji and reading, or by number. The
 * first match wins and is returned as an address or reference, so the rows must outlive the
 * result. The pointer-returning searches give null when nothing matches; the number search throws.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasKanjiRuby.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// First-match searches over any sequence of rows.
namespace KanjiVoiceMasterExtensionMethods {

namespace Detail {
std::string Numeral(int number);
[[noreturn]] void NoRowForNumeral(int number);
}  // namespace Detail

template <class R>
const KanjiVoiceMaster* FindByKanji(const R& rows, const std::string& kanji) {
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).Kanji() == kanji) return MasterDetail::AddressOf(row);
    return nullptr;
}
template <class R>
const KanjiVoiceMaster* FindByKanjiAndRuby(const R& rows, const std::string& kanji, const std::string& ruby) {
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).Kanji() == kanji && MasterDetail::Deref(row).Ruby() == ruby) return MasterDetail::AddressOf(row);
    return nullptr;
}
// Takes the kanji and the reading from one object, so a KanjiVoiceMaster can itself serve as the
// search key.
template <class R>
const KanjiVoiceMaster* FindByKanjiAndRuby(const R& rows, const IHasKanjiRuby& kanjiRuby) {
    return FindByKanjiAndRuby(rows, kanjiRuby.Kanji(), kanjiRuby.Ruby());
}
// ArgumentOutOfRangeException outside 1..10; InvalidOperationException when no row has the numeral.
template <class R>
const KanjiVoiceMaster& FindByNumber(const R& rows, int number) {
    const KanjiVoiceMaster* row = FindByKanji(rows, Detail::Numeral(number));
    // A missing row ends here with an exception, as the function returns a reference and has no
    // null to give.
    if (!row) Detail::NoRowForNumeral(number);
    return *row;
}

}  // namespace KanjiVoiceMasterExtensionMethods

}  // namespace MyProject
