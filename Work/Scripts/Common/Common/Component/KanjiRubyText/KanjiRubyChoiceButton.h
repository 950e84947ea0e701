#pragma once
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class TextMesh;
}

namespace MyProject {

// A kanji word with its readings on a choice button, in world texts; set up again, it shows only the new word.
class KanjiRubyChoiceButton final : public Sorvel::CacheableBehaviour, public ISetup<std::vector<KanjiRubyData>> {
public:
    void Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas) override;
    const std::vector<Platform::TextMesh*>& Texts() const { return m_texts; }
    // The inactive template of the texts and the readings' placement, for a widget that adds a text of its own.
    Platform::TextMesh* TextSource() const { return m_textSource.Get(); }
    const RubySettingAsset& RubySetting() const { return m_rubySettingAsset; }

private:
    Platform::Ref<Platform::TextMesh> m_textSource;
    RubySettingAsset m_rubySettingAsset;
    std::vector<Platform::TextMesh*> m_texts;

public:
    PLATFORM_FIELDS(KanjiRubyChoiceButton, m_textSource, m_rubySettingAsset)
};

}  // namespace MyProject
