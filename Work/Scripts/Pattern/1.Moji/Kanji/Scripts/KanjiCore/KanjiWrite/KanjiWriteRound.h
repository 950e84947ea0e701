#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class DrawCharacterComponent;
class KanjiRubyWordText;
class KanjiWordMaster;
class SpriteButton;
class TweenSequenceIn;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {

// The screen of a kanji written by hand into words: each word's picture, the word under it with its
// first occurrence of the kanji behind an aqua circle, a line of sample kanji and the canvas. The
// canvas judges the writing (a wrong one is its own one more try); a right one shows the kanji in red
// in every word, after which each word is read in turn while its characters hop.
class KanjiWriteRound final {
public:
    struct Place {
        SpriteButton* button = nullptr;
        KanjiRubyWordText* word = nullptr;
    };
    struct Setting {
        // The core's kind, whose title the screen shows, and its name for refusals.
        std::string coreKind;
        std::string coreName;
        // The picture's scale rate (none: its own size rate).
        std::optional<float> spriteScaleRate;
        // A tap on a picture also pops its label (the other labels stop first).
        bool isPopLabel = false;
    };

    // The words in picture order, one per place. The candidates of the recognition are the kanji, then
    // the wrong kanji (as they stand, so the kanji is always a candidate, first); the sample line shows
    // the samples in their order. InvalidOperationException, naming the core and the word, for a word without a
    // kanji_word row or one that does not hold the kanji; ArgumentException when the words and places
    // differ in number.
    static Platform::Task<std::shared_ptr<KanjiWriteRound>> SetupAsync(Platform::Component* core, WorkMixPatternSetupData setupData,
                                                                    Setting setting, std::vector<Place> places,
                                                                    DrawCharacterComponent& canvas, Platform::TextMesh* sampleText,
                                                                    std::string kanji, std::vector<std::string> kanjiWords,
                                                                    std::vector<std::string> sampleKanjis,
                                                                    std::vector<std::string> incorrectKanjis);

    const std::vector<const KanjiWordMaster*>& Words() const { return m_words; }
    const std::string& Kanji() const { return m_kanji; }

private:
    // The canvas's right-answer feedback, under one tap block.
    static Platform::Task<> AnswerAsync(std::shared_ptr<KanjiWriteRound> round);

    Platform::Component* m_core = nullptr;
    std::vector<Place> m_places;
    std::vector<const KanjiWordMaster*> m_words;
    std::string m_kanji;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
};

}  // namespace MyProject::Kanji::KanjiCore
