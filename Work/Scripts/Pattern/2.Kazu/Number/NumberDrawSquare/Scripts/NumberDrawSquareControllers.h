#pragma once
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/CharacterDrawSquareCore1Controller.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/CharacterDrawSquareCore2Controller.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberDrawSquare1Master;
class WorkNumberDrawSquare1PatternMaster;
class WorkNumberDrawSquare2Master;
class WorkNumberDrawSquare2PatternMaster;
class WorkNumberLargeDrawSquare1Master;
}  // namespace MyProject

// The square-painting works: numbered squares painted in counting order or by a rule against a base
// number, and kana squares painted where one kana stands. Each controller is the kind of its work row.
namespace MyProject::NumberDrawSquare {

// The load checks of the family, naming the table and the row.
struct NumberDrawSquareRows {
    // In order: a task naming a grid that is missing; a grid whose order is no permutation of 1 to
    // column x row, or whose row count (after any turn) has no scale (entry rows - 2).
    static void Check(const std::string& path, std::span<const WorkNumberDrawSquare2Master> tasks, const std::string& gridPath,
                      std::span<const WorkNumberDrawSquare2PatternMaster> grids, int scaleCount);
    // By comparison: a range that cannot fill the grid besides the base, with two numbers on the asked
    // side and one on the other, for every base.
    static void Check(const std::string& path, std::span<const WorkNumberLargeDrawSquare1Master> tasks, int scaleCount);
    // Kana: no kana to ask, a kana of more than one character, a missing shape, a shape with a digit
    // other than 0 and 1, or one that turns without being square.
    static void Check(const std::string& path, std::span<const WorkNumberDrawSquare1Master> tasks, const std::string& shapePath,
                      std::span<const WorkNumberDrawSquare1PatternMaster> shapes);
};

// A square of the in-order grid: a number, a frame and a fill that shows once it is painted.
class NumberSquare final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& text, CommonSpriteColorType colorType, std::function<void()> onEnter);
    void Draw();
    bool IsDrawn() const;
    DrawSquareComponent* Touch() const { return m_drawSquareComponent.Get(); }
    Platform::TextMesh* Text() const { return m_numberText.Get(); }

    Platform::Ref<DrawSquareComponent> m_drawSquareComponent;
    Platform::Ref<Platform::SpriteRenderer> m_frameSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_numberText;
    PLATFORM_FIELDS(NumberSquare, m_drawSquareComponent, m_frameSpriteRenderer, m_colorSpriteRenderer, m_numberText)
};

// Squares numbered from the row's start number, painted strictly in counting order. No miss: a square
// out of turn only shakes.
class NumberDrawSquare1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<NumberSquare*>& Squares() const { return m_squares; }
    // The order values of a grid after its reversal and quarter turns, with the turned size.
    struct Order {
        std::vector<int> values;
        int column = 0;
        int row = 0;
    };
    static Order Arrange(const WorkNumberDrawSquare2PatternMaster& grid, bool reverse, int quarterTurns);

    std::vector<Platform::Ref<Platform::Node>> m_scaleBases;
    Platform::Ref<NumberSquare> m_numberSquareSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_layoutSpacing = 1.5f;
    std::vector<float> m_scales;
    float m_checkmarkOffset = 0.5f;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberDrawSquare1Controller, m_scaleBases, m_numberSquareSource, m_dragTutorial, m_tweenCheckmark, m_layoutSpacing, m_scales,
                    m_checkmarkOffset, m_colorTypes)

private:
    void OnEnter(size_t index, int value, int number);
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::vector<NumberSquare*> m_squares;
    std::vector<glm::vec2> m_positions;
    int m_next = 1;
    int m_count = 0;
    float m_scale = 1;
};

// Squares of numbers from a range: paint those smaller (larger) than the base, on the painting core.
class NumberLargeDrawSquare1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The numbers of a task's squares: two on the asked side, one on the other, the rest of the range
    // besides the base, shuffled.
    static std::vector<int> DrawNumbers(const WorkNumberLargeDrawSquare1Master& row, int base);

    Platform::Ref<CharacterDrawSquareCore::CharacterDrawSquareCore1::CharacterDrawSquareCore1Controller> m_coreController;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberLargeDrawSquare1Controller, m_coreController, m_colorTypes)
};

// Kana squares: paint where the asked kana stands; the painted squares make a shape.
class KatakanaDrawSquare1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row's title case: "hiragana" or "katakana" when the only other kana is the asked one's other
    // form, else "plain".
    static const char* TitleCase(const std::string& asked, const std::vector<std::string>& others);

    Platform::Ref<CharacterDrawSquareCore::CharacterDrawSquareCore2::CharacterDrawSquareCore2Controller> m_coreController;
    PLATFORM_FIELDS(KatakanaDrawSquare1Controller, m_coreController)
};

}  // namespace MyProject::NumberDrawSquare
