/*
 * Runs the line screen from setup to answer. SetupAsync reads the task row, draws a place and a
 * picture, waits for the sprite, then builds the panels, arms the card and sets the title. A right
 * drop calls AnswerAsync, which plays the feedback, counts the panels up to the target and reports
 * to the scene. The members filled during setup are what the answer step reads, so the card is
 * armed only after the panels exist.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/NumberSelectOrder7Controller.h"

#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Master/Generated/WorkNumberSelectOrderGridTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/Common/NumberSelectOrderGridCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/Common/NumberSelectOrderGridRows.h"

namespace MyProject::NumberSelectOrder7 {

PLATFORM_REGISTER_COMPONENT(NumberSelectOrder7Controller, NumberSelectOrder7Controller);

namespace {
// Long lines would run past the work area.
constexpr int kMaxCount = 10;
}  // namespace

Platform::Task<> NumberSelectOrder7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The coroutine keeps its own copy because the setup data is used again after the load, when
    // the caller's reference may no longer be valid.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const WorkNumberSelectOrder3Master& row = NumberSelectOrderGridRows::TaskRow(setup, kMaxCount);
    m_count = row.Count();
    m_isRight = row.IsRight();
    // The picker returns a value from 0 to count - 1; adding 1 makes it a place that can be spoken
    // and counted.
    m_place = UsedValuesStatic::Get(NumberSelectOrderGridRows::Indices(m_count)) + 1;
    m_targetIndex = NumberSelectOrderGridRows::TargetIndex(m_count, m_isRight, m_place);

    const CommonSpriteMaster* picture = &NumberSelectOrderGridCard::DrawPicture(setup.Row().Id());
    // The component may be destroyed during the wait, so this reference is tested before any
    // member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, picture);
    if (!alive) co_return;

    m_panels = CloneExtensionMethods::Clone(m_iconPanelSource.Get(), m_count, m_maxColumn, m_layoutSpacing);
    if (Platform::SpriteRenderer* frame = m_frame.Get()) {
        // Only the size along the line changes. With 5 panels, spacing 2.0 and padding 0.3 the
        // length is 10.3.
        glm::vec2 size = frame->size();
        (m_isVertical ? size.y : size.x) = static_cast<float>(m_count) * (m_isVertical ? m_layoutSpacing.y : m_layoutSpacing.x) + m_framePadding;
        frame->SetSize(size);
    }
    IconPanel* target = m_panels.at(static_cast<size_t>(m_targetIndex));
    // The test compares panel pointers, so only the one clone at the target index accepts the
    // card. Forget lets the plain callback start the coroutine without awaiting it.
    NumberSelectOrderGridCard::Setup(*m_iconCard, sprite, [target](IconPanel* panel) { return panel == target; }, [this] { AnswerAsync().Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_panels);

    // In the vertical form isRight means counting from the bottom, matching TargetIndex, which
    // then counts back from the last panel.
    const char* side = m_isVertical ? (m_isRight ? "bottom" : "top") : (m_isRight ? "right" : "left");
    setup.SetRowTitle(side, {{"place", std::to_string(m_place), VoiceUtils::GetVoiceFileName(m_place)},
                             {"picture", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> NumberSelectOrder7Controller::AnswerAsync() {
    // The block is a local of the coroutine, so it is held across the waits and released on every
    // exit, early returns included.
    auto block = TapBlocker::Block("NumberSelectOrder7.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    NumberSelectOrderGridCard::PlayCorrect(*m_scene, *m_iconCard, m_correctPlayers);
    CorrectNumberEffectExtensionMethods::Effects counted;
    // The order of this list is the counting order; for 5 panels and place 2 from the right it
    // holds panels 4 and 3.
    for (int index : NumberSelectOrderGridRows::CountedPanels(m_count, m_isRight, m_place))
        counted.push_back(m_panels.at(static_cast<size_t>(index))->GetCorrectNumberEffect());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await CorrectNumberEffectExtensionMethods::PlayAllAsync(counted, this);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0f);
    if (!alive) co_return;
    // The scene is told last, once the count and a one-second pause have finished.
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectOrder7
