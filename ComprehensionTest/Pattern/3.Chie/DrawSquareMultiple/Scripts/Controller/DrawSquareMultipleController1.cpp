/*
 * Runs a question in which the child colours an empty grid to match a sample. SetupAsync creates
 * the samples, the paintable squares and the palettes and connects their taps: a palette tap sets
 * m_selectedColorIndex through SelectColor, a square tap writes that index into m_selectedList
 * through Paint. The decide button starts AnswerAsync, which compares m_selectedList with the
 * stage's list and reports to the scene. Both lists hold colour indices in the same square order,
 * 0 being an unpainted square.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/Controller/DrawSquareMultipleController1.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/ResultData/DrawSquareMultipleResultData.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareMultipleController1, DrawSquareMultipleController1);

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawSquareMultipleController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!m_setupDataCreator) throw Platform::InvalidOperationException("DrawSquareMultipleController1: the template has no setup data creator");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    m_setupData = m_setupDataCreator->Create(setupData, Rule(), OffsetCount());
    const WisdomDrawSquare2::Stage& stage = m_setupData->m_stageData;
    const auto& colors = m_setupData->m_colors;
    // A review of a grid the template cannot show fails here rather than on a missing scale.
    const int longer = std::max(stage.Width(), stage.Height());
    // The sizes index the tables further down: the longer side minus 2 picks the scale, the height
    // minus 1 the offset. With a scaleCount of 3, longer sides 2, 3 and 4 pass; 1 gives -1 and 5
    // gives 3, and both are refused.
    if (longer - 2 < 0 || longer - 2 >= Rule().scaleCount || stage.Height() > OffsetCount())
        throw MasterDataException("DrawSquareMultipleController1: a " + std::to_string(stage.Width()) + " x " + std::to_string(stage.Height()) + " grid has no scale");

    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(stage.Count(), stage.Width(), m_layoutSpacing);
    *m_selectedList = std::vector<int>(static_cast<size_t>(stage.Count()), 0);
    // The model's highest colour index decides the number of palettes: {0, 2, 1, 0} gives 2, so
    // there are palettes 0, 1 and 2. The list must not be empty, since the iterator is
    // dereferenced.
    const int max = *std::max_element(stage.List().begin(), stage.List().end());
    // Painting starts with the first colour after the empty one; the palette loop below marks the
    // same index as chosen.
    m_selectedColorIndex = 1;
    m_angle = stage.IsRotate() ? 90.0f * static_cast<float>(Sorvel::RandomUtils::Range(4)) : 0.0f;

    const auto samples = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleColorSquareSource.Get(), positions);
    // The stage's list holds indices into colors, and at() throws for an index that has no colour.
    for (size_t i = 0; i < samples.size(); ++i) samples[i]->Setup(colors.at(static_cast<size_t>(stage.List()[i])));

    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), positions);
    // The tap handlers hold this Ref and test it, so a tap arriving after the component is gone
    // does nothing.
    Platform::Ref<DrawSquareMultipleController1> self(this);
    for (size_t i = 0; i < m_squares.size(); ++i) {
        // Each square starts in colour 0, in step with the zeros put into m_selectedList above.
        SetColorComponentExtensionMethods::SetColor2(m_squares[i], colors[0]);
        m_squares[i]->Setup([self, i] {
            if (self) self->Paint(static_cast<int>(i));
        });
    }

    m_palettes = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorPaletteSource.Get(),
                                                                           LayoutPositionCalculator::GetPositions(max + 1, 1, m_colorPaletteLayoutSpacing));
    for (size_t k = 0; k < m_palettes.size(); ++k) {
        m_palettes[k]->Setup(static_cast<int>(k) == m_selectedColorIndex, m_setupData->m_colorTypes.at(k), [self, k] {
            if (self) self->SelectColor(static_cast<int>(k));
        });
        SetColorComponentExtensionMethods::SetColor2(m_palettes[k], colors.at(k));
    }

    // A 4 x 3 grid has the longer side 4 and takes entry 2 of both scale tables; its height 3
    // takes entry 2 of m_offsets.
    const auto at = static_cast<size_t>(longer - 2);
    if (Platform::Node* node = m_sampleBase.Get()) node->SetLocalScale({m_sampleScales[at], m_sampleScales[at], node->LocalScale().z});
    if (Platform::Node* node = m_drawBase.Get()) {
        node->SetLocalScale({m_drawScales[at], m_drawScales[at], node->LocalScale().z});
        glm::vec3 position = node->LocalPosition();
        // The offset is added to the position the node already has, so the template's own
        // placement still counts.
        position.y += m_offsets[static_cast<size_t>(stage.Height() - 1)];
        node->SetLocalPosition(position);
    }
    // One angle goes to each of these nodes, about z only. Square indices do not change with the
    // turn, so the answer is compared without turning anything back.
    for (const auto& base : m_rotationBases)
        if (Platform::Node* node = base.Get()) {
            const glm::vec3 angles = node->LocalEulerAngles();
            node->SetLocalEulerAngles({angles.x, angles.y, m_angle});
        }

    if (ButtonEvent* decide = m_decideButton.Get()) decide->SetOnClick([self] {
        if (self) self->AnswerAsync().Forget();
    });
    // The level row's title.
    const WorkRowTitle& title = setupData.Row().Title();
    m_scene->SetTitleText(title.text, title.voices);

    auto forced = [this](ComprehensionTestAnswerResultType type, std::shared_ptr<const std::vector<int>> datas) {
        return std::make_shared<const DrawSquareMultipleResultData>(m_status, type, *m_setupData, std::move(datas));
    };
    // The correct result gets a copy of the stage's list. The incorrect one is handed
    // m_selectedList itself, the same vector that Paint writes to, not a snapshot of the still
    // empty grid.
    co_return ComprehensionTestWorkPatternSetupReturnData(
        forced(ComprehensionTestAnswerResultType::CORRECT, std::make_shared<const std::vector<int>>(stage.List())),
        forced(ComprehensionTestAnswerResultType::INCORRECT, m_selectedList), nullptr);
}

void DrawSquareMultipleController1::SelectColor(int index) {
    // A second tap on the chosen palette leaves its checkmark alone.
    if (index == m_selectedColorIndex) return;
    m_selectedColorIndex = index;
    // All palettes are readied before the chosen one plays; the other way round, the chosen one
    // would be readied again after its checkmark had started.
    TweenCheckmarkExtensionMethods::ReadyCheckmarkIn(m_palettes);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_palettes[static_cast<size_t>(index)]);
}

// The square takes the chosen colour at once; white clears it.
void DrawSquareMultipleController1::Paint(int index) {
    // The list and the square on screen must change together: AnswerAsync judges the list alone,
    // while the child sees only the colour.
    const auto at = static_cast<size_t>(index);
    (*m_selectedList)[at] = m_selectedColorIndex;
    SetColorComponentExtensionMethods::SetColor2(m_squares[at], m_setupData->m_colors[static_cast<size_t>(m_selectedColorIndex)]);
}

Platform::Task<> DrawSquareMultipleController1::AnswerAsync() {
    // Taps before setup has finished filling the scene and the question, or while taps are
    // blocked, are dropped.
    if (!m_scene || !m_setupData || TapBlocker::IsBlock()) co_return;
    Platform::Ref<DrawSquareMultipleController1> self(this);
    IComprehensionTestWorkScene* scene = m_scene;
    // The block is a local of the coroutine, so it is held through the feedback delay and the
    // scene's Answer and keeps a second tap from answering twice.
    auto block = TapBlocker::Block("DrawSquareMultipleController1.Answer");
    // The whole lists must be equal: with the model {0, 1, 2, 0}, painting {0, 1, 1, 0} is wrong,
    // and so is colouring a square that the model leaves at 0.
    const bool isCorrect = *m_selectedList == m_setupData->m_stageData.List();
    const ComprehensionTestAnswerResultType type = isCorrect ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT;
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, type);
    for (const auto& tween : m_tweenSpriteCorrects)
        if (TweenSpriteCorrect* t = tween.Get()) t->PlayAnswer(isCorrect);
    if (m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*m_workVoicePlayer, isCorrect);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    // scene is a local copy, but the result below is built from members, which need the component
    // alive.
    if (!self) co_return;
    // The painted list is copied here, so the reported answer no longer shares its vector with
    // m_selectedList.
    auto result = std::make_shared<const DrawSquareMultipleResultData>(m_status, type, *m_setupData, std::make_shared<const std::vector<int>>(*m_selectedList));
    co_await scene->Answer(isCorrect, std::move(result), nullptr);
}

}  // namespace MyProject
