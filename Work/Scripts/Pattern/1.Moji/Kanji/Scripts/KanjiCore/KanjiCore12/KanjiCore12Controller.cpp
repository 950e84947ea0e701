/*
 * Fills five buttons with right and wrong kanji in random order, next to a sample. All refusals
 * come before the first button or round is made. The kanji are drawn and shuffled first, and their
 * right flags are worked out from the final order, so that a flag, a kanji and a button share one
 * index when Wire joins them.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore12/KanjiCore12Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore12 {

PLATFORM_REGISTER_COMPONENT(KanjiCore12Controller, KanjiCore12Controller);

Platform::Task<> KanjiCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string sampleKanji,
                                                   std::vector<std::string> correctKanjis, std::vector<std::string> incorrectKanjis) {
    const std::string where = "kanji core 12: sample " + sampleKanji + ": ";
    // Rightness is decided by text. It holds a reference to correctKanjis, which must therefore
    // stay unmoved until the flags are computed below.
    const auto isRight = [&correctKanjis](const std::string& kanji) {
        return std::find(correctKanjis.begin(), correctKanjis.end(), kanji) != correctKanjis.end();
    };
    const int rightCount = static_cast<int>(correctKanjis.size());
    // Entries are counted, not distinct kanji, since each entry takes a button of its own.
    if (rightCount < 1 || rightCount > kButtonCount)
        throw Platform::InvalidOperationException(where + std::to_string(rightCount) + " right kanji, not 1 to " + std::to_string(kButtonCount));
    // Anything that is also listed as right is dropped here; otherwise it would be drawn as a
    // wrong kanji and then flagged right by isRight.
    std::vector<std::string> pool;
    for (const std::string& kanji : incorrectKanjis)
        if (kanji != sampleKanji && !isRight(kanji)) pool.push_back(kanji);
    // Two right kanji leave three buttons, so the pool needs at least three entries. With five
    // right kanji an empty pool is enough.
    if (static_cast<int>(pool.size()) < kButtonCount - rightCount)
        throw Platform::InvalidOperationException(where + std::to_string(pool.size()) + " wrong kanji for " + std::to_string(kButtonCount - rightCount) +
                                                  " buttons");
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(kButtonCount, ColumnRowData(m_maxColumn, m_maxRow), MyProjectConst::ExcludeNames());
    if (!layout) throw Platform::InvalidOperationException(where + "no layout for five buttons");

    // Three drawn wrong kanji and two right ones, for example, make up the five entries that the
    // buttons need.
    std::vector<std::string> kanjis = Sorvel::EnumerableExtensionMethods::RandomElements(pool, kButtonCount - rightCount);
    kanjis.insert(kanjis.end(), correctKanjis.begin(), correctKanjis.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(kanjis);
    std::vector<bool> rights;
    // Must follow the shuffle: flags taken before it would belong to other buttons.
    for (const std::string& kanji : kanjis) rights.push_back(isRight(kanji));

    KanjiFindRound::Look look;
    look.stopsVoices = true;
    // The round is given the sample's button as well, since the sample takes part in the result.
    look.sample = m_sampleKanjiButton.Get();
    m_round = KanjiFindRound::Create(setupData, this, std::move(rights), look);
    // No tap handler is given: the sample is there to be compared with, not chosen.
    m_sampleKanjiButton->Setup(sampleKanji, nullptr);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_kanjiButtonSource.Get(), kButtonCount,
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    m_round->Wire(m_buttons, kanjis);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    co_return;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore12
