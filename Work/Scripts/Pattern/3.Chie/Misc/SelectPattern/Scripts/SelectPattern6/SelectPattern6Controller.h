/*
 * Declares the tap task and the read access to its state. SetupAsync fills the board and the
 * buttons, and the accessors return references into those members, so what they show changes with
 * a new setup and with the progress kept in the board.
 */
#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePatternDraw.h"

namespace MyProject::SelectPattern6 {

// Pictures of one thing in several patterns; the child taps every picture that carries the named pattern.
class SelectPattern6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SamePattern::Needs Needs();

    const SamePattern::Pick& Drawn() const { return m_board.pick; }
    const std::vector<const PatternSpriteMaster*>& Shown() const { return m_board.shown; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }
    // The places of the right pictures not found yet.
    const std::vector<int>& ToFind() const { return m_board.toFind->Indices(); }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 3.0f;
    // Limit passed to the layout loader together with the number of pictures.
    LayoutArea m_maxColumnRowData{4, 2};
    PLATFORM_FIELDS(SelectPattern6Controller, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)

private:
    // ToFind() dereferences toFind in here, so it may be called only after SetupAsync has drawn
    // the board.
    SamePattern::FindAll m_board;
    // The button at index i shows the picture at index i of m_board.shown.
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
};

}  // namespace MyProject::SelectPattern6
