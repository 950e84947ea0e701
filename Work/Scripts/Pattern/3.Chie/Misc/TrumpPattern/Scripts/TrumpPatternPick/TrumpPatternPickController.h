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
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkTrumpPattern1Master;
class WorkTrumpSpriteMaster;
}  // namespace MyProject

namespace MyProject::TrumpPattern {

// A grid of cards to tap one of; the row's "rule" says which is right: the card equal to the sample shown
// apart, among its similar cards ("same"), or the one card that differs from the task card's copies
// ("odd"). A wrong tap is one miss and the task stays open.
class TrumpPatternPickController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // What a task shows: the cards in screen order and the right one's place.
    struct Draw {
        const WorkTrumpSpriteMaster* taskCard = nullptr;
        std::vector<const WorkTrumpSpriteMaster*> cards;
        size_t right = 0;
    };
    // The task card and the grid by the rule, through the work scene's value picker and the run's suit picker.
    static Draw DrawCards(const std::string& rule, const WorkTrumpPattern1Master& row, std::span<const WorkTrumpSpriteMaster* const> cards);
    // InvalidOperationException naming the table and task of the first row the rule cannot play: a count
    // below 1 or above maxCards, a number without a card of every suit, or such a card with fewer similar
    // cards than the task shows near misses.
    static void Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                      std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards);

    Platform::Ref<SetSpriteComponent> m_trumpButtonSource;
    // The sample and its base ("same" only).
    Platform::Ref<SetSpriteComponent> m_sampleTrumpButton;
    Platform::Ref<SetColorComponent> m_bottomBase;
    glm::vec2 m_layoutSpacing{2.4f, 3.0f};
    LayoutArea m_maxColumnRowData{3, 2};

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, size_t index);

public:
    PLATFORM_FIELDS(TrumpPatternPickController, m_trumpButtonSource, m_sampleTrumpButton, m_bottomBase, m_layoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::TrumpPattern
