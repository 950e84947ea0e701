/*
 * Runs a task in which the player paints where the balls of one value come to rest after another
 * colour has vanished and the rest have fallen. Validate checks the task and pattern tables and is
 * handed to the task lookup in SetupAsync, which then picks a colour and a pattern and derives the
 * shown balls, the wanted squares and the basket from one sample grid. The entry tween is built
 * there but held until OnAfterPlayInAsync. A matching painting leads to AnswerAsync, which plays
 * the fall and reports to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawFallShape/Scripts/DrawFallShape1/DrawFallShape1Controller.h"
#include <algorithm>
#include "Base/Master/DrawFallShapeMaster/Master/Generated/Scripts/Runtime/WorkDrawFallShape1Master.h"
#include "Base/Master/DrawFallShapeMaster/Master/Generated/Scripts/Runtime/WorkDrawFallShape1PatternMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/WisdomFallShapeUtils.h"

namespace MyProject::DrawFallShape1 {

PLATFORM_REGISTER_COMPONENT(DrawFallShape1Controller, DrawFallShape1Controller);

using WisdomFallShape1::FaceShapeCell;
using WisdomFallShape1::FaceShapeData;
using WisdomFallShape1::ShapeData;
using WisdomFallShape1::WisdomFallShapeUtils;

namespace {

// The pattern's fault, or empty. Mirroring and shifting move whole columns, and a column falls on its
// own, so what the plain grid leaves to paint every shown grid leaves too.
std::string PatternFault(const WorkDrawFallShape1Master& task, const WorkDrawFallShape1PatternMaster& pattern) {
    const FaceShapeData sample(ShapeData(pattern.Sample()), false, 0);
    const std::vector<bool> answer = DrawFallShape1Controller::AnswerList(sample);
    // A wanted pattern with no true entry would equal the untouched selection, which starts as all
    // false.
    if (std::find(answer.begin(), answer.end(), true) == answer.end())
        return "no ball of value " + std::to_string(DrawFallShape1Controller::PAINT_NUMBER) + " is left after the fall, so there is nothing to paint";
    // Reached only when there is something to paint; an empty result here means the pattern passes
    // both checks.
    return WisdomFallShapeUtils::ColoursFault(sample, task.ColorTypes(), task.VanishColorTypes());
}

std::string Hex(const CommonSpriteColorMaster& row) { return Sorvel::ColorUtils::ToRGBHtmlStringLower(row.Color()); }

}  // namespace

// Takes the settled grid from the shared fall helper and marks the cells holding PAINT_NUMBER.
// With a PAINT_NUMBER of 2, settled values 0, 2, 3, 2 become false, true, false, true. Validate
// and SetupAsync both go through this method, so the check and the game agree on what has to be
// painted.
std::vector<bool> DrawFallShape1Controller::AnswerList(const FaceShapeData& sample) {
    std::vector<bool> out;
    for (const FaceShapeCell& cell : WisdomFallShapeUtils::CreateCorrectPattern(sample).List()) out.push_back(cell.Value == PAINT_NUMBER);
    return out;
}

// Stops at the first fault by throwing, with a message that leads from the task table through the
// task id to the pattern id. Pattern ids are checked for duplicates first, as the rows are then
// looked up by id.
void DrawFallShape1Controller::Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns,
                                        const std::string& patternTableName) {
    KanaTaskTable::CheckUniquePatternIds(patterns, patternTableName);
    for (const WorkDrawFallShape1Master& task : tasks) {
        const std::string where = taskTableName + " task " + std::to_string(task.TaskId());
        // The task's own lists are checked before its patterns, since PatternFault goes on to use
        // the same colour lists.
        if (const std::string fault = WisdomFallShapeUtils::TaskFault(task.PatternIds(), task.ColorTypes(), task.VanishColorTypes()); !fault.empty())
            throw Platform::InvalidOperationException(where + ": " + fault);
        for (int patternId : task.PatternIds()) {
            const std::string pattern = where + ", pattern " + std::to_string(patternId);
            const WorkDrawFallShape1PatternMaster* row = KanaTaskTable::PatternRowIn(patterns, patternTableName, patternId);
            // SetupAsync dereferences the result of this same lookup directly, so a pattern id
            // without a row has to be stopped here.
            if (!row) throw Platform::InvalidOperationException(pattern + ": no row in " + patternTableName);
            std::string fault;
            // An exception from reading the sample does not carry the table, task or pattern.
            // Turning it into a fault text lets the throw below add them. Exceptions not derived
            // from Platform::Exception pass through unchanged.
            try {
                fault = PatternFault(task, *row);
            } catch (const Platform::Exception& e) {
                fault = std::string("its sample does not read: ") + e.what();
            }
            if (!fault.empty()) throw Platform::InvalidOperationException(pattern + ": " + fault);
        }
    }
}

// The order matters: the grid is mirrored and shifted first, and the balls, the wanted squares and
// the basket size are then all taken from the finished sample. Changing the grid after that point
// would make the picture and the answer disagree.
Platform::Task<> DrawFallShape1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_isAnswered = false;
    const auto& patterns = setupData.Tables().Get<WorkDrawFallShape1PatternMaster>("patterns");
    const std::string& patternTable = setupData.Row().TablePath("patterns");
    // The checks are passed in as a callback because the task table and its path come from the
    // lookup; the pattern table is already at hand and is captured.
    const WorkDrawFallShape1Master& task = KanaTaskTable::FindTaskRow<WorkDrawFallShape1Master>(
        setupData, [&](const TaskTable& tasks, const std::string& path) { Validate(tasks, path, patterns, patternTable); });

    const CommonSpriteColorType vanish = UsedColorTypes::UnusedElementAtRandom(task.VanishColorTypes());
    const WorkDrawFallShape1PatternMaster& pattern = *KanaTaskTable::PatternRowIn(patterns, patternTable, UsedPatternIds::GetUnusedPatternId(task));
    ShapeData grid(pattern.Sample());
    // The random draw is made only when the pattern may be mirrored, because && stops at a false
    // CanReverse.
    grid.ReverseHorizontalIf(pattern.CanReverse() && Sorvel::RandomUtils::FalseOrTrue());
    grid.ShiftHorizontalIf(pattern.CanShift());
    const FaceShapeData sample(grid, false, 0);

    // Entry v - 1 is the colour of ball value v. The colours and shadows are both made from this
    // list, so the same index fits all three.
    const std::vector<CommonSpriteColorType> types = WisdomFallShapeUtils::BallColorTypes(sample, vanish, task.ColorTypes());
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetColors(types);
    const std::vector<Platform::Color> shadows = CommonSpriteColorTypeExtensionMethods::GetSphereShadowColors(types);
    m_sampleShapePanel->Setup(sample, colors, shadows, m_shapeSpriteLayoutSpacing, m_basketPositionY, m_basketSize, m_basketSizeOffset);

    // One position per cell of the sample. The positions, the wanted list and the selection must
    // keep the same cell order, as entry i of each describes square i.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(sample.Count(), sample.Width(), m_colorSquareLayoutSpacing);
    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), positions);
    auto list = std::make_shared<std::vector<bool>>(AnswerList(sample));
    // Starts with nothing painted, at the same length as the wanted list. Validate has made sure
    // that the wanted list has a true entry, so the two differ at the start.
    m_selectedList->assign(static_cast<size_t>(sample.Count()), false);

    // Value 2 wears the first colour after the vanishing one.
    const CommonSpriteColorType paint = types.at(static_cast<size_t>(PAINT_NUMBER - 1));
    const CommonSpriteColorMaster& paintRow = *CommonSpriteColorMasterTable::FindByColorType(paint);
    const CommonSpriteColorMaster& vanishRow = *CommonSpriteColorMasterTable::FindByColorType(vanish);

    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) {
        // Half a spacing right and down leads from the centre of the last square to the corner of
        // the grid: a spacing of 1 and a centre at (2, -1) give (2.5, -1.5).
        const float half = m_colorSquareLayoutSpacing / 2.0f;
        const glm::vec2 corner = Sorvel::Vector2ExtensionMethods::GetRightBottom(positions) + glm::vec2(half, -half);
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({corner.x, corner.y, node->LocalPosition().z});
    }

    ColorSquareExtensionMethods::Grid wiring;
    wiring.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    wiring.hintSquare = m_hintSquare.Get();
    wiring.workMixScene = m_scene;
    wiring.list = list;
    wiring.selectedList = m_selectedList;
    wiring.color = paintRow.Color();
    // Kept in a variable because both the painting grid and the aging test below need the same
    // callback.
    auto answer = [this] { return AnswerAsync(); };
    wiring.onAnswerAsync = answer;
    ColorSquareExtensionMethods::Setup(m_squares, std::move(wiring));
    // The frames take the shadow tone of the paint colour, while the fill set above uses the
    // colour itself.
    const Platform::Color frame = CommonSpriteColorTypeExtensionMethods::GetSphereShadowColor(paint);
    for (WisdomDrawSquare1::ColorSquare* square : m_squares) SetColorComponentExtensionMethods::SetColor2(square, frame);
    // Takes the same basket position, size and offset as the sample panel, so that the two baskets
    // match.
    m_basketSpriteRenderer->Setup(sample.Width(), sample.Height(), m_basketPositionY, m_basketSize, m_basketSizeOffset);

    // Each colour is given twice: by name with its voice file, and as a hex value with no voice.
    setupData.SetRowTitle({{"vanish", vanishRow.Name(), vanishRow.VoiceFileName()},
                           {"vanish_rgb", Hex(vanishRow), ""},
                           {"paint", paintRow.Name(), paintRow.VoiceFileName()},
                           {"paint_rgb", Hex(paintRow), ""}});
    // Built now, while the sample is ready, but paused at once so that it does not run before
    // OnAfterPlayInAsync.
    m_tween = m_sampleShapePanel->PlayInTween(m_fadeInDuration, m_moveInEndValue, m_moveInDuration, m_moveInInterval);
    m_tween.Pause();
    DrawSquareUtils::SetupAgingTest(*list, *m_selectedList, m_squares, answer);
    co_return;
}

// Starts the tween that SetupAsync left paused, so setup must have run first, and completes when
// the wait on that tween does.
Platform::Task<> DrawFallShape1Controller::OnAfterPlayInAsync() {
    m_tween.Play();
    co_await TweenAddToExtensionMethods::AddTo(m_tween, this);
}

Platform::Task<> DrawFallShape1Controller::AnswerAsync() {
    // Painting on after a match matches again: the task answers once.
    if (m_isAnswered) co_return;
    // Set before the first wait, so a repeated match during the animations returns above.
    m_isAnswered = true;
    auto block = TapBlocker::Block("DrawFallShape1.Answer");
    // The waits below may outlast the component, so this is tested after each one that more work
    // follows.
    const Platform::Ref<Platform::Component> alive(this);
    if (auto* hint = m_hintSquare.Get()) hint->Stop();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) checkmark->Play();
    // Each square's frame fades: the painted fills stay in the basket, beside the sample's fallen balls.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_squares);
    // The basket around the painted squares appears only now, while their frames fade.
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_basketSpriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The two panel animations are awaited in turn: the move starts only once the scale-out has
    // ended, and the closing sound and sprite tweens wait for both.
    co_await m_sampleShapePanel->PlayScaleOutAsync();
    if (!alive) co_return;
    co_await m_sampleShapePanel->PlayMoveAsync(m_moveDuration, m_moveDurationRate, m_moveEase);
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleShapePanel.Get());
    if (m_tweenSpriteCorrect2) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_tweenSpriteCorrect2.Get());
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The scene is told last, after a second delay that leaves the result on show.
    co_await m_scene->Answer();
}

}  // namespace MyProject::DrawFallShape1
