#pragma once
#include <string>
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Panel/PanelBase.h"

namespace MyProject {
class KanjiWordMaster;
}

namespace MyProject::Particle3 {

// A kanji word at a line end, one text per kanji with its reading above; it matches the panels of
// the same word.
class KanjiRubyPanel final : public PanelBase {
public:
    // Without a row the panel is hidden.
    void Setup(const KanjiWordMaster* kanjiWordMaster, const std::string& voiceFileName, IWorkVoicePlayer* workVoicePlayer,
               PanelTarget target = {});
    bool CanConnect(IPanel* panel) override { return IsSameText(panel); }

private:
    Platform::Ref<Platform::TextMesh> m_textSource;
    RubySettingAsset m_rubySettingAsset;
    PLATFORM_FIELDS_BASE(KanjiRubyPanel, PanelBase, m_textSource, m_rubySettingAsset)
};

}  // namespace MyProject::Particle3
