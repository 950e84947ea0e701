#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordSources.h"

// How the sources build their sentences: fixed words, blanks and tasks of two rows.
namespace MyProject::DragWord::Pairs {

inline Piece Word(std::string text) { return Piece{std::move(text), -1}; }
inline Piece Blank(int index) { return Piece{{}, index}; }

// Which picture a two-row task shows: the drawn row's, the picture of whichever row stands first,
// or each sentence its own row's.
enum class PictureOf { Drawn, First, Own };

// Two rows in random order, each with its asked word as the blank of its own sentence.
// makeSentence(row, blank) gives the sentence's lines and the blank's word.
template <class Row, class MakeSentence>
Task PairTask(const Row& drawn, const Row& partner, PictureOf pictures, MakeSentence makeSentence) {
    std::vector<const Row*> pair{&drawn, &partner};
    Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    Task task;
    if (pictures == PictureOf::Drawn) task.picturePaths = {drawn.SpritePath()};
    if (pictures == PictureOf::First) task.picturePaths = {pair.front()->SpritePath()};
    for (int d = 0; d < 2; ++d) {
        const Row& row = *pair[static_cast<size_t>(d)];
        auto [lines, word] = makeSentence(row, d);
        const bool own = pictures == PictureOf::Own;
        task.sentences.push_back(Sentence{std::move(lines), row.VoiceFileName(), own ? d : 0});
        task.correctWords.push_back(std::move(word));
        if (own) task.picturePaths.push_back(row.SpritePath());
    }
    return task;
}

}  // namespace MyProject::DragWord::Pairs
