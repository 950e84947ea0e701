/*
 * Places the base and answer pictures of a dot-to-dot from the same marker data, so that one lies
 * exactly over the other. AnswerSprite reuses the base placement, then hides its renderer until
 * PlayInAsync fades it in. Setup has to run before PlayInAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Sprite/ConnectTheDotsSprites.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(BaseSprite, ConnectTheDotsBaseSprite, "ConnectTheDots::BaseSprite");
PLATFORM_REGISTER_COMPONENT_SCOPED(AnswerSprite, ConnectTheDotsAnswerSprite, "ConnectTheDots::AnswerSprite");

namespace {
// The pictures sit a little above the file's place so the dots' labels do not cover their feet.
constexpr float kPictureLift = 0.09f;
constexpr float kFadeInSeconds = 0.5f;
}  // namespace

void BaseSprite::Setup(const MarkerDataAsset& data, std::shared_ptr<Platform::Sprite> sprite) {
    if (!m_spriteRenderer) throw Platform::NullReferenceException("ConnectTheDots::BaseSprite.m_spriteRenderer");
    m_spriteRenderer->SetSprite(std::move(sprite));
    Platform::Node* node = GetNode();
    // A file position of y = 1.0 ends up at 1.09. The z already on the node is kept, as the file
    // has none.
    node->SetLocalPosition({data.SpritePosition.x, data.SpritePosition.y + kPictureLift, node->LocalPosition().z});
    node->SetLocalEulerAngles({0.0f, 0.0f, data.SpriteRotation});
    node->SetLocalScale({data.SpriteScale, data.SpriteScale, 1.0f});
}

// Hides the base method rather than overriding it: called through a BaseSprite reference, the base
// version runs and the picture stays visible.
void AnswerSprite::Setup(const MarkerDataAsset& data, std::shared_ptr<Platform::Sprite> sprite) {
    BaseSprite::Setup(data, std::move(sprite));
    // Only the renderer is switched off; the node stays as it is, ready to carry the fade.
    m_spriteRenderer->SetEnabled(false);
}

Platform::Task<> AnswerSprite::PlayInAsync() {
    // Not checked for null here; Setup has already thrown if the renderer is missing.
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    renderer->SetEnabled(true);
    Platform::Color c = renderer->color();
    // The fade runs from the current alpha, so it must be cleared first or the picture would
    // appear at once.
    c.a = 0.0f;
    renderer->SetColor(c);
    co_await Platform::ToTask(Platform::DOFade(renderer, 1.0f, kFadeInSeconds).SetLink(GetNode()), GetNode()->DestroyToken());
}

}  // namespace MyProject::ConnectTheDots
