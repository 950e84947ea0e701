#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/SetupData/NumberClockSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/Internal/ClockSpriteRendererBase.h"

namespace Platform {
class Sprite;
}

namespace MyProject::NumberClock {

// The question's clocks in a row, each with its time below; a tapped face says its time while the time hops.
// No mark tells the right one.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // Returns at once; the dialog runs until the child closes it.
    void Open(std::vector<SpritePtr> sprites, std::vector<ClockPtr> clocks);
    const std::vector<ClockSpriteRendererBase*>& Faces() const { return m_faces; }
    const std::vector<Platform::Text*>& Names() const { return m_names; }

private:
    Platform::Task<> RunAsync(std::vector<SpritePtr> sprites, std::vector<ClockPtr> clocks);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<ClockSpriteRendererBase> m_clockSpriteRendererSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 0.0f;
    std::vector<ClockSpriteRendererBase*> m_faces;
    std::vector<Platform::Text*> m_names;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_clockSpriteRendererSource, m_nameTextSource, m_layoutSpacing)
};

}  // namespace MyProject::NumberClock
