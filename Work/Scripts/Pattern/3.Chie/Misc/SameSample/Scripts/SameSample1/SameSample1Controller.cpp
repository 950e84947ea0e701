/*
 * Shows a sample grid and several answer grids, one of them equal to the sample, and judges the
 * panel tapped. Setup works on plain cell numbers first: it checks the table, finds the task,
 * draws the sample with its wrong arrangements and shuffles them. Only after the layout is found
 * and the sprites are loaded are the panels built from those numbers. Cell numbers index one
 * shared sprite list, so the sample and the answers show the same pictures. m_scene and
 * m_correctIndex are set in setup and read by AnswerAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameSample/Scripts/SameSample1/SameSample1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameSample/Master/Generated/Scripts/Runtime/WorkSameSample1Master.h"

namespace MyProject::SameSample::SameSample1 {

PLATFORM_REGISTER_COMPONENT(ShapePanel, SameSample1ShapePanel);
PLATFORM_REGISTER_COMPONENT(AnswerButton, SameSample1AnswerButton);
PLATFORM_REGISTER_COMPONENT(SameSample1Controller, SameSample1Controller);

void ShapePanel::Setup(int column, int count, const Cells& cells, const std::vector<std::shared_ptr<Platform::Sprite>>& shapeSprites, float layoutSpacing,
                       float scale) {
    // Borders and shapes are cloned with the same count, columns and spacing, so shape i falls on
    // border i.
    CloneExtensionMethods::Clone(m_borderSpriteRendererSource.Get(), count, column, layoutSpacing);
    const std::vector<Platform::SpriteRenderer*> shapes = CloneExtensionMethods::Clone(m_shapeSpriteRendererSource.Get(), count, column, layoutSpacing);
    // Cell value 0 picks shapeSprites[0], which the controller fills with null, so an empty cell
    // shows its border alone. Any other value must be below shapeSprites.size().
    for (size_t i = 0; i < shapes.size() && i < cells.size(); ++i) shapes[i]->SetSprite(shapeSprites[static_cast<size_t>(cells[i])]);
    // The clones are laid out unscaled and the base node then shrinks or enlarges them together.
    // Its z scale is kept, and without a base the scale has no effect.
    if (Platform::Node* base = m_scaleBase.Get()) base->SetLocalScale({scale, scale, base->LocalScale().z});
}

void AnswerButton::Setup(int column, int row, int count, const Cells& cells, const std::vector<std::shared_ptr<Platform::Sprite>>& shapeSprites,
                         float layoutSpacing, float scale, std::function<void()> onClick) {
    m_shapePanel->Setup(column, count, cells, shapeSprites, layoutSpacing, scale);
    m_button->SetOnClick(std::move(onClick));
    // s is the distance between cell centres after scaling. The collider and the checkmark are
    // computed from it because they use scaled sizes: 2 columns at spacing 1.4375 and scale 0.5
    // make the collider 1.4375 wide.
    const float s = layoutSpacing * scale;
    m_boxCollider2D->SetSize({s * static_cast<float>(column), s * static_cast<float>(row)});
    Platform::Node* checkmark = m_tweenCheckmark->GetNode();
    const glm::vec3 at = checkmark->LocalPosition();
    // Half the width to the right and half the height down is the corner; the offset pulls the
    // mark back inside. For a 2 x 2 grid with s 1.4375 and offset 0.3 that is x 1.1375, y -1.1375.
    checkmark->SetLocalPosition({static_cast<float>(column) * 0.5f * s - m_checkmarkOffset, -static_cast<float>(row) * 0.5f * s + m_checkmarkOffset, at.z});
}

Platform::Task<> SameSample1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const auto& tasks = setupData.Tables().Get<WorkSameSample1Master>("tasks");
    const std::string tasksName = setupData.Row().TablePath("tasks");
    // The indexing of m_scales and m_commonLayoutNames below has no range test of its own; it
    // rests on this check of the grid size and panel count.
    setupData.Tables().CheckOnce([&] { Check(tasks, tasksName, m_scales.size(), m_commonLayoutNames.size()); });
    const WorkSameSample1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(tasksName + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int n = task->Size(), cellCount = n * n;

    // Shape number j (from 1) shows the j-th of the drawn pictures; index 0 is an empty cell.
    const int shapeKinds = *std::max_element(task->ShapeNumbers().begin(), task->ShapeNumbers().end());
    // One candidate question. files[j - 1] is the picture file of shape number j, so the three
    // parts have to be drawn and kept together.
    struct Drawn {
        Cells sample;
        std::vector<Cells> wrongs;
        std::vector<int> files;
    };
    // A small grid of two shapes has few samples: one drawn again with its pictures would ask a
    // task of the mission again. The question is each panel's pictures in their cells.
    const Drawn drawn = AskedInScene::DrawNew(
        [&] {
            Drawn d;
            d.sample = DrawPlayableSample(*task, tasksName);
            // One panel is left for the sample itself: 4 choices need 3 wrong arrangements.
            d.wrongs = DrawWrongArrangements(d.sample, n, task->ChoiceCount() - 1);
            // shapeKinds is the largest shape number, not the count of different ones. With
            // numbers 1 and 3 three files are asked for, so that files[2] exists for shape 3.
            d.files = Sorvel::EnumerableExtensionMethods::RandomElements(task->ShapeSpriteFileNames(), shapeKinds);
            return d;
        },
        [](const Drawn& d) {
            // Writes a grid as picture files instead of shape numbers, so two draws that look
            // alike give the same text even if their numbering differs. Cells 1, 0, 2, 1 with
            // files 7 and 4 become "7,0,4,7,".
            const auto shown = [&d](const Cells& cells) {
                std::string pictures;
                for (const int cell : cells) pictures += (cell > 0 ? std::to_string(d.files[static_cast<size_t>(cell - 1)]) : "0") + ",";
                return pictures;
            };
            std::vector<std::string> wrongs;
            for (const Cells& wrong : d.wrongs) wrongs.push_back(shown(wrong));
            // The wrong grids count without their order, since the answers are shuffled afterwards
            // anyway.
            return "same_sample:" + shown(d.sample) + "\n" + AskedInScene::Unordered(std::move(wrongs));
        });
    const Cells& sample = drawn.sample;
    std::vector<Cells> answers = drawn.wrongs;
    answers.push_back(sample);
    Sorvel::EnumerableExtensionMethods::Shuffle(answers);
    // The sample is found again by value after the shuffle. This is unambiguous because
    // DrawWrongArrangements returns no grid equal to it.
    m_correctIndex = static_cast<int>(std::find(answers.begin(), answers.end(), sample) - answers.begin());

    // Both lists are indexed from size or count 1: a 3 x 3 grid uses m_scales[2], and 4 panels use
    // m_commonLayoutNames[3].
    const float scale = m_scales[static_cast<size_t>(n - 1)];
    const std::string& layoutName = m_commonLayoutNames[static_cast<size_t>(task->ChoiceCount() - 1)];
    const auto& layouts = CommonLayoutMasterTable::All();
    const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const CommonLayoutMaster& row) { return row.FileName() == layoutName; });
    // A layout with more places than panels is accepted; one with fewer could not seat every
    // answer.
    if (layout == layouts.end() || layout->Number() < task->ChoiceCount())
        throw Platform::InvalidOperationException("SameSample1Controller: no layout \"" + layoutName + "\" of " + std::to_string(task->ChoiceCount()));

    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    for (int file : drawn.files)
        loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync("Sprites/shape_sprite/" + std::to_string(file) + ".png", this));
    // The leading null is the picture of cell value 0. The loads are awaited in the order of
    // drawn.files, so pictures[j] belongs to shape number j whichever load ends first.
    std::vector<std::shared_ptr<Platform::Sprite>> pictures{nullptr};
    for (auto& load : loads) pictures.push_back(co_await load);

    m_sampleShapePanel->Setup(n, cellCount, sample, pictures, m_shapeSpriteLayoutSpacing, scale);
    const std::vector<AnswerButton*> panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_answerButtonSource.Get(), task->ChoiceCount(), layout->GetLocalPositions(m_answerButtonLayoutSpacing));
    for (size_t i = 0; i < panels.size(); ++i) {
        AnswerButton* panel = panels[i];
        // i is the position in the shuffled answers, the same numbering as m_correctIndex.
        panel->Setup(n, n, cellCount, answers[i], pictures, m_shapeSpriteLayoutSpacing, scale, [this, i, panel] { AnswerAsync(static_cast<int>(i), panel).Forget(); });
    }
    setupData.SetRowTitle({});
}

Platform::Task<> SameSample1Controller::AnswerAsync(int index, AnswerButton* panel) {
    auto block = TapBlocker::Block("SameSample1.Answer");
    // The component may be destroyed during the delay below, so this reference is tested before
    // m_scene is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    const bool isCorrect = index == m_correctIndex;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    // A wrong tap ends here without calling Answer, and leaving the coroutine releases the tap
    // block, so the question stays open for another try.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SameSample::SameSample1
