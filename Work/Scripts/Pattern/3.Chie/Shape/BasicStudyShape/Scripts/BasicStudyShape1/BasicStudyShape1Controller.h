#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Scripts/Common/ShapeOutlineSpriteRenderer.h"

namespace MyProject {
class ChieShapeMaster;
class IWorkMixScene;
class WorkBasicStudyShape3Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::BasicStudyShape1 {

// One picture of a thing; the tap reveals the shape hidden in it: the shape fades in over the picture, its
// outline is drawn, the two slide apart and the shape's name is spoken and shown. Nothing is wrong.
class BasicStudyShape1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkBasicStudyShape3Master>;
    // Where picture and shape end up after the reveal (local x), and the slide's length.
    static constexpr float kSlideX = 3.5f;
    static constexpr float kSlideSeconds = 1.0f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task of the first row whose picture is missing, is
    // not of the row's shape, or whose shape or colour is none.
    static void Validate(const TaskTable& tasks, const std::string& path);

    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteRenderer;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    Platform::Ref<BasicStudyShape::ShapeOutlineSpriteRenderer> m_shapeOutline;
    Platform::Ref<Platform::TextMesh> m_messageText;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    // The pictures of the five shapes in shape order (circle, triangle, square, star, heart).
    std::vector<Platform::AssetRef<Platform::Sprite>> m_chieShapeSpriteSetting;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_chieShapeSpriteOutlineSetting;

private:
    Platform::Task<> AnswerAsync();
    Platform::Task<> PlayNameOutAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const ChieShapeMaster* m_shape = nullptr;
    bool m_isTouched = false;

public:
    PLATFORM_FIELDS(BasicStudyShape1Controller, m_spriteParent, m_spriteRenderer, m_spriteButton, m_tweenSpriteCorrect, m_shapeSpriteRenderer,
                    m_tweenFadeInOneShot, m_shapeOutline, m_messageText, m_tweenTextInOut, m_tweenSpriteCorrects, m_chieShapeSpriteSetting,
                    m_chieShapeSpriteOutlineSetting)
};

}  // namespace MyProject::BasicStudyShape1
