/*
 * Lays out a grid of character squares, connects them to the shared draw-square logic and runs the
 * closing sequence once the answer is reached. SetupAsync checks its input, places and fills the
 * squares, then passes the grid a description holding the answer, the live selection and the
 * callbacks. The grid reports back through AnswerAsync, which plays the feedback and then tells
 * the scene. Selection state sits in one shared vector, so the grid logic and SelectedList see the
 * same values.
 */
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/CharacterDrawSquareCore1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::CharacterDrawSquareCore::CharacterDrawSquareCore1 {

PLATFORM_REGISTER_COMPONENT(CharacterDrawSquareCore1Controller, CharacterDrawSquareCore1Controller);

Platform::Task<> CharacterDrawSquareCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int column, int row,
                                                                const std::vector<std::string>& texts, const std::vector<bool>& list,
                                                                const Platform::Color& frameColor, const Platform::Color& squareColor, float fontSize,
                                                                std::function<void(int)> onEnter, OnSetupDragTutorial onSetupDragTutorial) {
    const size_t count = static_cast<size_t>(column * row);
    // Checked before anything is created, because the loops below index texts and the positions by
    // the same count. A 3 x 4 grid needs exactly 12 texts and 12 answers.
    if (column < 1 || row < 1 || texts.size() != count || list.size() != count)
        throw Platform::ArgumentException("one text and one answer per square of " + std::to_string(column) + " x " + std::to_string(row));
    // The scale table starts at two rows: 2 rows read entry 0 and 4 rows read entry 2, so 4 rows
    // need at least three entries. A single row is refused.
    if (row < 2 || static_cast<size_t>(row - 2) >= m_scales.size())
        throw Platform::InvalidOperationException("draw-square grid: no scale for " + std::to_string(row) + " rows");
    m_scene = setupData.WorkMixScene();

    // Positions are kept unscaled; the scale is applied to the base nodes here and by hand to the
    // checkmark in AnswerAsync.
    m_positions = LayoutPositionCalculator::GetPositions(static_cast<int>(count), column, glm::vec2(m_layoutSpacing));
    m_scale = m_scales[static_cast<size_t>(row - 2)];
    // Unset bases are skipped, and z keeps its own scale.
    for (const auto& base : m_scaleBases)
        if (Platform::Node* node = base.Get()) node->SetLocalScale({m_scale, m_scale, node->LocalScale().z});

    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberColorSquareSource.Get(), m_positions);
    // The squares start switched off and with an empty enter handler; the touch callbacks go in
    // with the grid description below.
    for (size_t i = 0; i < count; ++i) m_squares[i]->Setup(texts[i], frameColor, squareColor, fontSize, false, {});

    // The answer is copied into shared storage because list is only a reference, while the grid
    // description keeps its pointer beyond this call.
    auto answer = std::make_shared<const std::vector<bool>>(list);
    *m_selectedList = std::vector<bool>(count, false);
    ColorSquareExtensionMethods::Grid grid;
    grid.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    grid.hintSquare = m_hintSquare.Get();
    grid.workMixScene = m_scene;
    grid.list = answer;
    // The same vector that SelectedList returns. The line that resets it assigns into the existing
    // vector and leaves the pointer alone, so both sides stay joined.
    grid.selectedList = m_selectedList;
    grid.color = squareColor;
    // Held as a Ref and looked up at each call, so the handler does nothing when there is no
    // tutorial to stop.
    Platform::Ref<DragTutorial> tutorial = m_dragTutorial.Get();
    grid.onEnter = [tutorial] {
        if (DragTutorial* t = tutorial.Get()) t->Stop();
    };
    grid.onEnterIndex = std::move(onEnter);
    grid.onAnswerAsync = [this] { return AnswerAsync(); };
    ColorSquareExtensionMethods::Setup(m_squares, std::move(grid));

    DrawSquareUtils::SetupAgingTest(this, *answer, *m_selectedList, m_squares);
    // Comes last because the callback picks its squares from the finished list.
    if (onSetupDragTutorial) onSetupDragTutorial(m_dragTutorial.Get(), m_squares);
    co_return;
}

// Closing sequence: the hint and the spoken title stop, the feedback plays, and the scene gets the
// answer only after the delay. The tap block is a local of the coroutine, so it lasts through both
// awaits.
Platform::Task<> CharacterDrawSquareCore1Controller::AnswerAsync() {
    auto block = TapBlocker::Block("CharacterDrawSquareCore1.Answer");
    if (auto* hint = m_hintSquare.Get()) hint->Stop();
    SeTypeExtensionMethods::Play(true);
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (auto* correct = m_tweenSpriteCorrect.Get()) correct->Play();
    if (auto* checkmark = m_tweenCheckmark.Get()) {
        // Finds the right edge and the bottom edge of the grid. Starting from the first position
        // is valid because SetupAsync refuses a grid without squares.
        float maxX = m_positions.front().x, minY = m_positions.front().y;
        for (glm::vec2 p : m_positions) {
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
        }
        Platform::Node* node = checkmark->GetNode();
        // Places the checkmark beyond the lower right corner, scaled like the grid. With a largest
        // x of 3, a smallest y of -3, an offset of 0.5 and a scale of 0.8 it lands at (2.8, -2.8).
        node->SetLocalPosition({m_scale * (maxX + m_checkmarkOffset), m_scale * (minY - m_checkmarkOffset), node->LocalPosition().z});
        checkmark->Play();
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (m_scene) co_await m_scene->Answer();
}

}  // namespace MyProject::CharacterDrawSquareCore::CharacterDrawSquareCore1
