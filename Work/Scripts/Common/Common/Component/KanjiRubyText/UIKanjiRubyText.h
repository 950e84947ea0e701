#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Text;
}

namespace MyProject {

class IWorkVoicePlayer;

// A kanji word in UI texts, one per piece with its reading above, one piece optionally in red (the one a
// question hides). Set up once per instance.
class UIKanjiRubyText final : public Platform::Component,
                              public ISetup<std::vector<KanjiRubyData>>,
                              public ISetup<std::vector<KanjiRubyData>, int> {
public:
    void Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas) override { Setup(kanjiRubyDatas, -1); }
    // hideIndex outside the row (-1 included) marks nothing.
    void Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, const int& hideIndex) override;

    // The voice plays while every piece hops once; ends when both have.
    Platform::Task<> PlayUITweenJumpOneShotAsync(IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName, bool isIgnoreTimeScale);
    void PlayUITweenJumpOneShot(IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName, bool isIgnoreTimeScale);

    const std::vector<Platform::Text*>& Texts() const { return m_texts; }

private:
    Platform::Ref<Platform::Text> m_textSource;
    RubySettingAsset m_rubySettingAsset;
    std::vector<Platform::Text*> m_texts;

public:
    PLATFORM_FIELDS(UIKanjiRubyText, m_textSource, m_rubySettingAsset)
};

}  // namespace MyProject
