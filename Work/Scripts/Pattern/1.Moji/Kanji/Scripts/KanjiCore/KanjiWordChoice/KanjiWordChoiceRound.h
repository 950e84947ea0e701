#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
enum class CommonSpriteColorType : int;
class ClickableCharacterText;
class IWorkMixScene;
class KanjiRubyWordText;
class KanjiRubyWordText2;
class KanjiWordMaster;
class SpriteButton;
class WorkKanjiMissionMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {

// The round of a screen where the child picks, from buttons, the one answer a word under its picture
// asks for: the kanji for its circle, or the reading of its red kanji. Each tap is judged under one tap
// block: the verdict's sound, the picture and the button (and the word, where the look says so) hop or
// shake; a wrong tap is one miss, a right one shows the answer in the word, pops the button's
// checkmark, reads the word while its characters hop and answers the task.
class KanjiWordChoiceRound final : public std::enable_shared_from_this<KanjiWordChoiceRound> {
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

    // What a task row gives the screens that pick from it: a kanji of the row and, drawn apart from it,
    // a word of the row not drawn before in the work scene. InvalidOperationException, naming `where`,
    // for a row without kanji or words and a word without a kanji_word row.
    struct RowPick {
        std::string kanji;
        const KanjiWordMaster* word = nullptr;
    };
    static RowPick PickFromRow(const WorkKanjiMissionMaster& master, const std::string& where);

    // Copies of the model in one column, button 0 the top one and the last at the model's place, each
    // in the colour of its place. InvalidOperationException, naming `where`, for more buttons than colours.
    static std::vector<ClickableCharacterText*> ColouredColumn(ClickableCharacterText* model, int count, float spacing,
                                                               const std::vector<CommonSpriteColorType>& colorTypes, const std::string& where);

    // The word's first piece of `kanji` hides behind the circle; the answer is that kanji.
    // InvalidOperationException, naming `where`, when the word does not hold the kanji.
    static Platform::Task<std::shared_ptr<KanjiWordChoiceRound>> CreateCircleAsync(const WorkMixPatternSetupData& setupData, Platform::Component* core,
                                                                               SpriteButton* picture, KanjiRubyWordText* word,
                                                                               const KanjiWordMaster& kanjiWord, const std::string& kanji, Look look,
                                                                               const std::string& where);
    // The word's first piece of `kanji` is red and shows no reading until the right answer; the answer
    // is that reading, and the word hops or shakes with every verdict. Refused as above.
    static Platform::Task<std::shared_ptr<KanjiWordChoiceRound>> CreateReadingAsync(const WorkMixPatternSetupData& setupData,
                                                                                Platform::Component* core, SpriteButton* picture,
                                                                                KanjiRubyWordText2* word, const KanjiWordMaster& kanjiWord,
                                                                                const std::string& kanji, Look look, const std::string& where);

    // The answer and two others of the pool that differ from it (fewer when the pool has fewer),
    // shuffled. A wrong entry listed twice may come twice.
    static std::vector<std::string> PickChoices(const std::string& answer, const std::vector<std::string>& pool);

    // Fills the buttons with the choices, a tap on one judging it.
    void Wire(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& choices);

    // The right choice: the hidden kanji or the red kanji's reading.
    const std::string& Answer() const { return m_answer; }
    // The piece of the word the question is about.
    int QuestionIndex() const { return m_questionIndex; }
    WorkVoicePlayer* VoicePlayer() const { return m_voicePlayer.get(); }

    KanjiWordChoiceRound(Platform::Component* core, IWorkMixScene* scene, const KanjiWordMaster& kanjiWord, Look look);

private:
    // The scene's check, the question piece and the word's picture, whose tap reads the word.
    static Platform::Task<std::shared_ptr<KanjiWordChoiceRound>> CreateAsync(const WorkMixPatternSetupData& setupData, Platform::Component* core,
                                                                         SpriteButton* picture, const KanjiWordMaster& kanjiWord,
                                                                         const std::string& kanji, Look look, const std::string& where);
    // The round is held through the routine: the screen may go while it waits.
    static Platform::Task<> AnswerAsync(std::shared_ptr<KanjiWordChoiceRound> round, bool isCorrect, ClickableCharacterText* button);

    Platform::Component* m_core;
    IWorkMixScene* m_scene;
    const KanjiWordMaster* m_kanjiWord;
    Look m_look;
    std::string m_answer;
    int m_questionIndex = 0;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    SpriteButton* m_picture = nullptr;
    // One of the two, by the screen.
    KanjiRubyWordText* m_circleWord = nullptr;
    KanjiRubyWordText2* m_readingWord = nullptr;
};

}  // namespace MyProject::Kanji::KanjiCore
