#pragma once
#include <vector>
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject::NumberMoneyCoinName {

// The question's choices with their true names; a tapped one says its name while its label's characters jump.
class ResultDialog1 final : public Platform::Component {
public:
    // Returns at once; the dialog runs until the child closes it.
    void Open(std::vector<const MoneyMaster*> choices);
    const std::vector<Platform::UI::Image*>& Images() const { return m_images; }
    const std::vector<Platform::Text*>& Names() const { return m_names; }

private:
    Platform::Task<> RunAsync(std::vector<const MoneyMaster*> choices);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    MoneySpriteSetting m_moneySpriteSetting;
    float m_layoutSpacing = 0.0f;
    std::vector<Platform::UI::Image*> m_images;
    std::vector<Platform::Text*> m_names;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameTextSource, m_moneySpriteSetting, m_layoutSpacing)
};

}  // namespace MyProject::NumberMoneyCoinName
