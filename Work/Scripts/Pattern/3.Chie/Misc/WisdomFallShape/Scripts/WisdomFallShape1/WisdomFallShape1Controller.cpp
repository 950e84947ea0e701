/*
 * Builds a round where one colour leaves a sample grid and the rest falls, then judges the tap on
 * two baskets. SetupAsync has the tables checked, draws a vanishing colour, a pattern and a face,
 * and derives a right and a wrong grid from the sample. The buttons and m_correct hold raw
 * pointers into m_grids, so that vector must not grow or be replaced while the buttons can be
 * tapped. Setup leaves the entrance tween paused, OnAfterPlayInAsync runs it, and each tap goes to
 * AnswerAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomFallShape/Scripts/WisdomFallShape1/WisdomFallShape1Controller.h"
#include <algorithm>
#include <array>
#include <functional>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/WisdomFallShapeMaster/Master/Generated/Scripts/Runtime/WorkWisdomFallShape1Master.h"
#include "Base/Master/WisdomFallShapeMaster/Master/Generated/Scripts/Runtime/WorkWisdomFallShape1PatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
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
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::WisdomFallShape1 {

PLATFORM_REGISTER_COMPONENT(WisdomFallShape1Controller, WisdomFallShape1Controller);

namespace {

// The face pictures a sample's ball may wear, 1 to 6 (0 is the plain ball).
constexpr std::array<int, 6> FACE_DRAWS{0, 1, 2, 3, 4, 5};

// Joins the kinds for a fault text: {1, 3} gives "1, 3", and an empty list gives an empty string.
std::string KindNames(const std::vector<int>& kinds) {
    std::string out;
    for (int kind : kinds) out += (out.empty() ? "" : ", ") + std::to_string(kind);
    return out;
}

// The pattern's fault, or empty.
std::string PatternFault(const WorkWisdomFallShape1Master& task, const WorkWisdomFallShape1PatternMaster& pattern) {
    // The checks run with the face switched off, as they look only at the balls and their colours.
    const FaceShapeData sample(ShapeData(pattern.Sample()), false, 0);
    if (sample.MaxValue() == 0) return "a sample without balls";
    // The wrong-basket kinds are judged on the fallen grid, not on the sample, because SetupAsync
    // derives the wrong basket from the fallen grid too.
    const FaceShapeData fallen = WisdomFallShapeUtils::CreateCorrectPattern(sample);
    if (pattern.IncorrectTypes().empty()) return "no kind of wrong basket";
    std::vector<int> allowed;
    try {
        allowed = WisdomFallShapeUtils::AllowedIncorrectTypes(fallen, pattern.IncorrectTypes());
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        // A kind out of range becomes a plain fault text, so Validate can put the table, task and
        // pattern in front of it.
        return e.what();
    }
    // Reached when the listed kinds are valid but none fits this grid; an empty list has already
    // been reported above.
    if (allowed.empty())
        return "its fallen balls allow none of the wrong baskets " + KindNames(pattern.IncorrectTypes()) +
               " (1 needs an empty place on a ball or the floor, 2 a ball with nothing above it, 3 two colours)";
    // An empty result from this last check means the pattern has no fault.
    return WisdomFallShapeUtils::ColoursFault(sample, task.ColorTypes(), task.VanishColorTypes());
}

}  // namespace

// Walks the tasks in table order and throws at the first fault, so later faults show up only once
// the earlier ones are corrected. A message reads like "<table> task 3, pattern 12: <fault>".
void WisdomFallShape1Controller::Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns,
                                          const std::string& patternTableName) {
    for (const WorkWisdomFallShape1Master& task : tasks) {
        const std::string where = taskTableName + " task " + std::to_string(task.TaskId());
        // Must stand outside the pattern loop: a task without patterns never enters that loop, so
        // nothing below would report it.
        if (const std::string fault = WisdomFallShapeUtils::TaskFault(task.FileNumbers(), task.ColorTypes(), task.VanishColorTypes()); !fault.empty())
            throw Platform::InvalidOperationException(where + ": " + fault);
        for (int patternId : task.FileNumbers()) {
            const std::string pattern = where + ", pattern " + std::to_string(patternId);
            const WorkWisdomFallShape1PatternMaster* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
            // SetupAsync dereferences the same lookup without a null check and relies on this one.
            if (!row) throw Platform::InvalidOperationException(pattern + ": no row in " + patternTableName);
            std::string fault;
            try {
                // Only the pattern check is inside the try, so the exceptions thrown above and
                // below keep their own text instead of gaining the "does not read" prefix.
                fault = PatternFault(task, *row);
            } catch (const Platform::Exception& e) {
                fault = std::string("its sample does not read: ") + e.what();
            }
            if (!fault.empty()) throw Platform::InvalidOperationException(pattern + ": " + fault);
        }
    }
}

// Runs to its end without awaiting anything. Validate is handed to the row lookup, and the rest of
// the setup counts on rows that have passed it.
Platform::Task<> WisdomFallShape1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const auto& patterns = setupData.Tables().Get<WorkWisdomFallShape1PatternMaster>("patterns");
    const std::string& patternTable = setupData.Row().TablePath("patterns");
    const WorkWisdomFallShape1Master& task = KanaTaskTable::FindTaskRow<WorkWisdomFallShape1Master>(
        setupData, [&](const TaskTable& tasks, const std::string& path) { Validate(tasks, path, patterns, patternTable); });

    const CommonSpriteColorType vanish = UsedColorTypes::UnusedElementAtRandom(task.VanishColorTypes());
    const int patternId = UsedValuesStatic::Get(task.FileNumbers());
    const WorkWisdomFallShape1PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    // The draw gives 0 to 5, so adding 1 gives a face from 1 to 6: a draw of 4 becomes face 5, and
    // the plain ball's 0 cannot come up. A face is drawn even when the task does not use faces.
    const int face = UsedValuesStatic2::Get(FACE_DRAWS) + 1;
    const FaceShapeData sample(ShapeData(pattern.Sample()), task.IsUseFace(), face);

    m_grids.reserve(2);
    // The right grid goes in first because the wrong one is made from it.
    m_grids.push_back(WisdomFallShapeUtils::CreateCorrectPattern(sample));
    try {
        m_grids.push_back(WisdomFallShapeUtils::CreateIncorrectPattern(m_grids.front(), pattern.IncorrectTypes()));
    } catch (const Platform::InvalidOperationException& e) {
        // Rethrown with the pattern table and pattern id, which the grid code does not know.
        throw Platform::InvalidOperationException(patternTable + " pattern " + std::to_string(patternId) + ": " + e.what());
    }
    // Pointers are taken only once both grids are in the vector, since adding an element could
    // move them.
    m_correct = &m_grids.front();
    // The pointers are shuffled, not the grids, so m_correct stays valid whichever side the right
    // basket lands on. With the order {&m_grids[1], &m_grids[0]}, the second button is the right
    // one.
    std::vector<const FaceShapeData*> order{&m_grids[0], &m_grids[1]};
    Sorvel::EnumerableExtensionMethods::Shuffle(order);

    // Colours are worked out once from the sample and shared by the sample panel and both baskets,
    // so a ball looks the same in all three.
    const std::vector<CommonSpriteColorType> types = WisdomFallShapeUtils::BallColorTypes(sample, vanish, task.ColorTypes());
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetColors(types);
    const std::vector<Platform::Color> shadows = CommonSpriteColorTypeExtensionMethods::GetSphereShadowColors(types);

    m_sampleShapePanel->Setup(sample, colors, shadows, m_shapeSpriteLayoutSpacing, m_basketPositionY, m_basketSize, m_basketSizeOffset);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_shapeButtonSource.Get(), 2,
                                                                          LayoutPositionCalculator::GetPositions(2, m_spriteButtonLayoutSpacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ShapeButton* button = m_buttons[i];
        const FaceShapeData* grid = order[i];
        // The callback keeps the button and its grid by pointer. Nothing awaits the answer task,
        // so it is detached with Forget.
        button->Setup(*grid, colors, shadows, m_shapeSpriteLayoutSpacing, m_basketPositionY, m_basketSize, m_basketSizeOffset,
                      [this, button, grid] { AnswerAsync(button, grid).Forget(); });
    }

    // The title uses the very colour drawn above, so what the child is told matches the balls that
    // vanish.
    const CommonSpriteColorMaster& vanishRow = *CommonSpriteColorMasterTable::FindByColorType(vanish);
    setupData.SetRowTitle({{"color", vanishRow.Name(), vanishRow.VoiceFileName()},
                           {"rgb", Sorvel::ColorUtils::ToRGBHtmlStringLower(vanishRow.Color()), ""}});
    // Created here but paused at once, so the entrance does not start before OnAfterPlayInAsync
    // plays it.
    m_tween = m_sampleShapePanel->PlayInTween(m_fadeInDuration, m_moveInEndValue, m_moveInDuration, m_moveInInterval);
    m_tween.Pause();
    co_return;
}

// Needs SetupAsync to have run first, as that creates m_tween; it finishes when the entrance tween
// does.
Platform::Task<> WisdomFallShape1Controller::OnAfterPlayInAsync() {
    m_tween.Play();
    co_await TweenAddToExtensionMethods::AddTo(m_tween, this);
}

// Judges one tap. A wrong basket counts a miss and ends here, while the right one plays the
// vanishing and the fall on the sample before the scene gets its answer.
Platform::Task<> WisdomFallShape1Controller::AnswerAsync(ShapeButton* button, const FaceShapeData* shapeData) {
    // This local lives in the coroutine until it returns, so it spans every await below, up to the
    // scene's Answer.
    auto block = TapBlocker::Block("WisdomFallShape1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Compares addresses, not contents: each button passes the pointer it was given in SetupAsync.
    const bool isCorrect = shapeData == m_correct;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The vanishing is awaited before the fall starts, so the remaining balls move only after the
    // others have gone.
    co_await m_sampleShapePanel->PlayScaleOutAsync();
    co_await m_sampleShapePanel->PlayMoveAsync(m_moveDuration, m_moveDurationRate, m_moveEase);
    // By now the sample shows the fallen balls, so it hops together with the chosen basket and the
    // sound plays a second time to link the two.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleShapePanel.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    SeTypeExtensionMethods::Play(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, after the pause, so the closing hops have time to show before the scene takes
    // over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomFallShape1
