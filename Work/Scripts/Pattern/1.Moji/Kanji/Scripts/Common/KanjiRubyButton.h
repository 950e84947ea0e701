#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"

namespace Platform {
class TextMesh;
}

namespace MyProject {

class IWorkVoicePlayer;
class KanjiWordMaster;

// A button labelled with a kanji word, its readings above; taps are dropped while taps are blocked.
class KanjiRubyButton final : public Sorvel::CacheableBehaviour,
                              public ISetupWithButton<std::vector<KanjiRubyData>>,
                              public ISetupWithButton<std::string>,
                              public ISetupWithButton<KanjiWordMaster>,
                              public ISetupWithButton<int> {
public:
    void Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, std::function<void()> onClick) override;
    // Each character a piece without reading.
    void Setup(const std::string& kanjiWord, std::function<void()> onClick) override;
    void Setup(const KanjiWordMaster& kanjiWordMaster, std::function<void()> onClick) override;
    // The word of the number's kanji numeral (1 to 10).
    void Setup(const int& number, std::function<void()> onClick) override;
    // New readings over the same pieces.
    void SetText(const std::vector<KanjiRubyData>& kanjiRubyDatas);
    void SetCollider2DEnabled(bool enabled);
    Platform::Task<> PlayJumpOneShotAsync(IWorkVoicePlayer* workVoicePlayer);
    Platform::Task<> PlayJumpOneShotAsync(float length);
    const std::vector<Platform::TextMesh*>& Texts() const;

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<KanjiRubyChoiceButton> m_word;

    PLATFORM_FIELDS(KanjiRubyButton, m_button, m_word)
};

}  // namespace MyProject
