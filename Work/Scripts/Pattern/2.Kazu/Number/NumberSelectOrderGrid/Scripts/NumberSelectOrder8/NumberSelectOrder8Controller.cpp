/*
 * Runs the grid screen from setup to answer. SetupAsync reads the task row, draws a column and a
 * row, and stores them with their spoken places in one cell. After the sprite has loaded it places
 * the direction words round the grid, clones the panels, arms the card and sets the title. A right
 * drop starts AnswerAsync, which counts along the target's row, then along its column, and reports
 * to the scene. Target test, title and both counts read the same cell, so they agree on one panel.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder8/NumberSelectOrder8Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Master/Generated/WorkNumberSelectOrderGridTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/Common/NumberSelectOrderGridCard.h"

namespace MyProject::NumberSelectOrder7 {

PLATFORM_REGISTER_COMPONENT(NumberSelectOrder8Controller, NumberSelectOrder8Controller);

namespace {

// A 5 x 5 grid fills the work area's height.
constexpr int kMaxCount = 5;
// The upper and lower words would crowd a grid of four rows and more.
constexpr int kMaxCountWithUpDownWords = 3;

// Keeps the order of the indices, which is the counting order. An index outside the grid throws
// through at() instead of reading past the panels.
CorrectNumberEffectExtensionMethods::Effects EffectsOf(const std::vector<IconPanel*>& panels, const std::vector<int>& indices) {
    CorrectNumberEffectExtensionMethods::Effects out;
    for (int i : indices) out.push_back(panels.at(static_cast<size_t>(i))->GetCorrectNumberEffect());
    return out;
}

}  // namespace

Platform::Task<> NumberSelectOrder8Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the title is set after the load, when the caller's reference may no longer be
    // valid.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const WorkNumberSelectOrder3Master& row = NumberSelectOrderGridRows::TaskRow(setup, kMaxCount);
    m_count = row.Count();
    m_isRight = row.IsRight();
    m_isUp = row.IsUp();
    const std::vector<int> values = NumberSelectOrderGridRows::Indices(m_count);
    // Grids below 3 x 3 draw plainly: the no-repeat pickers would only alternate there.
    const bool isNoRepeat = m_count >= 3;
    // At count 3 the picker is used; at 1 or 2 the column is a plain random value below count.
    const int column = isNoRepeat ? UsedValuesStatic::Get(values) : Sorvel::RandomUtils::Range(m_count);
    // This value counts rows from the bottom and Cell turns it round: with count 3, a draw of 0 is
    // row 2, the lowest.
    const int d = isNoRepeat ? UsedValuesStatic2::Get(values) : Sorvel::RandomUtils::Range(m_count);
    m_cell = NumberSelectOrderGridRows::Cell(m_count, m_isRight, m_isUp, column, d);

    const CommonSpriteMaster* picture = &NumberSelectOrderGridCard::DrawPicture(setup.Row().Id());
    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, picture);
    // The component may have been destroyed during the load; nothing below may touch its members
    // in that case.
    if (!alive) co_return;

    // Count, columns and spacing must match the Clone call below, or the words would be placed
    // round a different grid than the one shown.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(m_count * m_count, m_count, m_layoutSpacing);
    // Reading the first position needs a grid of at least one cell, which holds because the row
    // check rejects counts below 1.
    float minX = positions.front().x, maxX = minX, minY = positions.front().y, maxY = minY;
    for (const glm::vec2& p : positions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Each word moves only along its own direction and keeps its other coordinate. With an
    // outermost x of -2 and the default offset 1.6, the left word lands at -3.6.
    m_leftTextBase->SetLocalPosition({minX - m_offsetText.x, m_leftTextBase->LocalPosition().y, 0});
    m_rightTextBase->SetLocalPosition({maxX + m_offsetText.x, m_rightTextBase->LocalPosition().y, 0});
    m_upTextBase->SetLocalPosition({m_upTextBase->LocalPosition().x, maxY + m_offsetText.y, 0});
    m_downTextBase->SetLocalPosition({m_downTextBase->LocalPosition().x, minY - m_offsetText.y, 0});
    // Set in both directions, so the words show at 3 rows and are hidden at 4.
    m_upTextBase->SetActive(m_count <= kMaxCountWithUpDownWords);
    m_downTextBase->SetActive(m_count <= kMaxCountWithUpDownWords);

    m_panels = CloneExtensionMethods::Clone(m_iconPanelSource.Get(), m_count * m_count, m_count, m_layoutSpacing);
    // The drop test gets its own copies of the panels, count and cell, so it does not depend on
    // the members.
    const std::vector<IconPanel*> panels = m_panels;
    const int count = m_count;
    const NumberSelectOrderGridRows::GridCell cell = m_cell;
    NumberSelectOrderGridCard::Setup(
        *m_iconCard, sprite,
        [panels, count, cell](IconPanel* panel) {
            // A panel that is not in this grid, or a null one, is refused before an index is
            // worked out.
            const auto it = std::find(panels.begin(), panels.end(), panel);
            if (it == panels.end()) return false;
            const int i = static_cast<int>(it - panels.begin());
            // Panels lie row by row: with count 3, index 5 is column 2, row 1.
            return i % count == cell.column && i / count == cell.row;
        },
        [this] { AnswerAsync().Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_panels);

    // The title key joins both directions, giving one of four forms such as "right_top".
    const std::string side = std::string(m_isRight ? "right" : "left") + (m_isUp ? "_top" : "_bottom");
    setup.SetRowTitle(side, {{"across", std::to_string(m_cell.across), VoiceUtils::GetVoiceFileName(m_cell.across)},
                             {"down", std::to_string(m_cell.down), VoiceUtils::GetVoiceFileName(m_cell.down)},
                             {"picture", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> NumberSelectOrder8Controller::AnswerAsync() {
    // Held until the coroutine ends, so the block spans both counts and the pauses between them.
    auto block = TapBlocker::Block("NumberSelectOrder8.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    NumberSelectOrderGridCard::PlayCorrect(*m_scene, *m_iconCard, m_correctPlayers);
    // Both lists end on the target panel. With count 3 and the lower left cell counted from the
    // right and the top, the row is 8, 7, 6 and the column 0, 3, 6.
    const CorrectNumberEffectExtensionMethods::Effects across = EffectsOf(m_panels, NumberSelectOrderGridRows::AcrossCells(m_count, m_isRight, m_cell));
    const CorrectNumberEffectExtensionMethods::Effects down = EffectsOf(m_panels, NumberSelectOrderGridRows::DownCells(m_count, m_isUp, m_cell));
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0f);
    if (!alive) co_return;
    co_await CorrectNumberEffectExtensionMethods::PlayAllAsync(across, this);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0f);
    if (!alive) co_return;
    // The target's effect is in both lists, so the row's effects are readied again before the
    // column count plays it a second time.
    CorrectNumberEffectExtensionMethods::Ready(across);
    co_await CorrectNumberEffectExtensionMethods::PlayAllAsync(down, this);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0f);
    if (!alive) co_return;
    // Reached only if the component outlived every wait; an early return leaves the scene without
    // an answer from here.
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectOrder7
