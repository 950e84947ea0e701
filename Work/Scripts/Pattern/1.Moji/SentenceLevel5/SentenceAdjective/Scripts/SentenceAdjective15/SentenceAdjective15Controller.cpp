/*
 * Sets up the two-picture adjective question: it draws a row, arranges its pairs, loads the
 * pictures and hands them to the base's panels with a test for the right answer and a voice for
 * each.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective15/SentenceAdjective15Controller.h"

#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/DrawnPatternRow.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"

namespace MyProject::SentenceAdjective::SentenceAdjective15 {

PLATFORM_REGISTER_COMPONENT(SentenceAdjective15Controller, SentenceAdjective15Controller);

Platform::Task<> SentenceAdjective15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Begin(setupData);
    const auto drawn = SentenceChoice::DrawPatternRow<AdjectiveRow>(setupData, &PairFault);
    // Kept in a member because the panel callbacks and Pairs() read it after this call.
    m_pairs = Draw(drawn.table, drawn.row);

    // Taken before the wait, since the component may be destroyed while the pictures load.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(*m_pairs.row, this);
    // Nothing below may touch members once the component is gone.
    if (!alive) co_return;
    // The row's pictures come in pair order; each goes to the place its pair was given.
    ShowPanels({sprites.at(m_pairs.PairAt(0)), sprites.at(m_pairs.PairAt(1))}, {m_pairs.sentences[0], m_pairs.sentences[1]},
               [this](int i) { return m_pairs.adjectives.at(static_cast<size_t>(i)) == m_pairs.adjective; },
               [this](int i) { return m_pairs.voiceFileNames.at(static_cast<size_t>(i)); });
    setupData.SetRowTitle({});
}

}  // namespace MyProject::SentenceAdjective::SentenceAdjective15
