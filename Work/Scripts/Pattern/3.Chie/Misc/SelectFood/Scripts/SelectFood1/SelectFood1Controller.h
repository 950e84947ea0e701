/*
 * Declares the tap version of the food task, which keeps the drawn task, its buttons and the
 * positions still to be found from setup until the last answer.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/Common/FoodDraw.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SelectFood1 {

// Pictures of foods as buttons; the title names a kind and the child taps every picture of it, each
// saying its name.
class SelectFood1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Sets the grid limit and leaves the card limit empty, as this screen has no card row.
    SelectFood::Needs Needs() const { return {m_maxColumnRowData.Data(), std::nullopt}; }
    // Refers to the member itself; before SetupAsync has drawn, it is an empty task with null row
    // and kind.
    const SelectFood::Task& Drawn() const { return m_task; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 3.4f;
    // Used twice, for the check of the rows through Needs and for loading the layout, so both keep
    // to one grid.
    LayoutArea m_maxColumnRowData{5, 2};
    PLATFORM_FIELDS(SelectFood1Controller, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    // Borrowed from the setup data and null until SetupAsync has run.
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    SelectFood::Task m_task;
    // Holds nothing of use until SetupAsync replaces it with the positions of the drawn task.
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace MyProject::SelectFood1
