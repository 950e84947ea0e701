#pragma once
#include <optional>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTrianglePuzzle1/PuzzleCells.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberTriangle::NumberTrianglePuzzle1 {

// The frame of a triangle-tile shape, one drop target per triangle, and a panel of loose pieces that all
// share one orientation; the rotate button turns them together a quarter turn. A piece stays only in a
// cell of its orientation (a full square takes any, then the opposite one); the last piece solves it.
class NumberTrianglePuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // How the panel lays out the pieces of one triangle count.
    struct Data {
        int m_triangleCount = 0;
        float m_scale = 0.0f;
        int m_column = 0;
        float m_layoutSpacing = 0.0f;
        PLATFORM_RECORD(Data, m_triangleCount, m_scale, m_column, m_layoutSpacing)
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The record of the count; a count without one lays its pieces out at scale 0.
    static Data FindData(const std::vector<Data>& datas, int triangleCount);

    const PuzzleCells& Cells() const { return m_cells; }
    const std::vector<DraggableSpriteCard*>& Pieces() const { return m_pieces; }
    const std::vector<DraggableSpriteCard*>& LoosePieces() const { return m_loosePieces; }
    // Every drop target with the index of its cell in the turned stage.
    const std::vector<std::pair<int, DropComponent*>>& Targets() const { return m_targets; }

private:
    bool CanDrop(DropComponent* target);
    void OnBeginDrag(DraggableSpriteCard* piece);
    Platform::Task<> PlaceAsync(DraggableSpriteCard* piece);
    Platform::Task<> RotateAsync();

    std::vector<Platform::Ref<DropComponent>> m_dropComponentSources;
    Platform::Ref<DraggableSpriteCard> m_draggableSpriteCardSource;
    TextAssetsSetting m_textAssetsSetting;
    Platform::AssetRef<Platform::Sprite> m_triangleSprite;
    Platform::Ref<ButtonEvent> m_rotateButton;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::Node> m_trianglePanelParent;
    Platform::Ref<TweenFadeOutOneShot> m_tweenFadeOutOneShot;
    float m_layoutSpacing = 1.28f;
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<Data> m_datas;
    float m_rotateDuration = 0.375f;
    Platform::Ease m_rotateEase = Platform::Ease::OutCubic;

    std::optional<Platform::Sequence> m_sequence;
    IWorkMixScene* m_scene = nullptr;
    int m_triangleCount = 0;
    PuzzleCells m_cells{{}};
    std::vector<std::pair<int, DropComponent*>> m_targets;
    std::vector<DraggableSpriteCard*> m_pieces;
    std::vector<DraggableSpriteCard*> m_loosePieces;

public:
    PLATFORM_FIELDS(NumberTrianglePuzzle1Controller, m_dropComponentSources, m_draggableSpriteCardSource, m_textAssetsSetting, m_triangleSprite,
                    m_rotateButton, m_tweenCheckmark, m_tweenSpriteCorrect, m_trianglePanelParent, m_tweenFadeOutOneShot, m_layoutSpacing,
                    m_colorTypes, m_datas, m_rotateDuration, m_rotateEase)
};

}  // namespace MyProject::NumberTriangle::NumberTrianglePuzzle1
