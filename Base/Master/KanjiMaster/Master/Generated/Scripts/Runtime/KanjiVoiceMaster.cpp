/*
 * Supplies the two helpers behind the numeral search: one turns a number into its kanji through
 * MyProjectConst, the other throws for a numeral that has no row.
 */
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

std::string KanjiVoiceMasterExtensionMethods::Detail::Numeral(int number) { return MyProjectConst::GetKanji(number); }

void KanjiVoiceMasterExtensionMethods::Detail::NoRowForNumeral(int number) {
    throw Platform::InvalidOperationException("Sequence contains no matching element (" + MyProjectConst::GetKanji(number) + ")");
}

}  // namespace MyProject
