#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberSelectObject1Master;
}  // namespace MyProject

namespace MyProject::Number::NumberSelectObject1 {

// Pictures of two things scattered over one layout: the child taps the numeral of how many there are
// of the one the title names. Each kind is counted by touch on its own.
class NumberSelectObject1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Totals below this use the small-count scale, spacing and grid (index 1).
    static constexpr int SMALL_TOTAL_BELOW = 6;
    static size_t SizeIndex(int total) { return total < SMALL_TOTAL_BELOW ? 1 : 0; }
    // The asked pictures in reading order: top row first, then left to right.
    static std::vector<SpriteButtonWithNumberSimple*> ReadingOrder(std::vector<SpriteButtonWithNumberSimple*> pictures);
    // The pictures of the thing the title names, and of the other thing.
    const std::vector<SpriteButtonWithNumberSimple*>& AskedPictures() const { return m_asked; }
    const std::vector<SpriteButtonWithNumberSimple*>& OtherPictures() const { return m_others; }

private:
    Platform::Task<> AnswerAsync(int number, NumberButton* button);
    std::vector<SpriteButtonWithNumberSimple*> AllPictures() const;

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    std::vector<float> m_spriteScales{0.9f, 1.1f};
    std::vector<float> m_spriteLayoutSpacings{1.9f, 2.3f};
    // (columns, rows) of the largest layout grid of each size class.
    std::vector<glm::vec2> m_maxColumnRowDatas{{5, 4}, {3, 3}};
    PLATFORM_FIELDS(NumberSelectObject1Controller, m_spriteButtonSource, m_numberButtons, m_spriteScales, m_spriteLayoutSpacings,
                    m_maxColumnRowDatas)

    IWorkMixScene* m_scene = nullptr;
    int m_correct = 0;
    std::vector<SpriteButtonWithNumberSimple*> m_asked;
    std::vector<SpriteButtonWithNumberSimple*> m_others;
};

// InvalidOperationException naming the table and task of the first row the screen cannot play: no
// totals, a total below 2 (one kind would be missing) or above 10 (past the numeral choices), or more
// numeral buttons than a task can fill.
void CheckRows(const std::string& path, std::span<const WorkNumberSelectObject1Master> rows, size_t buttonCount);

}  // namespace MyProject::Number::NumberSelectObject1
