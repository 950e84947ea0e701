/*
 * Runs a task in which the finger rubs coloured squares away from a hidden picture. SetupAsync
 * draws a cell and a picture, waits for the sprite, then lays out the 171 squares and ties each
 * one to OnEnter. Each rubbed square is hidden, and CorrectSprite::IsShow then looks for squares
 * still lying over the outline. When none is left, AnswerAsync plays the effects and reports to
 * the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomScratch/Scripts/WisdomScratch1/WisdomScratch1Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PolygonCollider2DExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::WisdomScratch1 {

PLATFORM_REGISTER_COMPONENT(ColorSquare, WisdomScratch1ColorSquare);
PLATFORM_REGISTER_COMPONENT(CorrectSprite, WisdomScratch1CorrectSprite);
PLATFORM_REGISTER_COMPONENT(WisdomScratch1Controller, WisdomScratch1Controller);

void ColorSquare::Setup(const Platform::Color& color, std::function<void()> onEnter) {
    m_drawSquareComponent->Setup(std::move(onEnter));
    m_colorSpriteRenderer->SetColor(color);
}

// Switches off the whole node, not just the renderer, because IsShow must no longer find the
// square's collider.
void ColorSquare::Ease() { m_colorSpriteRenderer->GetNode()->SetActive(false); }

// Renderer and collider get the same sprite, so the outline that IsShow tests is that of the
// picture on screen. Only x and y are scaled; z stays as it was.
void CorrectSprite::Setup(bool isLarge, std::shared_ptr<Platform::Sprite> sprite) {
    const float scale = isLarge ? LARGE_SCALE : SMALL_SCALE;
    Platform::Node* node = GetNode();
    node->SetLocalScale({scale, scale, node->LocalScale().z});
    m_spriteRenderer->SetSprite(sprite);
    Sorvel::PolygonCollider2DExtensionMethods::UpdateFromSprite(m_polygonCollider2D.Get(), sprite.get());
}

// The overlap query has no filter and can return other colliders, so only those with a ColorSquare
// on their own node count as cover. m_results is a member so that its memory is reused from one
// rub to the next.
bool CorrectSprite::IsShow() {
    m_results.reserve(12);
    m_polygonCollider2D->OverlapCollider(Platform::ContactFilter2D::NoFilter(), m_results);
    for (const Platform::Collider2D* collider : m_results)
        if (collider->GetNode()->GetComponent<ColorSquare>()) return false;
    return true;
}

const CommonSpriteMaster* WisdomScratch1Controller::ChoosePicture(int taskId) {
    const CommonSpriteMaster* picture =
        taskId == 1 ? CommonSpriteMasterTable::FindByCommonSpriteId("103")
                    : UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterTable::DistinctAll(), [](const CommonSpriteMaster& row) {
                          return !row.IsIndependent() && row.IsUseWorkNumber();
                      });
    // Covers both ways of choosing: a missing fixed row and a random choice that finds nothing.
    if (!picture) throw Platform::InvalidOperationException("the catalogue has no picture for task id " + std::to_string(taskId));
    return picture;
}

Platform::Task<> WisdomScratch1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, because the coroutine still reads the data after its wait, when the caller's object
    // behind the reference may be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const bool isLarge = data.TaskId() < FIRST_SMALL_TASK_ID;
    // The END values are exclusive. Column 7 in row 3 gives cell 7 + 3 * 19 = 64; the possible
    // cells run from 41 to 88, which keeps the picture away from the grid's edges.
    m_cell = CellIndex(Sorvel::EngineRandom::Range(MIN_COLUMN, END_COLUMN), Sorvel::EngineRandom::Range(MIN_ROW, END_ROW));
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(COLORS.at(static_cast<size_t>(data.GetRepeatedIndex(static_cast<int>(COLORS.size())))));
    m_picture = ChoosePicture(data.TaskId());

    const Platform::Ref<Platform::Component> alive(this);
    auto loading = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_picture, this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await std::move(loading);
    // The component may have been destroyed during the load; its members must not be touched then.
    if (!alive) co_return;

    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(SQUARES, COLUMNS, glm::vec2(m_layoutSpacing));
    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), positions);
    m_correctSprite->Setup(isLarge, sprite);
    Platform::Node* picture = m_correctSprite->GetNode();
    // The picture takes its place from the same list as the squares, so m_cell is also the index
    // of the square over its centre. Its own z is kept.
    picture->SetLocalPosition(glm::vec3(positions.at(static_cast<size_t>(m_cell)), picture->LocalPosition().z));
    for (ColorSquare* square : m_squares) square->Setup(color, [this, square] { OnEnter(square); });

    // Needs the squares to exist already. 83 is 7 + 4 * 19 and 89 is 13 + 4 * 19: columns 7 and 13
    // of row 4, the middle one of nine.
    m_dragTutorial->Setup(data.TaskId() == 1, m_squares.at(HINT_FROM), m_squares.at(HINT_TO));
    data.SetRowTitle({{"name", m_picture->Name(), ""}});
}

// The square has to be hidden before the test, or it would itself still count as cover.
void WisdomScratch1Controller::OnEnter(ColorSquare* square) {
    m_dragTutorial->Stop();
    square->Ease();
    if (m_correctSprite->IsShow()) AnswerAsync().Forget();
}

Platform::Task<> WisdomScratch1Controller::AnswerAsync() {
    // Held in a local so that the block lasts until the coroutine ends, through the delay and the
    // scene's answer.
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_correctSprite.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // m_scene is a member, so it may be read after the delay only if the component still exists.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomScratch1
