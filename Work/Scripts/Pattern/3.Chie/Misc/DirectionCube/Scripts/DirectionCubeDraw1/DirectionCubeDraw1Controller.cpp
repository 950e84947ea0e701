/*
 * Runs a painting task on the stack's true view. SetupAsync builds the stack, lays out one empty
 * square per cell of the view and hands the squares, the wanted pattern and the player's selection
 * to the shared square-painting code. That code calls back into AnswerAsync, which fades the
 * squares, plays the reveal and reports to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/DirectionCubeDraw1/DirectionCubeDraw1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::DirectionCube::DirectionCube1 {

PLATFORM_REGISTER_COMPONENT(DirectionCubeDraw1Controller, DirectionCubeDraw1Controller);

namespace {
// Half a square's pitch: the distance from a square's centre to the edge of its cell.
constexpr float kHalf = DirectionCubeDraw1Controller::SQUARE_SPACING / 2.0f;
constexpr float kFadeSeconds = 0.3f;
}  // namespace

// Works in whole rows and centres them on the origin. With 6 squares at width 3, the columns lie
// at -1.4375, 0 and 1.4375 and the rows at 0.71875 and -0.71875. When count is below width, only
// the columns in use are centred: 2 squares at width 3 lie at -0.71875 and 0.71875. The width must
// not be zero.
std::vector<glm::vec2> DirectionCubeDraw1Controller::SquarePositions(int count, int width) {
    std::vector<glm::vec2> positions;
    const float s = SQUARE_SPACING;
    for (int i = 0; i < count; ++i) {
        const int column = i % width, row = i / width;
        positions.push_back({static_cast<float>(column) * s - static_cast<float>(std::min(count, width) - 1) / 2.0f * s,
                             static_cast<float>((count - 1) / width) / 2.0f * s - static_cast<float>(row) * s});
    }
    return positions;
}

Platform::Task<> DirectionCubeDraw1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const CubeTask task = m_cubeStack->StartTask(setupData, Needs());
    m_cubeStack->Build(task);
    m_direction = task.direction;
    m_isAnswered = false;

    const int count = static_cast<int>(task.trueView.Cells.size());
    const std::vector<glm::vec2> positions = SquarePositions(count, task.trueView.Width);
    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), count, positions);
    // Only colour 1 is painted; cubes of the other colours stay empty squares.
    auto list = std::make_shared<std::vector<bool>>();
    for (const int v : task.trueView.Cells) list->push_back(v == 1);
    // The selection is reset in place and has one entry per square, in the same order as the
    // wanted pattern.
    m_selectedList->assign(static_cast<size_t>(count), false);

    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) {
        // Finds the bottom right square, then moves half a pitch outwards to the corner of the
        // grid: for 6 squares at width 3 that is (2.15625, -1.4375). The view needs at least one
        // cell for front() to be valid, and the checkmark keeps its own depth.
        float right = positions.front().x, bottom = positions.front().y;
        for (const glm::vec2& p : positions) right = std::max(right, p.x), bottom = std::min(bottom, p.y);
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({right + kHalf, bottom - kHalf, node->LocalPosition().z});
    }

    ColorSquareExtensionMethods::Grid wiring;
    wiring.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    wiring.hintSquare = m_hintSquare.Get();
    wiring.workMixScene = m_scene;
    wiring.list = list;
    wiring.selectedList = m_selectedList;
    // Cell value 1 takes the first colour, the same value - 1 rule the answer buttons use.
    wiring.color = task.colors.front();
    wiring.onAnswerAsync = [this] { return AnswerAsync(); };
    ColorSquareExtensionMethods::Setup(m_squares, std::move(wiring));
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> DirectionCubeDraw1Controller::AnswerAsync() {
    // Painting on after the answer matches the grid again: it answers once.
    if (m_isAnswered) co_return;
    // Set before the first wait, so a second match during the reveal does nothing.
    m_isAnswered = true;
    auto block = TapBlocker::Block("DirectionCubeDraw1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    if (auto* hint = m_hintSquare.Get()) hint->Stop();
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) checkmark->Play();
    // The painted squares fade while the first delay runs. Each fade is linked to its square's
    // node.
    for (WisdomDrawSquare1::ColorSquare* square : m_squares)
        for (Platform::SpriteRenderer* renderer : square->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(false))
            Platform::DOFade(renderer, 0.0f, kFadeSeconds).SetLink(square->GetNode());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Waits for the reveal to end before the second correct sound and the sprite tweens, so these
    // mark the finished view.
    co_await m_cubeStack->RevealAsync(m_direction);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (m_tweenSpriteCorrect) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_tweenSpriteCorrect.Get());
    if (m_tweenSpriteCorrect2) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_tweenSpriteCorrect2.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::DirectionCube::DirectionCube1
