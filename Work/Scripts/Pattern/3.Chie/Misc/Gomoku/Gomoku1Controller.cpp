/*
 * Sets up a board where one doughnut is dragged to the cell that completes the lines, and judges
 * each drop. SetupAsync draws a stage, lays circles and drops over the same grid, and places the
 * line frames hidden. The card's drop callback leads to AnswerAsync, which reports a miss and
 * leaves the board open, or shows the frames in turn before it reports the answer. Both share a
 * Context that holds the scene and the correct drop. Validate reads the stages through the same
 * ReadStage as the setup, so a bad stage file shows up in the check.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Controller.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Gomoku/Gomoku1Stage.h"

namespace MyProject::Gomoku::Gomoku1 {

PLATFORM_REGISTER_COMPONENT(Gomoku1Controller, Gomoku1Controller);

namespace {

JsonStage ReadStage(const TextAssetsSetting& stages, int patternId) {
    const Platform::TextAsset* asset = stages.GetByPatternId(patternId);
    if (!asset) throw Platform::InvalidOperationException("no rows-of-three stage file " + std::to_string(patternId));
    // The asset's name goes along with its text for the parser to use.
    return JsonStage::Parse(asset->text(), asset->Name());
}

}  // namespace

// What a drop needs to be judged. It is held by shared_ptr, so the card's callback and a running
// answer each keep it alive.
struct Gomoku1Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::vector<DropComponent*> drops;
    DropComponent* correctDrop = nullptr;
};

void Gomoku1Controller::Validate(const TaskTable& tasks, const std::string& tableName, const TextAssetsSetting& stages) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId());
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern to draw");
        for (int patternId : task.PatternIds()) {
            try {
                // The parsed stage is thrown away; only whether reading it throws matters here.
                ReadStage(stages, patternId);
            } catch (const Platform::Exception& e) {
                // Wraps a missing file and a parse error alike, so the message says where the id
                // came from, as in "task 3, pattern 12: no rows-of-three stage file 12" after the
                // table's name.
                throw Platform::InvalidOperationException(where + ", pattern " + std::to_string(patternId) + ": " + e.what());
            }
        }
    }
}

Platform::Task<> Gomoku1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Validate is handed over as the table's check, with the path serving as the table name in its
    // messages.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [this](const TaskTable& table, const std::string& path) { Validate(table, path, m_textAssetsSetting); });
    const JsonStage stage = ReadStage(m_textAssetsSetting, UsedPatternIds::GetUnusedPatternId(task));
    const int width = stage.Width(), height = stage.Height();
    const int count = width * height;
    const int correct = stage.CorrectIndex();

    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();

    // One picture is drawn for the whole task; the circles, the card, its shadow and the outline
    // all use it, so the dragged doughnut matches those on the board.
    Platform::Task<std::shared_ptr<Platform::Sprite>> load =
        ILoadableSpriteExtensionMethods::LoadSpriteAsync(UsedCharacters::UnusedElementAtRandom(SPRITE_PATHS), this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await load;
    if (!sprite) throw Platform::InvalidOperationException("no doughnut picture");

    // Uses the same count, width and spacing as the clones below, so index i means the same cell
    // in positions, circles and drops.
    const std::vector<glm::vec2> positions = CloneExtensionMethods::GetCenterPositions(count, width, glm::vec2(m_layoutSpacing));
    const std::vector<LineType>* lines[] = {&stage.LineTypes1(), &stage.LineTypes2()};
    // Frame k belongs to line list k. The loop stops at the shorter of the two, and an unset frame
    // is skipped.
    for (size_t k = 0; k < m_correctFrames.size() && k < 2; ++k) {
        Platform::SpriteRenderer* frame = m_correctFrames[k].Get();
        if (!frame) continue;
        // The one index serves twice: it picks the line type that gives the frame's angle and
        // width, and the cell the frame is centred on.
        const int middle = JsonStage::LineIndex(*lines[k]);
        const LineFrame look = FrameOf((*lines[k])[static_cast<size_t>(middle)]);
        Sorvel::ComponentExtensionMethods::SetLocalPosition(frame, positions[static_cast<size_t>(middle)]);
        Sorvel::ComponentExtensionMethods::SetLocalEulerAngleZ(frame, look.angle);
        // Only the width follows the line; the frame keeps the height it already had.
        frame->SetSize({look.width, frame->size().y});
        // Stays hidden until AnswerAsync shows it, since a visible frame would give the answer
        // away.
        Sorvel::ComponentExtensionMethods::SetActive(frame, false);
    }

    CloneExtensionMethods::Clone(m_cellBorderSource.Get(), count, width, m_layoutSpacing);
    const std::vector<Platform::SpriteRenderer*> circles = CloneExtensionMethods::Clone(m_circleSource.Get(), count, width, m_layoutSpacing);
    context->drops = CloneExtensionMethods::Clone(m_dropSource.Get(), count, width, m_layoutSpacing);
    // Each cell has both a circle and a drop, and exactly one of them is active: a filled cell
    // shows its circle, any other cell takes the card.
    for (int i = 0; i < count; ++i) {
        const bool isCircle = stage.ObjectTypes()[static_cast<size_t>(i)] == ObjectType::CIRCLE;
        circles[static_cast<size_t>(i)]->SetSprite(sprite);
        Sorvel::ComponentExtensionMethods::SetActive(circles[static_cast<size_t>(i)], isCircle);
        Sorvel::ComponentExtensionMethods::SetActive(context->drops[static_cast<size_t>(i)], !isCircle);
    }
    context->correctDrop = context->drops[static_cast<size_t>(correct)];

    // Every drop is accepted here, right or wrong; the judging is left to AnswerAsync. The
    // callback copies the shared pointer, so the Context lives on after the setup ends.
    m_spriteCard->Setup(sprite, [](DropComponent*) { return true; }, {}, {},
                        [this, context](DropComponent* target) { AnswerAsync(context, target).Forget(); });
    m_spriteCard->SetShadowSprite(sprite);
    if (auto* outline = m_outline.Get()) outline->SetSprite(sprite);

    // Each cell takes one spacing: 5 cells at a spacing of 1.5 make a board of 7.5, and the frame,
    // 0.5 larger in each direction, is 8.
    const glm::vec2 board{static_cast<float>(width) * m_layoutSpacing, static_cast<float>(height) * m_layoutSpacing};
    if (auto* background = m_background.Get()) background->SetSize(board);
    if (auto* frame = m_frame.Get()) frame->SetSize(board + glm::vec2(0.5f));
    // The checkmark starts from the last cell and moves by plus the offset in x and minus it in y:
    // a cell at (3, -3) with offset 1 puts it at (4, -4).
    if (auto* checkmark = m_tweenCheckmark.Get())
        Sorvel::ComponentExtensionMethods::SetLocalPosition(checkmark, positions.back() + glm::vec2(m_checkMarkOffset, -m_checkMarkOffset));

    setupData.SetRowTitle({});
}

// The context is taken by value so that the coroutine holds its own share across the waits.
Platform::Task<> Gomoku1Controller::AnswerAsync(std::shared_ptr<Context> context, DropComponent* target) {
    // Held in a local until the coroutine ends, so it covers the whole run of delays after a right
    // drop as well as the early return after a miss.
    auto block = TapBlocker::Block("Gomoku1.Answer");
    // Compares addresses, so the drop must be the very clone SetupAsync stored as correct.
    const bool isCorrect = target == context->correctDrop;
    // Every cell takes the doughnut again, the one it lies on included.
    target->SetCanDrop(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    if (auto* checkmark = m_tweenCheckmark.Get()) checkmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The frames appear one at a time, each with its sound and its own delay; an unset frame costs
    // no wait. With two frames there are three delays in all, counting the one after the
    // checkmark.
    for (const auto& frameRef : m_correctFrames) {
        Platform::SpriteRenderer* frame = frameRef.Get();
        if (!frame) continue;
        SePlayer::PlayAsync(m_audioClip, 1.0f).Forget();
        // The frame was hidden in the setup, so it is made active before its scaling starts.
        Sorvel::ComponentExtensionMethods::SetActive(frame, true);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(frame);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    // Comes last so that the scene hears of the answer only after every frame has been shown.
    co_await context->scene->Answer();
}

}  // namespace MyProject::Gomoku::Gomoku1
