#pragma once
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupData/NumberMoneyCoinAmountSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject::NumberMoneyCoinAmount {

// The question's choices in a row, each its coins on its layout with its true amount below; a tapped set says its
// amount while the amount hops. No mark tells the right one, and level 5's labels are not shown.
class ResultDialog1 final : public Platform::Component {
public:
    // Returns at once; the dialog runs until the child closes it.
    void Open(std::vector<const SetRow*> choices, std::vector<const CommonLayoutMaster*> layouts);
    const std::vector<Platform::UI::Image*>& Sets() const { return m_buttons; }
    // The pieces of each set, in choice order.
    const std::vector<std::vector<Platform::UI::Image*>>& SetPieces() const { return m_pieces; }
    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }

private:
    Platform::Task<> OpenAsync(std::vector<const SetRow*> choices, std::vector<const CommonLayoutMaster*> layouts);
    void Build(const std::vector<const SetRow*>& choices, const std::vector<const CommonLayoutMaster*>& layouts);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    // A tappable plate with an inactive "Piece" child copied at the layout's positions.
    Platform::Ref<Platform::UI::Image> m_choiceButtonSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    MoneySpriteSetting m_moneySpriteSetting;
    float m_layoutSpacing = 0.0f;
    float m_pieceSpacing = 0.0f;
    std::vector<Platform::UI::Image*> m_buttons;
    std::vector<std::vector<Platform::UI::Image*>> m_pieces;
    std::vector<Platform::Text*> m_nameTexts;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_choiceButtonSource, m_nameTextSource, m_moneySpriteSetting, m_layoutSpacing,
                    m_pieceSpacing)
};

}  // namespace MyProject::NumberMoneyCoinAmount
