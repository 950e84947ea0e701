#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextMesh;
}

namespace MyProject {
class ClickableCharacterText;
class IWorkMixScene;
class KanjiWordMaster;
class SpriteButton;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {

// A word's picture above two word buttons, the word and a wrong form of it in random order; a tap on
// the picture reads the word. Each tap is judged under one tap block: the verdict's sound, the
// picture and the button hop or shake; a wrong one is one miss and changes nothing, the right one
// gets its checkmark, turns red and the word is read while its characters hop before the task is
// answered. The driver sets the title.
class KanjiWordPick final : public std::enable_shared_from_this<KanjiWordPick> {
public:
    // The parts of the core's template.
    struct Screen {
        Platform::Component* core = nullptr;
        SpriteButton* picture = nullptr;
        ClickableCharacterText* buttonSource = nullptr;
        int column = 2;
        float spacing = 0.0f;
        // The picture's tap area is fitted to the picture.
        bool refitPicture = false;
        // Where the screen also shows the word in hiragana: it jumps whenever the word is read and
        // shakes with a wrong tap.
        Platform::TextMesh* reading = nullptr;
        // A right word is read at once and does not hop: running hops and shakes end, its first colour
        // part turns red, and it jumps with the reading before the picture hops.
        bool readsAtOnce = false;
    };

    // InvalidOperationException, naming `coreName` and the word, for a wrong word that is empty or the
    // word itself (a right-looking tap would be a miss). The row must outlive the task.
    static Platform::Task<std::shared_ptr<KanjiWordPick>> SetupAsync(const WorkMixPatternSetupData& setupData, Screen screen,
                                                                      const KanjiWordMaster& kanjiWordMaster, std::string incorrectKanjiWord,
                                                                      std::string coreName);

    const std::vector<std::string>& Words() const { return m_words; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }

    KanjiWordPick(Screen screen, IWorkMixScene* scene, const KanjiWordMaster& kanjiWordMaster, std::vector<std::string> words);

private:
    // The pick is held through the routine: the screen may go while it waits.
    static Platform::Task<> AnswerAsync(std::shared_ptr<KanjiWordPick> pick, int index);

    Screen m_screen;
    IWorkMixScene* m_scene;
    const KanjiWordMaster* m_kanjiWordMaster;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<std::string> m_words;
    int m_correctIndex = 0;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
};

}  // namespace MyProject::Kanji::KanjiCore
