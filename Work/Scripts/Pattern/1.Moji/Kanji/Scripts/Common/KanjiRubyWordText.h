#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"

namespace Platform {
class TextMesh;
}

namespace MyProject {

class IHasVoiceFileName;
class IWorkMixScene;
class IWorkVoicePlayer;
class KanjiWordMaster;
class WorkVoicePlayer;

// A task's word under its picture, one text per piece with its reading above, the hidden piece
// behind an aqua circle that carries its reading; the right answer shows the hidden kanji in red.
// The texts are m_word's; their template carries a hop and a pop-in.
class KanjiRubyWordText final : public Sorvel::CacheableBehaviour {
public:
    // ArgumentOutOfRangeException ("hideIndex") when the index is no piece of the word.
    void Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, int hideIndex);
    void Setup(const KanjiWordMaster& kanjiWordMaster, int hideIndex);
    // The circle goes; the hidden kanji shows in red and pops in.
    void PlayCorrect();
    // The pieces hop one after another over what the player plays now (the caller starts the voice).
    Platform::Task<> PlayJumpOneShotSequenceAsync(IWorkVoicePlayer* workVoicePlayer);
    // Plays the voices one after another and spreads the hops over them.
    Platform::Task<> PlayJumpOneShotSequenceAsync(IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames);
    Platform::Task<> PlayJumpOneShotSequenceAsync(float duration);

    const std::vector<Platform::TextMesh*>& Texts() const;
    // The texts as first shown: the circle in place of the hidden piece.
    const std::vector<Platform::TextMesh*>& DefaultTexts() const { return m_defaultTexts; }
    Platform::TextMesh* CircleText() const { return m_circleText; }
    Platform::TextMesh* HideText() const { return m_hideText; }

    Platform::Ref<KanjiRubyChoiceButton> m_word;

private:
    Platform::TextMesh* m_circleText = nullptr;
    Platform::TextMesh* m_hideText = nullptr;
    std::vector<Platform::TextMesh*> m_defaultTexts;

public:
    PLATFORM_FIELDS(KanjiRubyWordText, m_word)
};

// The right answer once the hidden kanji of text is traced, under taps blocked throughout: the right
// sound, hop's hop, the hidden kanji in red, 1 s, the word read while its characters hop, hop's hop
// again, 1 s, and the host's answer. hop is the picture or calendar the word belongs to; word gives
// the voice the word is read with.
Platform::Task<> PlayTracedWordAnswerAsync(const Platform::Component& owner, IWorkMixScene& scene, WorkVoicePlayer& player,
                                           const IHasVoiceFileName& word, KanjiRubyWordText& text, const Platform::Component* hop);

// A word with one piece in red (the question); its readings can be written again to show the answer.
class KanjiRubyWordText2 final : public Sorvel::CacheableBehaviour {
public:
    // ArgumentOutOfRangeException ("questionIndex") when the index is no piece of the word.
    void Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, int questionIndex);
    // As many pieces as at setup (ArgumentException otherwise); the red piece stays red.
    void SetText(const std::vector<KanjiRubyData>& kanjiRubyDatas);
    Platform::Task<> PlayJumpOneShotSequenceAsync(IWorkVoicePlayer* workVoicePlayer);
    const std::vector<Platform::TextMesh*>& Texts() const;

    Platform::Ref<KanjiRubyChoiceButton> m_word;

    PLATFORM_FIELDS(KanjiRubyWordText2, m_word)
};

}  // namespace MyProject
