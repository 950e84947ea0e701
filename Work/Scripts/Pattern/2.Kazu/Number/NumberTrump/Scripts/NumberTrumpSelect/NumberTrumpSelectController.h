#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberTrump1Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberTrumpSelect {

// Three cards to tap one of; the row's "rule" says which is right: the number the title names
// ("named"), the sample card's number ("same"), the largest or smallest ("largest", by the task's
// IsLarge) or the one larger or smaller than the sample ("larger"). The sample and the choices are of
// two different suits; a wrong tap is a miss and the task stays open.
class NumberTrumpSelectController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // What a task shows: the three choice numbers, the right one and the sample's (none: 0 and no sample).
    struct Draw {
        std::vector<int> choices;
        int right = 0;
        bool hasSample = false;
        int sample = 0;
    };
    // The task's numbers by the rule, drawn through the work scene's value picker.
    static Draw DrawNumbers(const std::string& rule, const WorkNumberTrump1Master& row);
    // InvalidOperationException naming the table and task of the first row with fewer than three distinct
    // numbers, or a number (or a sample number it can give) without a card of every suit.
    static void Check(const std::string& path, const std::string& rule, std::span<const WorkNumberTrump1Master> rows, const NumberTrumpCards::Cards& cards);

    Platform::Ref<SetSpriteComponent> m_trumpButtonSource;
    Platform::Ref<SetSpriteComponent> m_sampleTrumpButton;
    Platform::Ref<SetColorComponent> m_bottomBase;
    glm::vec2 m_layoutSpacing{3.0f, 3.6f};
    // The column and row limits of the choice layout.
    int m_maxColumn = 3;
    int m_maxRow = 1;

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, size_t index);

public:
    PLATFORM_FIELDS(NumberTrumpSelectController, m_trumpButtonSource, m_sampleTrumpButton, m_bottomBase, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject::NumberTrumpSelect
