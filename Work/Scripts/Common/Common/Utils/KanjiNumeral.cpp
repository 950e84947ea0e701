/*
 * Returns the kanji text of the table row FindByNumber finds, adding no check or fallback of its
 * own.
 */
#include "Work/Scripts/Common/Common/Utils/KanjiNumeral.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"

namespace MyProject::KanjiNumeral {

std::string Of(int number) { return KanjiVoiceMasterExtensionMethods::FindByNumber(KanjiVoiceMasterTable::All(), number).Kanji(); }

}  // namespace MyProject::KanjiNumeral
