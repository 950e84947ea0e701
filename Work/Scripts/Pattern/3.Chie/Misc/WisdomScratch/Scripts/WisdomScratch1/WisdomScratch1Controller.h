#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"

namespace Platform {
class Collider2D;
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::WisdomScratch1 {

// One covering square. Its node carries the touch, the coloured square and its collider, so a hidden
// square takes no finger and covers nothing.
class ColorSquare final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const Platform::Color& color, std::function<void()> onEnter);
    // Hides the square for the rest of the task.
    void Ease();

    DrawSquareComponent* Touch() const { return m_drawSquareComponent.Get(); }

    Platform::Ref<DrawSquareComponent> m_drawSquareComponent;
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    PLATFORM_FIELDS(ColorSquare, m_drawSquareComponent, m_colorSpriteRenderer)
};

// The hidden picture, with its outline as a collider for the uncovered test.
class CorrectSprite final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float LARGE_SCALE = 0.96875f;
    static constexpr float SMALL_SCALE = 0.59375f;

    void Setup(bool isLarge, std::shared_ptr<Platform::Sprite> sprite);
    // True once no shown square overlaps the picture's outline; squares elsewhere do not matter.
    bool IsShow();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::PolygonCollider2D> m_polygonCollider2D;
    PLATFORM_FIELDS(CorrectSprite, m_spriteRenderer, m_polygonCollider2D)

private:
    std::vector<Platform::Collider2D*> m_results;
};

// A picture hidden under a grid of coloured squares; each square the finger rubs disappears, and the
// task is solved once no square covers the picture. There is no wrong answer.
class WisdomScratch1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int COLUMNS = 19;
    static constexpr int SQUARES = COLUMNS * 9;
    // The picture's cell: columns 3 to 12, rows 2 to 4.
    static constexpr int MIN_COLUMN = 3, END_COLUMN = 13, MIN_ROW = 2, END_ROW = 5;
    // The hand of the first task runs along the middle row.
    static constexpr int HINT_FROM = 83, HINT_TO = 89;
    // Task ids below this hide a large picture.
    static constexpr int FIRST_SMALL_TASK_ID = 26;
    // The square colour of each task of a mission, in task order.
    static constexpr std::array<CommonSpriteColorType, 5> COLORS{CommonSpriteColorType::YELLOW, CommonSpriteColorType::AQUA,
                                                                CommonSpriteColorType::PINK, CommonSpriteColorType::YELLOW_GREEN,
                                                                CommonSpriteColorType::ORANGE};

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The picture of a task: catalogue id 103 for task id 1, else an unused grouped picture works may use.
    static const CommonSpriteMaster* ChoosePicture(int taskId);
    static int CellIndex(int column, int row) { return column + row * COLUMNS; }

    const std::vector<ColorSquare*>& Squares() const { return m_squares; }
    const CommonSpriteMaster* Picture() const { return m_picture; }
    int PictureCell() const { return m_cell; }

    Platform::Ref<ColorSquare> m_colorSquareSource;
    Platform::Ref<CorrectSprite> m_correctSprite;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 0.9f;

private:
    void OnEnter(ColorSquare* square);
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::vector<ColorSquare*> m_squares;
    const CommonSpriteMaster* m_picture = nullptr;
    int m_cell = 0;

public:
    PLATFORM_FIELDS(WisdomScratch1Controller, m_colorSquareSource, m_correctSprite, m_dragTutorial, m_layoutSpacing)
};

}  // namespace MyProject::WisdomScratch1
