/*
 * Draws one picture, shows it on a sample and on a copy at another angle, and lets a finger turn
 * the copy until the two agree. SetupAsync reads the row, loads the sprite and only then
 * subscribes to the touch. OnStarted stores the finger's place and the copy's angle, and OnMoved
 * works out each new angle from that stored pair. The first match snaps the copy to the sample's
 * angle and starts AnswerAsync, which sets m_isCorrect so that Ignored stops further turning.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite3/WisdomRotateSprite3Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Master/Generated/Scripts/Runtime/WorkWisdomRotateSprite2PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/Common/RotatePictureSets.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite3/FingerTurn.h"

namespace MyProject::WisdomRotateSprite3 {

PLATFORM_REGISTER_COMPONENT(WisdomRotateSprite3Controller, WisdomRotateSprite3Controller);

namespace {
float AngleZ(const Platform::SpriteRenderer& renderer) { return renderer.GetNode()->LocalEulerAngles().z; }
void SetAngleZ(Platform::SpriteRenderer& renderer, float angle) { renderer.GetNode()->SetLocalEulerAngles({0.0f, 0.0f, angle}); }
}  // namespace

Platform::Task<> WisdomRotateSprite3Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // Kept in the frame: the picture loads before the title is set.
    const WorkMixPatternSetupData setupData = given;
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& sets = tables.Get<WorkWisdomRotateSprite2PatternMaster>("patterns").All();
    const std::vector<int>& startAngles = row.Ints("startAngles");
    const std::vector<int>& offsets = row.Ints("offsets");
    // The checks cover the whole lists, not just the values drawn below, so a bad entry is
    // reported even when this draw would not have picked it. The angle check depends on
    // m_threshold: a larger one refuses more offsets.
    tables.CheckOnce([&] {
        RotatePictureSets::Check(row.TablePath("patterns"), sets);
        if (const std::string fault = AnglesFault(startAngles, offsets, m_threshold); !fault.empty())
            throw MasterDataException(row.Id() + ": " + fault);
    });
    m_scene = setupData.WorkMixScene();
    const CommonSpriteMaster* picture = RotatePictureSets::Draw(row.TablePath("patterns"), sets, 1);
    if (!picture) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no picture to turn");
    const float start = static_cast<float>(Sorvel::EnumerableExtensionMethods::ElementAtRandom(startAngles));
    const float offset = static_cast<float>(Sorvel::EnumerableExtensionMethods::ElementAtRandom(offsets));
    // The sample stands offset degrees on from the copy: start 300 and offset 90 give 390, wrapped
    // to 30. The wrap is needed because OnMoved compares this with an angle already in 0 to 360.
    m_correctAngle = Normalize360(start + offset);

    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*picture, this);
    // The component can be destroyed while the sprite loads, so no member may be touched before
    // this test.
    if (!alive) co_return;
    m_sampleSpriteRenderer->SetSprite(sprite);
    m_controlSpriteRenderer->SetSprite(sprite);
    SetAngleZ(*m_sampleSpriteRenderer, m_correctAngle);
    SetAngleZ(*m_controlSpriteRenderer, start);

    Sorvel::SingleTouchEvent& touch = *m_singleTouchEvent;
    // The handlers capture this, so their ids are kept for OnDestroy to remove them.
    m_startedId = touch.OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
    m_movedId = touch.OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
    Sorvel::SingleTouchEventExtensionMethods::SetData(touch, &m_scene->WorkArea());
    setupData.SetRowTitle({});
}

void WisdomRotateSprite3Controller::OnDestroy() {
    if (Sorvel::SingleTouchEvent* touch = m_singleTouchEvent.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
    }
}

bool WisdomRotateSprite3Controller::Ignored() const {
    // The order matters: m_scene is tested before the last term dereferences it.
    return m_isCorrect || !m_scene || TapBlocker::IsBlock() || IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_scene);
}

// The finger's place from the middle the copy turns round, both in the world: the screen's root need not
// stand at the world's origin.
glm::vec2 WisdomRotateSprite3Controller::FromPivot(glm::vec2 screenPoint) const {
    const Platform::Camera* camera = m_scene->WorkArea().Camera();
    if (!camera) camera = Platform::Camera::main();
    // With no camera at all, the screen point itself serves as the world point.
    const glm::vec3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}) : glm::vec3(screenPoint, 0.0f);
    return glm::vec2(world) - glm::vec2(m_controlArea->Position());
}

void WisdomRotateSprite3Controller::OnStarted(glm::vec2 screenPoint) {
    if (Ignored()) return;
    m_startWorldPoint = FromPivot(screenPoint);
    m_startAngle = AngleZ(*m_controlSpriteRenderer);
}

void WisdomRotateSprite3Controller::OnMoved(glm::vec2 screenPoint) {
    if (Ignored()) return;
    // The turn is measured from where the touch began, not from the last move, so rounding does
    // not add up. From a start angle of 40, a finger going from (1, 0) to (0, 1) about the pivot
    // turns +90 and the copy stands at 130. Past half a turn SignedAngle jumps from 180 to -180,
    // which the wrap makes the same angle.
    const float angle = Normalize360(m_startAngle + SignedAngle(m_startWorldPoint, FromPivot(screenPoint)));
    SetAngleZ(*m_controlSpriteRenderer, angle);
    if (!Matches(angle, m_correctAngle, m_threshold)) return;
    // The match may still be off by almost the threshold; this closes the gap.
    SetAngleZ(*m_controlSpriteRenderer, m_correctAngle);
    AnswerAsync().Forget();
}

Platform::Task<> WisdomRotateSprite3Controller::AnswerAsync() {
    // Held in the coroutine's frame, so it lasts through the delay and the scene's answer.
    auto block = TapBlocker::Block("WisdomRotateSprite3.Answer");
    // Set before the first wait: the rest of this touch is ignored.
    m_isCorrect = true;
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenSpriteCorrect->Play();
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomRotateSprite3
