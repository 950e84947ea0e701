#pragma once
#include <string>
#include <vector>

namespace MyProject::SentenceWrite {

// Which screen a task fills: one picture with its sentence, or two pictures with a sentence each whose
// second adjective is the word to complete.
enum class Layout { One, Two };

// What one handwriting task shows and asks, as a sentence source builds it from a pattern row.
struct WriteTask {
    Layout layout = Layout::One;
    std::string correctSentence;
    // The sentence with the aqua circle where the character to write stands.
    std::string hiddenSentence;
    // The character's place in correctSentence, in characters from 0, a line break counting as one.
    int circleIndex = 0;
    std::string correctCharacter;
    // The other character the title names; empty when the child writes the one character alone.
    std::string wrongCharacter;
    // Read aloud over the full sentence once the writing is taken.
    std::string voiceFileName;
    // In the order shown: one, or two for Layout::Two (the second is the one asked about).
    std::vector<std::string> spritePaths;
    // Layout::Two: the subject and particle of each shown sentence, and the first one's adjective.
    std::vector<std::string> subjectParticles;
    std::string firstAdjective;
};

// The row's order of a two-picture row as shown: 0 keeps it, 1 swaps the two sentences.
struct Draw {
    int orderIndex = 0;
};

// Characters of a text (a kana is one, a line break is one).
int CharacterCount(const std::string& text);
// Character `number` (from 1) of `word`; ArgumentException naming `what` for an empty word or a place
// outside it, since the canvas would be asked for no character at all.
std::string CharacterAt(const std::string& word, int number, const std::string& what);
std::string FirstCharacter(const std::string& word, const std::string& what);
std::string LastCharacter(const std::string& word, const std::string& what);
// The text with only its character at `index` replaced by the aqua circle.
std::string HideAt(const std::string& text, int index);

// Fills a hiddenSentence the source left empty from correctSentence and circleIndex, and refuses a wrong character that is the
// right one: the canvas could not tell the two candidates apart.
WriteTask Finish(WriteTask task);

}  // namespace MyProject::SentenceWrite
