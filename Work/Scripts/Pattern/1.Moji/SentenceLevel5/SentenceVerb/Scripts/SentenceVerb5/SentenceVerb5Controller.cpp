/*
 * Shows two pictures with the same verb and asks which one it fits. SetupAsync draws a pair that
 * is new to the scene, loads both sprites and hands the panels to the base class with a test and a
 * voice for each.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Controller.h"

#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/DrawnPatternRow.h"

namespace MyProject::SentenceVerb::SentenceVerb4 {

PLATFORM_REGISTER_COMPONENT(SentenceVerb5Controller, SentenceVerb5Controller);

Platform::Task<> SentenceVerb5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Begin(setupData);
    // A later task's row may be this one's partner and draw this row beside it: the two pictures with
    // the shown verb are the question, in either order.
    m_pairs = AskedInScene::DrawNew(
        [&] {
            // Row, partner and shown verb are all drawn in here, so each call gives a completely
            // fresh question.
            const auto drawn = SentenceChoice::DrawPatternRow<VerbRow>(setupData, &PartnerFault);
            return Draw(drawn.table, drawn.row);
        },
        [](const VerbPairs& pairs) {
            // The key of a question: rows 7 and 12 with one verb match rows 12 and 7 with that
            // verb, but the same two rows with the other verb count as a different question.
            return "verb pairs:" + pairs.verb + "\n" +
                   AskedInScene::Unordered({std::to_string(pairs.rows[0]->PatternId()), std::to_string(pairs.rows[1]->PatternId())});
        });

    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_pairs.rows), this);
    if (!alive) co_return;
    // Exactly one panel passes the test, since a partner's verb differs from the drawn row's and
    // the shown verb is one of the two.
    ShowPanels(sprites, {m_pairs.sentences[0], m_pairs.sentences[1]},
               [this](int i) { return m_pairs.rows.at(static_cast<size_t>(i))->Verb() == m_pairs.verb; },
               [this](int i) { return m_pairs.rows.at(static_cast<size_t>(i))->VoiceFileName(); });
    setupData.SetRowTitle({});
}

}  // namespace MyProject::SentenceVerb::SentenceVerb4
