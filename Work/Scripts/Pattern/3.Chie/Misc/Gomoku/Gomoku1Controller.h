#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"

namespace MyProject {

class IWorkMixScene;
class WorkTaskPatternMaster;

namespace Gomoku::Gomoku1 {

// Drag one more doughnut onto the board so that it makes two rows of three at once. A drop on another
// empty cell is one miss and the doughnut may be moved again; the right cell shows both rows.
class Gomoku1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

    inline static const std::vector<std::string> SPRITE_PATHS{
        "Sprites/pattern_sprite/donuts/1.png",  "Sprites/pattern_sprite/donuts/6.png",  "Sprites/pattern_sprite/donuts/9.png",
        "Sprites/pattern_sprite/donuts/10.png", "Sprites/pattern_sprite/donuts/11.png", "Sprites/pattern_sprite/donuts/13.png",
        "Sprites/pattern_sprite/donuts/14.png", "Sprites/pattern_sprite/donuts/15.png", "Sprites/pattern_sprite/donuts/16.png"};

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table, the task and the pattern of the first task without a
    // pattern, or whose stage file is missing or cannot be played.
    static void Validate(const TaskTable& tasks, const std::string& tableName, const TextAssetsSetting& stages);

    Platform::Ref<DropComponent> m_dropSource;
    Platform::Ref<Platform::SpriteRenderer> m_cellBorderSource;
    Platform::Ref<Platform::SpriteRenderer> m_circleSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCard;
    Platform::Ref<Platform::SpriteRenderer> m_outline;
    Platform::Ref<Platform::SpriteRenderer> m_frame;
    Platform::Ref<Platform::SpriteRenderer> m_background;
    TextAssetsSetting m_textAssetsSetting;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_correctFrames;
    std::string m_audioClip;
    float m_layoutSpacing = 1.6f;
    float m_checkMarkOffset = 0.5f;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DropComponent* target);

public:
    PLATFORM_FIELDS(Gomoku1Controller, m_dropSource, m_cellBorderSource, m_circleSource, m_spriteCard, m_outline, m_frame, m_background,
                    m_textAssetsSetting, m_tweenCheckmark, m_correctFrames, m_audioClip, m_layoutSpacing, m_checkMarkOffset)
};

}  // namespace Gomoku::Gomoku1
}  // namespace MyProject
