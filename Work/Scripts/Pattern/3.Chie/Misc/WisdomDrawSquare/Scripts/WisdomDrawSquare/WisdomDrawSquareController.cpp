#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomDrawSquare/Scripts/WisdomDrawSquare/WisdomDrawSquareController.h"
#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::WisdomDrawSquare {

PLATFORM_REGISTER_COMPONENT(WisdomDrawSquareController, WisdomDrawSquareController);

namespace {

// The copy's drag hint runs from the first square to the seventh.
constexpr int kDragHintEnd = 6;

std::vector<bool> Answer(const WisdomFallShape1::ShapeData& grid) {
    std::vector<bool> out;
    for (int value : grid.List()) out.push_back(value == 1);
    return out;
}

}  // namespace

std::vector<glm::vec2> WisdomDrawSquareController::GetPositions(int count, int maxColumn, glm::vec2 layoutSpacing) {
    std::vector<glm::vec2> out;
    if (count <= 0 || maxColumn <= 0) return out;
    const int m = std::min(count, maxColumn);
    const float top = layoutSpacing.y * static_cast<float>((count - 1) / maxColumn) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const int column = i % m, row = i / m;
        out.emplace_back(layoutSpacing.x * (static_cast<float>(m - column) - 0.5f), top - layoutSpacing.y * static_cast<float>(row));
    }
    return out;
}

void WisdomDrawSquareController::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                           const MasterTableObject<WorkDrawSquare1PatternMaster>& patterns, const std::string& patternsName,
                                           bool isMirror, int scaleCount) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const WorkDrawSquare1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            if (!pattern) throw MasterDataException(named + "no row");
            const WisdomFallShape1::ShapeData grid(pattern->Stage());
            if (grid.Count() == 0 || std::none_of(grid.List().begin(), grid.List().end(), [](int v) { return v == 1; }))
                throw MasterDataException(named + "no square to paint");
            if (isMirror) continue;
            if (grid.Height() < 3 || grid.Height() - 3 >= scaleCount)
                throw MasterDataException(named + "no grid scale for " + std::to_string(grid.Height()) + " rows");
            if (grid.Count() <= kDragHintEnd) throw MasterDataException(named + "fewer squares than the drag hint crosses");
        }
    }
}

Platform::Task<> WisdomDrawSquareController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const bool isMirror = row.Is("mode", "mirror");
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkDrawSquare1PatternMaster>("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            CheckRows(table, name, patterns, row.TablePath("patterns"), isMirror, static_cast<int>(m_scales.size()));
        });
    m_scene = setupData.WorkMixScene();

    // The copy asks no shape twice in a work scene; the mirror none twice in the app's run.
    const int patternId = isMirror ? UsedValuesStatic::Get(task.PatternIds()) : UsedPatternIds::GetUnusedPatternId(task);
    const WorkDrawSquare1PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    const WisdomFallShape1::ShapeData grid(pattern.Stage());
    const Platform::Color color = DrawSquareColorManager::GetColor(setupData);

    std::vector<glm::vec2> samplePositions;
    if (isMirror) {
        m_positions = GetPositions(grid.Count(), grid.Width(), m_layoutSpacing);
        for (const glm::vec2& p : m_positions) samplePositions.emplace_back(-p.x, p.y);
    } else {
        m_positions = LayoutPositionCalculator::GetPositions(grid.Count(), grid.Width(), m_layoutSpacing);
        samplePositions = m_positions;
        const float scale = m_scales[static_cast<size_t>(grid.Height() - 3)];
        for (const auto& base : m_scaleBases)
            if (Platform::Node* node = base.Get()) node->SetLocalScale({scale, scale, node->LocalScale().z});
    }
    const std::vector<bool> answer = Answer(grid);

    const auto samples = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleColorSquareSource.Get(), samplePositions);
    // The mirror's sample source stands under m_rotateBase, so its copies turn with it.
    for (size_t i = 0; i < samples.size(); ++i) samples[i]->Setup(color, answer[i]);

    *m_selectedList = std::vector<bool>(answer.size(), false);
    ColorSquareExtensionMethods::Grid wiring;
    wiring.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    wiring.hintSquare = m_hintSquare.Get();
    wiring.workMixScene = m_scene;
    wiring.list = std::make_shared<const std::vector<bool>>(answer);
    wiring.selectedList = m_selectedList;
    wiring.color = color;
    Platform::Ref<DragTutorial> tutorial = m_dragTutorial.Get();
    wiring.onEnter = [tutorial] {
        if (DragTutorial* t = tutorial.Get()) t->Stop();
    };
    if (isMirror) {
        wiring.onAnswerAsync = [this] { return FinishMirrorAsync(); };
        ColorSquareExtensionMethods::Setup(
            CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_mirrorColorSquareSource.Get(), m_positions), std::move(wiring));
    } else {
        wiring.onAnswerAsync = [this] { return FinishCopyAsync(); };
        const auto squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), m_positions);
        ColorSquareExtensionMethods::Setup(squares, std::move(wiring));
        if (DragTutorial* t = m_dragTutorial.Get(); t && squares.size() > kDragHintEnd)
            t->Setup(setupData.TaskId() == 1, squares.front(), squares[kDragHintEnd]);
    }

    setupData.SetRowTitle({});
    co_return;
}

void WisdomDrawSquareController::PlayCorrect() {
    if (auto* hint = m_hintSquare.Get()) hint->Stop();
    SeTypeExtensionMethods::Play(true);
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    for (const auto& correct : m_tweenSpriteCorrects)
        if (auto* c = correct.Get()) c->Play();
}

Platform::Task<> WisdomDrawSquareController::FinishCopyAsync() {
    auto block = TapBlocker::Block("WisdomDrawSquare.Finish");
    const Platform::Ref<Platform::Component> alive(this);
    PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

Platform::Task<> WisdomDrawSquareController::FinishMirrorAsync() {
    auto block = TapBlocker::Block("WisdomDrawSquare.Finish");
    const Platform::Ref<Platform::Component> alive(this);
    PlayCorrect();
    if (auto* checkmark = m_tweenCheckmark.Get()) {
        const glm::vec2 at = Sorvel::Vector2ExtensionMethods::GetRightBottom(m_positions) + m_checkMarkOffset;
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
        checkmark->Play();
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The border and the move run on by themselves; the turn of the sample onto the grid is waited for.
    if (auto* border = m_borderSpriteRenderer.Get())
        Platform::DOFade(border, 0.0f, m_fadeDuration).SetEase(m_fadeEase).SetLink(GetNode());
    if (Platform::Node* left = m_leftMoveBase.Get())
        Platform::DOLocalMoveX(left, -m_moveEndValue, m_moveDuration).SetEase(m_moveEase).SetLink(GetNode());
    if (Platform::Node* turn = m_rotateBase.Get()) {
        co_await TweenAddToExtensionMethods::AddTo(
            Platform::DOLocalRotate(turn, {0.0f, m_rotateEndValue, 0.0f}, m_rotateDuration, Platform::RotateMode::Fast).SetEase(m_rotateEase), this);
        if (!alive) co_return;
    }
    for (const auto& correct : m_tweenSpriteCorrects)
        if (auto* c = correct.Get()) c->Play();
    SeTypeExtensionMethods::Play(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomDrawSquare
