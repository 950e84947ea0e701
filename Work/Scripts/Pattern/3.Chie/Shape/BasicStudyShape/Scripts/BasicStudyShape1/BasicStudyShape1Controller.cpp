/*
 * Runs a task with a single picture whose tap reveals the basic shape hidden in it. SetupAsync
 * finds the checked row, loads the picture and voices, and lays the shape over the picture with
 * zero alpha and its outline inactive. The tap starts AnswerAsync, a chain of awaited steps from
 * fade to outline, slide, voice and name, which ends by answering the scene. The two share
 * m_scene, m_shape and m_voicePlayer, which setup fills before the button gets its handler. Since
 * the component can go away during a wait, the chain tests itself after each one.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Scripts/BasicStudyShape1/BasicStudyShape1Controller.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Master/Generated/Scripts/Runtime/WorkBasicStudyShape3Master.h"

namespace MyProject::BasicStudyShape1 {

PLATFORM_REGISTER_COMPONENT(BasicStudyShape1Controller, BasicStudyShape1Controller);

namespace {
// The pause between the end of the shape's fade-in and the start of its outline.
constexpr float kBeforeOutlineSeconds = 0.25f;
constexpr float kNameShownSeconds = 1.5f;
// Counted from the moment the scene is told of the answer, not from when the name appeared. The
// name thus stands 1.5 + 0.75 = 2.25 seconds after its tween in before it starts to leave.
constexpr float kBeforeNameOutSeconds = 0.75f;

// Takes the voice of each shape in the table rather than the task's alone, so the list does not
// depend on the row.
std::vector<std::string> ShapeVoices() {
    std::vector<std::string> voices;
    for (const ChieShapeMaster& shape : ChieShapeMasterTable::All()) voices.push_back(shape.VoiceFileName());
    return voices;
}

std::shared_ptr<Platform::Sprite> ShapeSprite(const std::vector<Platform::AssetRef<Platform::Sprite>>& sprites, const ChieShapeMaster& shape,
                                                    const char* what) {
    // Shape ids count from 1 and the sprite lists from 0, so id 1 reads index 0. An id of 0 wraps
    // to a huge size_t and is caught by the range test below, together with ids past the end of
    // the list.
    const size_t index = static_cast<size_t>(shape.ChieShapeId() - 1);
    if (index >= sprites.size() || !sprites[index])
        throw Platform::InvalidOperationException(std::string("shape study: no ") + what + " picture for " + shape.Name());
    return sprites[index].Shared();
}
}  // namespace

// Stops at the first bad row. SetupAsync uses the shape, picture and colour it looks up without
// testing them for null, so a new lookup there needs its check here.
void BasicStudyShape1Controller::Validate(const TaskTable& tasks, const std::string& path) {
    for (const WorkBasicStudyShape3Master& row : tasks) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        if (!ShapeTypeExtensionMethods::GetMaster(row.GetShapeType())) throw Platform::InvalidOperationException(where + ": no shape");
        const ShapeSpriteMaster* picture = ShapeSpriteMasterTable::FindByShapeSpriteIdCanBeNull(row.ShapeSpriteId());
        if (!picture) throw Platform::InvalidOperationException(where + ": no picture " + std::to_string(row.ShapeSpriteId()));
        // Runs after the shape and picture tests, because it reads the picture and names the
        // shape. A circle row that points at a star's picture ends here.
        if (picture->GetShapeType() != row.GetShapeType())
            throw Platform::InvalidOperationException(where + ": picture " + std::to_string(row.ShapeSpriteId()) + " is not a " +
                                                      ShapeTypeExtensionMethods::GetName(row.GetShapeType()));
        if (!CommonSpriteColorTypeExtensionMethods::GetColorMaster(row.ColorType()))
            throw Platform::InvalidOperationException(where + ": no colour " + std::to_string(static_cast<int>(row.ColorType())));
    }
}

Platform::Task<> BasicStudyShape1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, since the caller's record may be gone after the first co_await and SetRowTitle is
    // still called on it at the very end.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkBasicStudyShape3Master& row = KanaTaskTable::FindTaskRow<WorkBasicStudyShape3Master>(setup, &Validate);
    m_shape = ShapeTypeExtensionMethods::GetMaster(row.GetShapeType());
    const ShapeSpriteMaster* picture = ShapeSpriteMasterTable::FindByShapeSpriteIdCanBeNull(row.ShapeSpriteId());
    const CommonSpriteColorMaster* color = CommonSpriteColorTypeExtensionMethods::GetColorMaster(row.ColorType());
    // Read into locals here, so that nothing after the first co_await goes back to the row.
    const float offsetX = row.OffsetX(), offsetY = row.OffsetY();

    // Both loads are requested before either is awaited, so neither has to wait for the other to
    // finish.
    auto sprite = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    auto voices = VoicePlayer::LoadAsync(this, ShapeVoices());
    std::shared_ptr<Platform::Sprite> loaded = co_await std::move(sprite);
    co_await std::move(voices);

    m_messageText->SetText(m_shape->Name());
    m_spriteRenderer->SetSprite(std::move(loaded));
    // Set only after the loads, when m_shape, m_voicePlayer and m_scene are in place for
    // AnswerAsync. A click handler cannot await, hence Forget.
    m_spriteButton->SetOnClick([this] { AnswerAsync().Forget(); });

    m_shapeSpriteRenderer->SetSprite(ShapeSprite(m_chieShapeSpriteSetting, *m_shape, "shape"));
    Platform::Color hidden = color->Color();
    // Keeps the row's red, green and blue and clears only alpha, so the later fade-in has nothing
    // but opacity to bring up.
    hidden.a = 0.0f;
    m_shapeSpriteRenderer->SetColor(hidden);
    Platform::Node* shapeNode = m_shapeSpriteRenderer->GetNode();
    const glm::vec3 at = shapeNode->LocalPosition();
    // The row moves the shape in x and y to fit the picture, while z keeps the scene's value. The
    // slide later changes x only: a shape placed at (0.5, 0.2) ends at (3.5, 0.2).
    shapeNode->SetLocalPosition({offsetX, offsetY, at.z});
    m_shapeOutline->Setup(ShapeSprite(m_chieShapeSpriteOutlineSetting, *m_shape, "outline"), color->OutlineColor());

    // The tap area sits on the picture's parent node, so its sequence-in brings in the parent.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButton.Get());
    setup.SetRowTitle({});
}

Platform::Task<> BasicStudyShape1Controller::AnswerAsync() {
    // One tap reveals; taps while it runs, or after, change nothing.
    if (m_isTouched) co_return;
    // Set before the first co_await, so a second tap finds it true even while this one is still
    // waiting. It is not cleared again, which makes the reveal a one-time event.
    m_isTouched = true;
    // Lives in the coroutine's frame, so it lasts across all the waits below and ends at whichever
    // co_return is taken.
    auto block = TapBlocker::Block("BasicStudyShape1.Answer");
    // The frame can outlive the component. This reference tests false once the component is gone,
    // and no member may be touched after a wait until it has been tested.
    const Platform::Ref<Platform::Component> alive(this);
    m_tweenSpriteCorrect->Play();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;

    // Awaited to the end, so the shape is fully in before its outline begins.
    co_await TweenAddToExtensionMethods::AddTo(m_tweenFadeInOneShot->PlayTween(), this);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeOutlineSeconds);
    if (!alive) co_return;
    co_await m_shapeOutline->PlayAsync();
    if (!alive) co_return;

    // Picture and shape part in opposite directions to local x -3.5 and 3.5. Both tweens exist
    // before WhenAll waits on them, so they run side by side and the step takes one second, not
    // two.
    Platform::Tween picture = Platform::DOLocalMoveX(m_spriteParent.Get(), -kSlideX, kSlideSeconds).SetEase(Platform::Ease::OutCubic);
    Platform::Tween shape = Platform::DOLocalMoveX(m_shapeSpriteRenderer->GetNode(), kSlideX, kSlideSeconds).SetEase(Platform::Ease::OutCubic);
    co_await Platform::WhenAll(TweenAddToExtensionMethods::AddTo(picture, this), TweenAddToExtensionMethods::AddTo(shape, this));
    if (!alive) co_return;
    // Slots of this list may be left empty in the scene and are skipped.
    for (const Platform::Ref<TweenSpriteCorrect>& correct : m_tweenSpriteCorrects)
        if (correct) correct->Play();

    co_await m_voicePlayer->PlayAsync(m_shape->VoiceFileName(), false);
    if (!alive) co_return;
    co_await TweenAddToExtensionMethods::AddTo(m_tweenTextInOut->PlayInOnly(), this);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kNameShownSeconds);
    if (!alive) co_return;
    // Not awaited, so the scene gets its answer at once while the name is still showing. Awaiting
    // it would hold the answer back by at least 0.75 seconds.
    PlayNameOutAsync().Forget();
    co_await m_scene->Answer();
}

Platform::Task<> BasicStudyShape1Controller::PlayNameOutAsync() {
    // Needs its own reference, because this coroutine runs on independently of the AnswerAsync
    // that started it.
    const Platform::Ref<Platform::Component> alive(this);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeNameOutSeconds);
    if (alive) m_tweenTextInOut->PlayOutOnly();
}

}  // namespace MyProject::BasicStudyShape1
