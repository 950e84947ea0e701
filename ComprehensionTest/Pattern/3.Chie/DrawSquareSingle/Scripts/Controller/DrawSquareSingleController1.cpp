/*
 * Runs a painting question with a single colour: SetupAsync lays out the model and the paintable
 * grid, and AnswerAsync compares the two. The painting lives in one shared list of flags, which
 * the squares are set up with, the answer check reads and the forced-incorrect result holds.
 * Layout, scaling, square type and answer animation are chosen by fields, so one controller serves
 * several arrangements. SetupAsync has to run first, as AnswerAsync does nothing without a scene
 * and a question.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/Controller/DrawSquareSingleController1.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/ResultData/DrawSquareSingleResultData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareSingleController1, DrawSquareSingleController1);

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawSquareSingleController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    // Checked up front, since the question below comes from the creator.
    if (!m_setupDataCreator) throw Platform::InvalidOperationException("DrawSquareSingleController1: the template has no setup data creator");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    m_setupData = m_setupDataCreator->Create(setupData, Rule());
    const WisdomFallShape1::ShapeData& stage = m_setupData->m_stageData;
    const Platform::Color color = m_setupData->m_color;

    const bool isMirrored = m_layout == DrawSquareSingleLayout::MIRRORED;
    const std::vector<glm::vec2> positions = isMirrored ? DrawSquareUtils::MirrorPositions(stage.Count(), stage.Width(), glm::vec2(m_layoutSpacing))
                                                        : LayoutPositionCalculator::GetPositions(stage.Count(), stage.Width(), m_layoutSpacing);
    // In the mirrored layout the model takes the paint grid's positions with x negated: a square
    // at (30, 10) has its model counterpart at (-30, 10). The order of squares stays the same, so
    // index i means the same cell on both sides.
    std::vector<glm::vec2> modelPositions = positions;
    if (isMirrored)
        for (glm::vec2& p : modelPositions) p.x = -p.x;
    *m_selectedList = std::vector<bool>(static_cast<size_t>(stage.Count()), false);
    m_correctList.clear();
    // Only the value 1 counts as a square to paint: cells 1, 0, 2 become true, false, false.
    for (int value : stage.List()) m_correctList.push_back(value == 1);

    // With NONE the scale list is not read at all and may stay empty; otherwise an index outside
    // it throws.
    if (m_scaleBy != PaintStageCheck::ScaleBy::NONE) {
        const float scale = m_scales.at(static_cast<size_t>(PaintStageCheck::ScaleIndex(stage, m_scaleBy)));
        for (const auto& base : m_scaleBases)
            if (Platform::Node* node = base.Get()) node->SetLocalScale({scale, scale, node->LocalScale().z});
    }

    const auto shapes = m_setupData->ModelShapes();
    for (size_t k = 0; k < shapes.size(); ++k) {
        // Shape k goes under parent k. With more shapes than parents, or an empty reference, the
        // squares are created without an explicit parent.
        Platform::Node* parent = k < m_sampleParents.size() ? m_sampleParents[k].Get() : nullptr;
        const auto samples = parent ? CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleColorSquareSource.Get(), parent, modelPositions)
                                    : CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleColorSquareSource.Get(), modelPositions);
        for (size_t i = 0; i < samples.size(); ++i) {
            // There is one sample per model position, so each shape needs a value for every cell
            // of the stage.
            samples[i]->Setup(color, shapes[k][i] == 1);
            // The squares are laid out first and then moved under the turning base, if there is
            // one.
            if (Platform::Node* base = m_rotateBase.Get()) samples[i]->GetNode()->SetParent(base, true);
        }
    }

    ColorSquareExtensionMethods::Grid grid;
    grid.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    grid.list = std::make_shared<const std::vector<bool>>(m_correctList);
    // The list itself is shared, not copied, so what is painted through the grid is what
    // AnswerAsync compares.
    grid.selectedList = m_selectedList;
    grid.color = color;
    m_squares.clear();
    // The mirror source wins when both sources are set. The two square types need separate
    // branches, but both leave their nodes in m_squares in stage order. Only one branch runs, so
    // the grid is moved once.
    if (m_mirrorColorSquareSource) {
        const auto squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_mirrorColorSquareSource.Get(), positions);
        for (auto* square : squares) m_squares.push_back(square->GetNode());
        ColorSquareExtensionMethods::Setup(squares, std::move(grid));
    } else {
        const auto squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), positions);
        for (auto* square : squares) m_squares.push_back(square->GetNode());
        ColorSquareExtensionMethods::Setup(squares, std::move(grid));
    }

    Platform::Ref<DrawSquareSingleController1> self(this);
    if (ButtonEvent* decide = m_decideButton.Get()) decide->SetOnClick([self] {
        // The button may outlive the controller, so the reference is tested at each click. The
        // task is not awaited here; AnswerAsync itself turns away repeated taps.
        if (self) self->AnswerAsync().Forget();
    });
    // The question's title and its voice, as the level's row gives them.
    const WorkRowTitle& title = setupData.Row().Title();
    m_scene->SetTitleText(title.text, title.voices);

    // The forced-incorrect result holds the list the painting changes: the state when the scene forces it.
    auto forced = [this](ComprehensionTestAnswerResultType type, std::shared_ptr<const std::vector<bool>> datas) {
        return std::make_shared<const DrawSquareSingleResultData>(m_status, type, *m_setupData, std::move(datas));
    };
    co_return ComprehensionTestWorkPatternSetupReturnData(
        forced(ComprehensionTestAnswerResultType::CORRECT, std::make_shared<const std::vector<bool>>(m_correctList)),
        forced(ComprehensionTestAnswerResultType::INCORRECT, m_selectedList), nullptr);
}

Platform::Task<> DrawSquareSingleController1::AnswerAsync() {
    // A second tap while an answer is under way ends here, because the first one holds the tap
    // block through its waits.
    if (!m_scene || !m_setupData || TapBlocker::IsBlock()) co_return;
    Platform::Ref<DrawSquareSingleController1> self(this);
    IComprehensionTestWorkScene* scene = m_scene;
    // Kept in a local so that the block lasts over the delay and the scene's handling of the
    // answer.
    auto block = TapBlocker::Block("DrawSquareSingleController1.Answer");
    // Every cell has to match, so an extra square is as wrong as a missing one: 1, 1, 1 against 1,
    // 0, 1 is incorrect.
    const bool isCorrect = *m_selectedList == m_correctList;
    const ComprehensionTestAnswerResultType type = isCorrect ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT;
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, type);
    if (Platform::Node* area = m_sampleArea.Get()) {
        // FIRST animates one sprite below the sample area and ALL each of them, inactive ones
        // included; another setting plays none.
        if (m_answerTween == DrawSquareSingleAnswerTween::FIRST) {
            if (auto* tween = area->GetComponentInChildren<TweenSpriteCorrect>(true)) tween->PlayAnswer(isCorrect);
        } else if (m_answerTween == DrawSquareSingleAnswerTween::ALL) {
            for (auto* tween : area->GetComponentsInChildren<TweenSpriteCorrect>(true)) tween->PlayAnswer(isCorrect);
        }
    }
    // Without a voice player only the sound is left out, and the answer still goes through.
    if (m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*m_workVoicePlayer, isCorrect);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    // The controller can be destroyed during the delay, and the lines below read its members.
    if (!self) co_return;
    // This result gets its own copy of the painting, unlike the forced-incorrect one, so later
    // changes to the list don't reach it.
    auto result = std::make_shared<const DrawSquareSingleResultData>(m_status, type, *m_setupData, std::make_shared<const std::vector<bool>>(*m_selectedList));
    co_await scene->Answer(isCorrect, std::move(result), nullptr);
}

}  // namespace MyProject
