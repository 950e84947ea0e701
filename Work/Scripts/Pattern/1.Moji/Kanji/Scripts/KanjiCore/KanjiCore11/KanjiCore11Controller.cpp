/*
 * Builds a grid in which a few randomly drawn cells hold the kanji to find. The count is checked
 * against the grid and the counter table before anything is made; then each cell gets a right flag
 * and a kanji at the same index. The round takes the flags, the buttons take the kanji, and Wire
 * joins them, so flags, kanji and buttons must stay in one cell order.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore11/KanjiCore11Controller.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore11 {

PLATFORM_REGISTER_COMPONENT(KanjiCore11Controller, KanjiCore11Controller);

void KanjiCore11Controller::CheckCount(int count, int cellCount, const std::string& where) {
    // Both ends are allowed: a 4 by 3 grid accepts 1 to 12, and 13 throws with "count 13 is not 1
    // to 12 cells".
    if (count < 1 || count > cellCount)
        throw Platform::InvalidOperationException(where + "count " + std::to_string(count) + " is not 1 to " + std::to_string(cellCount) +
                                                  " cells");
}

Platform::Task<> KanjiCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string defaultKanji, std::string correctKanji,
                                                   int count) {
    const std::string where = "kanji core 11: ";
    CheckCount(count, CellCount(), where);
    // Looked up before the buttons are cloned, because the title at the end needs this row's text
    // and voice file for the count.
    const HowToCountTypeNumberMaster* counter =
        HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), HowToCountType::TU, count);
    if (!counter) throw Platform::InvalidOperationException(where + "the counter table cannot read count " + std::to_string(count));

    // CheckCount has passed, so the cell count is at least 1 here and the cast cannot wrap. A 4 by
    // 3 grid gives cells 0 to 11.
    std::vector<int> cells(static_cast<size_t>(CellCount()));
    std::iota(cells.begin(), cells.end(), 0);
    m_correctCells = Sorvel::EnumerableExtensionMethods::RandomElements(cells, count);
    std::vector<bool> rights;
    std::vector<std::string> kanjis;
    for (int cell : cells) {
        // With cells 3 and 7 drawn, only rights[3] and rights[7] are true, and the next line gives
        // correctKanji to those two indexes.
        rights.push_back(std::find(m_correctCells.begin(), m_correctCells.end(), cell) != m_correctCells.end());
        kanjis.push_back(rights.back() ? correctKanji : defaultKanji);
    }
    m_round = KanjiFindRound::Create(setupData, this, std::move(rights), {});
    m_buttons = CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), CellCount(), m_column, m_layoutSpacing);
    m_round->Wire(m_buttons, kanjis);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    WorkKindTitle::Set(setupData, "KanjiCore11", {{"count", counter->Text(), counter->VoiceFileName()}});
    // The body awaits nothing; this statement is what makes it a coroutine.
    co_return;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore11
