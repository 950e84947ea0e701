#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class ClickableCharacterText;
class IWorkMixScene;
class KanjiRubyWordText;
class KanjiWordMaster;
class SpriteButton;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {

// The round of a screen where the child picks the kanji for the circle: a word's picture, the word
// under it with one kanji behind the circle, and kanji buttons of which one fills it. Each tap is judged
// under one tap block: the verdict's sound, the picture and the button hop or shake; a wrong tap is one
// miss, a right one shows the kanji in red in the word, pops the button's checkmark, reads the word
// while its characters hop and answers the task.
class KanjiCircleRound final : public std::enable_shared_from_this<KanjiCircleRound> {
public:
    // How the cores that share the round differ.
    struct Look {
        // The right button turns red as well (else it keeps its colour).
        bool marksButtonRed = false;
        // A tap stops the word's voice too (else only the title speech).
        bool stopsWordVoice = false;
        // The picture's tap area is fitted to its scaled picture.
        bool refitsPicture = false;
    };

    // Loads the word's picture, sets the picture's button (a tap reads the word) and hides the word's
    // first piece of `kanji` behind the circle. InvalidOperationException, naming `where`, when the
    // word does not hold the kanji.
    static Platform::Task<std::shared_ptr<KanjiCircleRound>> CreateAsync(const WorkMixPatternSetupData& setupData, Platform::Component* core,
                                                                         SpriteButton* picture, KanjiRubyWordText* word,
                                                                         const KanjiWordMaster& kanjiWord, const std::string& kanji, Look look,
                                                                         const std::string& where);

    // The right kanji and two others of the pool that differ from it (fewer when the pool has fewer),
    // shuffled. A wrong kanji listed twice may come twice.
    static std::vector<std::string> PickChoices(const std::string& correctKanji, const std::vector<std::string>& incorrectKanjis);

    // Fills the buttons with the choices, a tap on one judging it. The right kanji is the circle's.
    void Wire(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& choices);

    const std::string& CorrectKanji() const { return m_kanji; }
    int HideIndex() const { return m_hideIndex; }
    WorkVoicePlayer* VoicePlayer() const { return m_voicePlayer.get(); }

    KanjiCircleRound(Platform::Component* core, IWorkMixScene* scene, const KanjiWordMaster& kanjiWord, std::string kanji, Look look);

private:
    // The round is held through the routine: the screen may go while it waits.
    static Platform::Task<> AnswerAsync(std::shared_ptr<KanjiCircleRound> round, bool isCorrect, ClickableCharacterText* button);

    Platform::Component* m_core;
    IWorkMixScene* m_scene;
    const KanjiWordMaster* m_kanjiWord;
    std::string m_kanji;
    Look m_look;
    int m_hideIndex = 0;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    SpriteButton* m_picture = nullptr;
    KanjiRubyWordText* m_word = nullptr;
};

}  // namespace MyProject::Kanji::KanjiCore
