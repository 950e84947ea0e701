/*
 * Holds the dealt board of a category work, handing the template's button source, grid and spacing
 * to the shared deal.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryButtonsBase.h"

#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

namespace MyProject::Kanji::KanjiCategory {

const std::vector<int>& KanjiCategoryButtonsBase::Remaining() const {
    // Before Deal has run there is no round to ask. The empty list is static so that the returned
    // reference stays valid after the call.
    static const std::vector<int> none;
    return m_dealt.round ? m_dealt.round->Remaining() : none;
}

void KanjiCategoryButtonsBase::Deal(const WorkMixPatternSetupData& setupData, const std::vector<std::string>& kanjis,
                                    const std::vector<std::string>& rightKanjis) {
    m_dealt = KanjiCategoryBoard::Deal(setupData, this, m_kanjiButtonSource.Get(), m_maxColumnRowData, m_layoutSpacing, kanjis, rightKanjis);
}

}  // namespace MyProject::Kanji::KanjiCategory
