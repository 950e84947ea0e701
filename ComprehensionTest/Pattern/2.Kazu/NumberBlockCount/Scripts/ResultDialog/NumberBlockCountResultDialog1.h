#pragma once
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/SetupData/NumberBlockCountSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Core/BlockCount/UIBlocks.h"

namespace MyProject::NumberBlockCount {

// The question's piles in a row, each with its count below; a tapped pile says its count while the count hops.
class ResultDialog1 final : public Platform::Component {
public:
    // Returns at once; the dialog runs until the child closes it.
    void Open(std::vector<const Stage*> stages);
    const std::vector<Platform::Text*>& Names() const { return m_names; }

private:
    Platform::Task<> RunAsync(std::vector<const Stage*> stages);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<BlockCount1::UIBlocks> m_choiceButtonSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 0.0f;
    std::vector<Platform::Text*> m_names;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_choiceButtonSource, m_nameTextSource, m_layoutSpacing)
};

}  // namespace MyProject::NumberBlockCount
