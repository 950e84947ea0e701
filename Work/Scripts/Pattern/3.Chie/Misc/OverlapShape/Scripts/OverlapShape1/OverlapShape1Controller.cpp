/*
 * Runs one round of the stacking question. SetupAsync checks the tables, draws shapes with
 * colours, loads their pictures, builds the right stack and a wrong one, and hands both to the
 * buttons. A tap starts AnswerAsync, which either counts a miss and leaves the round open or plays
 * the ending and reports the answer to the scene. Both share one Task, which the click handlers
 * keep alive after SetupAsync has returned.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/OverlapShape1Controller.h"
#include <algorithm>
#include <array>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Master/Generated/Scripts/Runtime/OverlapShapeMasters.h"

namespace MyProject::OverlapShape::OverlapShape1 {

PLATFORM_REGISTER_COMPONENT(OverlapShape1Controller, OverlapShape1Controller);

namespace {

// The two lists run in parallel: shapes[i] is shown in colors[i].
struct Draw {
    std::vector<int> shapes;
    std::vector<CommonSpriteColorType> colors;
};

// Shapes and colours in order name the question.
std::string Question(const Draw& draw) {
    std::string out = "overlap-shapes:";
    // Shapes 3 and 5 in colours 1 and 2 give "overlap-shapes:3/1,5/2,". The same pairs in the
    // other order give another text, as the order is what the child is asked about.
    for (size_t i = 0; i < draw.shapes.size(); ++i) out += std::to_string(draw.shapes[i]) + "/" + std::to_string(static_cast<int>(draw.colors[i])) + ",";
    return out;
}

}  // namespace

// State of one round. stacks points at correct and wrong inside this same object, so it is passed
// around by shared_ptr; a copy would still point into the original.
struct OverlapShape1Controller::Task {
    IWorkMixScene* scene = nullptr;
    ShapeStack correct;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // What each button shows; the right one holds `correct` itself.
    std::array<const ShapeStack*, 2> stacks{};
    ShapeStack wrong;
};

Platform::Task<> OverlapShape1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkOverlapShape1Master>("tasks").All();
    const auto& sprites = tables.Get<WorkOverlapShapeSpriteMaster>("pictures").All();
    // Has to come before the draw: once it passes, there are at least 2 shapes, enough colours for
    // them, and a picture for each shape and colour that can be drawn.
    tables.CheckOnce([&] { CheckTasks(row.TablePath("tasks"), tasks, sprites, m_colorTypes); });
    // The code below indexes both lists with 0 and 1 unchecked, and stacks has exactly two places.
    if (m_answerButtons.size() != 2 || m_answerButtonSpriteRenderers.size() != 2)
        throw Platform::InvalidOperationException("the overlap shapes screen needs two buttons with their shapes");
    const WorkOverlapShape1Master* taskRow = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!taskRow) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));

    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    const int count = taskRow->ShapeCount();
    const Draw draw = AskedInScene::DrawNew(
        [&] {
            Draw d;
            // Each shape is drawn on its own, so one may come up twice; the colours then tell the
            // two apart.
            for (int i = 0; i < count; ++i) d.shapes.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(taskRow->ShapeIds()));
            const auto colors = Sorvel::EnumerableExtensionMethods::RandomElements(m_colorTypes, count);
            d.colors.assign(colors.begin(), colors.end());
            return d;
        },
        Question);
    // PickShapes returns pointers to rows of the pictures table, and these pointers serve as the
    // identity of each shape from here on.
    task->correct = PickShapes(sprites, draw.shapes, draw.colors);

    std::vector<SpritePath> paths;
    // Paths follow the order of correct, so sprites[i] is the picture of correct[i]. The lookup
    // for the buttons needs this pairing.
    for (const WorkOverlapShapeSpriteMaster* shape : task->correct) paths.emplace_back("Sprites/overlap_shape/" + shape->SpriteFileName() + ".png");
    task->sprites = co_await SpritePathExtensionMethods::LoadSpritesAsync(paths, this);

    // With 3 shapes the swap may start at 0 or 1; SwapNeighbours throws at 2, which has no right
    // neighbour.
    task->wrong = SwapNeighbours(task->correct, Sorvel::RandomUtils::Range(count - 1));
    task->stacks = {&task->correct, &task->wrong};
    // Only the pointers change places. correct itself stays put, so the sample order and the
    // comparison in AnswerAsync hold whichever button is right.
    if (Sorvel::RandomUtils::FalseOrTrue()) std::swap(task->stacks[0], task->stacks[1]);

    m_sampleShapeSpriteRenderers->Setup(task->correct, task->sprites);
    // Must follow Setup, because centring measures the slots that Setup has left active.
    m_sampleShapeSpriteRenderers->AdjustCenterX();
    for (size_t k = 0; k < 2; ++k) {
        // A stack shows the picture each of its rows was loaded for.
        std::vector<std::shared_ptr<Platform::Sprite>> shown;
        // The wrong stack holds the same row pointers in another order, so each is found in
        // correct. If correct is A, B, C with pictures a, b, c, then B, A, C gets b, a, c.
        for (const WorkOverlapShapeSpriteMaster* shape : *task->stacks[k]) {
            const auto at = std::find(task->correct.begin(), task->correct.end(), shape);
            shown.push_back(task->sprites[static_cast<size_t>(at - task->correct.begin())]);
        }
        m_answerButtonSpriteRenderers[k]->Setup(*task->stacks[k], shown);
        // The handler holds its own share of the task. Forget lets the click return while the
        // answer is still playing.
        m_answerButtons[k]->SetOnClick([this, task, k] { AnswerAsync(task, k).Forget(); });
    }
    std::vector<ButtonEvent*> buttons{m_answerButtons[0].Get(), m_answerButtons[1].Get()};
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
}

// Handles one tap from sound to result. The block object lives until the coroutine ends, on each
// way out, so it spans the waits of the right answer as well.
Platform::Task<> OverlapShape1Controller::AnswerAsync(std::shared_ptr<Task> task, size_t button) {
    auto block = TapBlocker::Block("OverlapShape1.Answer");
    // The component can be destroyed during a wait, so this reference is tested after each one
    // before members are used again.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixScene& scene = *task->scene;
    // The very list the sample shows, not a stack of equal rows.
    const bool isCorrect = task->stacks[button] == &task->correct;
    const ButtonEvent* tapped = m_answerButtons[button].Get();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
    // Leaving here ends the block and keeps the handlers in place, so the child can tap again.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(tapped);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The sample slides into a stack first; the effects below then play on the finished picture.
    co_await m_sampleShapeSpriteRenderers->PlayCorrectAsync();
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleShapeSpriteRenderers.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(tapped);
    SeTypeExtensionMethods::Play(true);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    if (!alive) co_return;
    // Reached only after a right answer and with the component still alive, once the last effect
    // has had a second to show.
    co_await scene.Answer();
}

}  // namespace MyProject::OverlapShape::OverlapShape1
