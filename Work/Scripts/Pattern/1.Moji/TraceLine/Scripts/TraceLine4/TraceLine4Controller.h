#pragma once
#include <memory>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/OutlineTraceScreen.h"

namespace MyProject {
class WorkVoicePlayer;
}

namespace MyProject::TraceLine4 {

// A hidden picture's outline to trace from a random corner in a random direction; a pattern not shown
// since the work scene started places, turns and sizes it. Traced, the picture fades in and its name
// pops up as it is read.
class TraceLine4Controller final : public TraceLine::OutlineTraceScreen {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<Text_TextRuby> m_nameText;

private:
    Platform::Task<> AnswerAsync() override;

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;

public:
    PLATFORM_FIELDS_BASE(TraceLine4Controller, TraceLine::OutlineTraceScreen, m_tweenTextInOut, m_nameText)
};

}  // namespace MyProject::TraceLine4
