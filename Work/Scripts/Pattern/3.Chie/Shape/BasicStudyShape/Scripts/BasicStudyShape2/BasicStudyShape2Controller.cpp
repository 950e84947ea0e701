/*
 * Shows one button for each shape picture that a task row names and ends once each of them has
 * been tapped. Columns fixes the shape order, Pictures drops the ids that have no picture, and the
 * positions in that shortened list then tie together pictures, names, sprites, buttons and the set
 * of what is left to find. SetupAsync puts this state in a shared Screen, which the click handler
 * passes to AnswerAsync on each tap. The tap that empties the set answers the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Scripts/BasicStudyShape2/BasicStudyShape2Controller.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Master/Generated/Scripts/Runtime/WorkBasicStudyShape2Master.h"

namespace MyProject::BasicStudyShape2 {

PLATFORM_REGISTER_COMPONENT(BasicStudyShape2Controller, BasicStudyShape2Controller);

namespace {
// The columns in shape order, each with the shape its picture must have.
std::vector<std::pair<ShapeType, int>> Columns(const WorkBasicStudyShape2Master& row) {
    // All five columns are returned, even those whose id matches no picture; the callers decide
    // what to do with them. This order becomes the order of the buttons.
    return {{ShapeType::CIRCLE, row.CircleSpriteId()},
            {ShapeType::TRIANGLE, row.TriangleSpriteId()},
            {ShapeType::SQUARE, row.SquareSpriteId()},
            {ShapeType::STAR, row.StarSpriteId()},
            {ShapeType::HEART, row.HeartSpriteId()}};
}

// Returns null for an id that is not in the table. That is no error here: it is how a row leaves a
// shape out.
const ShapeSpriteMaster* FindPicture(int id) {
    for (const ShapeSpriteMaster& picture : ShapeSpriteMasterTable::All())
        if (picture.ShapeSpriteId() == id) return &picture;
    return nullptr;
}

std::vector<std::string> ShapeVoices() {
    std::vector<std::string> voices;
    for (const ChieShapeMaster& shape : ChieShapeMasterTable::All()) voices.push_back(shape.VoiceFileName());
    return voices;
}
}  // namespace

// State of one task, owned jointly by the click handler and the running answers. The vectors
// pictures and buttons run in parallel, and toFind holds indices into them, not picture ids.
struct BasicStudyShape2Controller::Screen {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voice;
    std::vector<const ShapeSpriteMaster*> pictures;
    std::vector<SpriteButtonWithCheckmark*> buttons;
    // The pictures not touched yet.
    std::set<int> toFind;
    // Set by the tap that finds the last picture; a tap handled after that returns at once.
    bool answered = false;
};

std::vector<const ShapeSpriteMaster*> BasicStudyShape2Controller::Pictures(const WorkBasicStudyShape2Master& row) {
    std::vector<const ShapeSpriteMaster*> pictures;
    // Missing pictures close the gap rather than leave a null. If circle and square have pictures
    // but triangle, star and heart do not, circle gets index 0 and square index 1, so an index
    // says nothing about the shape.
    for (const auto& [shape, id] : Columns(row))
        if (const ShapeSpriteMaster* picture = FindPicture(id)) pictures.push_back(picture);
    return pictures;
}

void BasicStudyShape2Controller::Validate(const TaskTable& tasks, const std::string& path) {
    for (const WorkBasicStudyShape2Master& row : tasks) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        // One picture is enough for a task; only a row whose five ids all miss is refused.
        if (Pictures(row).empty()) throw Platform::InvalidOperationException(where + ": no shape picture to show");
        // Walks the columns again because Pictures has lost which column each picture came from.
        // Ids without a picture pass, while a star's picture in the circle column throws.
        for (const auto& [shape, id] : Columns(row))
            if (const ShapeSpriteMaster* picture = FindPicture(id); picture && picture->GetShapeType() != shape)
                throw Platform::InvalidOperationException(where + ": picture " + std::to_string(id) + " is not a " +
                                                          ShapeTypeExtensionMethods::GetName(shape));
    }
}

Platform::Task<> BasicStudyShape2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto screen = std::make_shared<Screen>();
    screen->scene = setup.WorkMixScene();
    screen->voice = WorkVoicePlayer::Create(this, screen->scene);
    const WorkBasicStudyShape2Master& row = KanaTaskTable::FindTaskRow<WorkBasicStudyShape2Master>(setup, &Validate);
    screen->pictures = Pictures(row);
    const int count = static_cast<int>(screen->pictures.size());
    // Starts with each index still to find: three pictures give {0, 1, 2}.
    for (int i = 0; i < count; ++i) screen->toFind.insert(i);

    // Pictures, layout and the five shapes' voices at once.
    auto pictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(screen->pictures), this);
    auto voices = VoicePlayer::LoadAsync(this, ShapeVoices());
    // The count is that of the pictures found, so a row with three filled columns asks for a
    // layout of three and leaves no holes on the screen.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, m_maxColumnRowData.Data());
    const auto sprites = co_await std::move(pictures);
    co_await std::move(voices);

    screen->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_shapeButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    std::vector<std::optional<std::string>> names;
    // Built in picture order, because Setup below gets buttons, names and sprites as parallel
    // lists.
    for (const ShapeSpriteMaster* picture : screen->pictures) names.emplace_back(picture->ShapeName());
    // The taps hold the task's state once SetupAsync has returned.
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this, screen](int i, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(screen, i, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(screen->buttons, names, sprites, onClick);
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->buttons);
    setup.SetRowTitle({});
}

// Takes the screen by value, so each running answer keeps the state alive through its own waits.
Platform::Task<> BasicStudyShape2Controller::AnswerAsync(std::shared_ptr<Screen> screen, int index, SpriteButtonWithCheckmark* button) {
    if (screen->answered) co_return;
    // Held for this answer only. Its scope ends with the coroutine, so the player can go on to the
    // next picture.
    auto block = TapBlocker::Block("BasicStudyShape2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // The voice call comes first, and the sound, name and checkmark follow when it returns. The
    // index is the button's position and must be within pictures, or at() throws.
    co_await screen->voice->PlayAsync(screen->pictures.at(static_cast<size_t>(index))->ShapeMaster()->VoiceFileName(), false);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, screen->buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Erasing an index that is already gone does nothing, so repeated taps replay the name without
    // counting twice. With three pictures, taps on 0, 0, 2, 1 leave {1, 2}, {1, 2}, {1} and {},
    // and the fourth tap ends the task.
    screen->toFind.erase(index);
    if (!screen->toFind.empty()) co_return;
    // Set before the closing waits, so no other tap can start a second ending during them.
    screen->answered = true;
    // The player's own task is awaited too before the closing delay and the scene's answer.
    co_await screen->voice->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await screen->scene->Answer();
}

}  // namespace MyProject::BasicStudyShape2
