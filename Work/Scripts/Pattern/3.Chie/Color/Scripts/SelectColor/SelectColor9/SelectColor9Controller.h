/*
 * Declares the screen component that pairs one sample button with a grid of picture buttons. The
 * scene references, table path and layout limits are serialised, while the private members are
 * filled by SetupAsync and then used by the tap handlers. Those handlers work with pointers into
 * this component, so the private state has to last as long as the buttons can be tapped.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
// The referenced components are complete here, as their serialised fields need.
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

// These types are used here only by reference or behind pointers, so the header does not need
// their definitions.
class IWorkMixScene;
class WorkVoicePlayer;
class WorkSelectColor6Master;
template <class Row>
class MasterTableObject;

namespace SelectColor9 {

// A sample picture beside a grid of pictures; the child taps every picture of the sample's colour.
class SelectColor9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    SelectColor::RowNeeds Needs() const;

    Platform::Ref<SpriteButton> m_spriteButtonSample;
    // The button that SetupAsync copies for the grid, one copy for each drawn colour.
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    // Used both to load the table and to name it in error messages.
    std::string m_masterTable = "Master/work_select_color_8";
    // The default 4 by 2 grid has room for 8 pictures.
    float m_layoutSpacing = 2.6f;
    int m_maxColumn = 4;
    int m_maxRow = 2;
    PLATFORM_FIELDS(SelectColor9Controller, m_spriteButtonSample, m_spriteButtonSource, m_tweenSpriteCorrect, m_masterTable, m_layoutSpacing, m_maxColumn,
                    m_maxRow)

private:
    std::shared_ptr<const MasterTableObject<WorkSelectColor6Master>> m_table;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    // Non-owning pointers, in the order of the drawn colours.
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    // The tap bundle points at the value inside, so it must not be reset while the buttons are in
    // use.
    std::optional<CorrectIndices> m_correctIndices;
};

}  // namespace SelectColor9
}  // namespace MyProject
