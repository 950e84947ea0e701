/*
 * Asks which of two picture sentences belongs to the time word in the title. SetupAsync draws a
 * row, lets Draw add a partner, loads both sprites and gives the panels to the base class together
 * with the test for the right one.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceTime/Scripts/SentenceTime9/SentenceTime9Controller.h"

#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/DrawnPatternRow.h"

namespace MyProject::SentenceTime::SentenceTime9 {

PLATFORM_REGISTER_COMPONENT(SentenceTime9Controller, SentenceTime9Controller);

Platform::Task<> SentenceTime9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Begin(setupData);
    const auto drawn = SentenceChoice::DrawPatternRow<TimeRow>(setupData, &OptionsFault);
    // Kept in a member because the test passed to the panels reads it at a tap, after this
    // coroutine has ended.
    m_options = Draw(drawn.table, drawn.row);

    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_options.rows), this);
    if (!alive) co_return;
    // The right panel is found by row address, not by text: with rows shuffled to {partner,
    // drawn}, panel 1 is right.
    ShowPanelsWithoutReading(sprites, {m_options.sentences[0], m_options.sentences[1]},
                             [this](int i) { return m_options.rows.at(static_cast<size_t>(i)) == m_options.correct; });
    const TimeType time = m_options.correct->TimeType();
    setupData.SetRowTitle({{"time", TimeTypeExtensionMethods::GetText(time), TimeTypeExtensionMethods::GetVoiceFileName(time)}});
}

}  // namespace MyProject::SentenceTime::SentenceTime9
