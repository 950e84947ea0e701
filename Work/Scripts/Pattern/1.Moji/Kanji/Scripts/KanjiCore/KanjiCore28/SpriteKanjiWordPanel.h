#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Panel/PanelBase.h"

namespace MyProject {
class IWorkVoicePlayer;
class KanjiRubyData;
class KanjiWordMaster;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiCore28 {

// A line end of kanji core 28: a word's picture with the word under it, one text per piece with its
// reading above, the first occurrence of the asked kanji in red and without its reading until a right
// line shows it. It matches the panels of the very same target.
class SpriteKanjiWordPanel final : public Particle3::PanelBase {
public:
    // The word must hold the kanji (the core checks it). A blank voice file name makes the taps silent.
    void Setup(const std::string& kanji, const KanjiWordMaster& kanjiWordMaster, std::shared_ptr<Platform::Sprite> sprite,
               const std::string& voiceFileName, IWorkVoicePlayer* workVoicePlayer, Particle3::PanelTarget target);
    bool CanConnect(Particle3::IPanel* panel) override;
    // A right answer shows the red kanji's reading.
    void PlayAnswer(bool isCorrect) override;
    // The characters hop one after another over the player's voice, then the picture hops.
    Platform::Task<> PlayCorrectAsync(IWorkVoicePlayer* workVoicePlayer);

    const std::vector<Platform::TextMesh*>& Texts() const { return m_texts; }
    Platform::TextMesh* TargetText() const { return m_targetText; }
    const KanjiWordMaster* Word() const { return m_word; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_textSource;
    RubySettingAsset m_rubySettingAsset;

    const KanjiWordMaster* m_word = nullptr;
    int m_targetIndex = -1;
    std::vector<Platform::TextMesh*> m_texts;
    Platform::TextMesh* m_targetText = nullptr;

public:
    PLATFORM_FIELDS_BASE(SpriteKanjiWordPanel, PanelBase, m_spriteRenderer, m_textSource, m_rubySettingAsset)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore28
