/*
 * Fills a panel with the kanji and readings of one word. The plain text goes to Store first; the
 * texts are cloned and the tap voice attached only if Store returns true.
 */
#include "Work/Scripts/Common/Common/Component/KanjiRubyPanel/KanjiRubyPanel.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/KanjiRubyCloneExtensionMethods.h"

namespace MyProject::Particle3 {

PLATFORM_REGISTER_COMPONENT(KanjiRubyPanel, KanjiRubyPanel);

namespace {
// The kanji of a word stand a tenth of the font size apart.
constexpr float kSpacingPerFontSize = 0.1f;
}  // namespace

void KanjiRubyPanel::Setup(const KanjiWordMaster* kanjiWordMaster, const std::string& voiceFileName, IWorkVoicePlayer* workVoicePlayer,
                           PanelTarget target) {
    const std::string text = kanjiWordMaster ? kanjiWordMaster->KanjiWord() : std::string();
    // The row is dereferenced further down without another check, so this early return has to
    // cover the null row, which reaches Store as an empty text and false.
    if (!Store(text, voiceFileName, std::move(target), kanjiWordMaster != nullptr)) return;
    Platform::TextMesh* source = m_textSource.Get();
    if (!source) throw Platform::NullReferenceException();
    // The spacing scales with the template: a font size of 40 gives 4.
    KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(source, kanjiWordMaster->KanjiRubyDatas(), source->fontSize() * kSpacingPerFontSize,
                                                        m_rubySettingAsset);
    SetTapVoice(workVoicePlayer);
}

}  // namespace MyProject::Particle3
