/*
 * Keeps the sources under their names and judges whether a drawn task can be shown. Static
 * initialisers elsewhere fill the map through RegisterSource; the screen later finds a source by
 * name, calls its draw and passes the result through Fault. A blank's number is what ties a piece
 * of a sentence to its entry in correctWords, and both Fault and SentenceOfBlank rest on it.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordSources.h"
#include <map>
#include <utility>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"

namespace MyProject::DragWord {

namespace {
// Filled before main and only read afterwards, like the type registry.
std::map<std::string, Source>& Sources() {
    // Built on the first call, so an initialiser of another file can register before this file's
    // own statics are set up.
    static std::map<std::string, Source> sources;
    return sources;
}
}  // namespace

int Task::SentenceOfBlank(int blank) const {
    for (size_t s = 0; s < sentences.size(); ++s)
        for (const auto& line : sentences[s].lines)
            for (const Piece& piece : line)
                if (piece.blank == blank) return static_cast<int>(s);
    return -1;
}

std::vector<Piece> Task::Pieces(const Sentence& sentence) {
    std::vector<Piece> out;
    for (const auto& line : sentence.lines) out.insert(out.end(), line.begin(), line.end());
    return out;
}

std::string Fault(const Task& task) {
    if (task.picturePaths.empty()) return "no picture";
    if (task.sentences.empty()) return "no sentence";
    // Counts how often each blank stands in the sentences. With two words, blanks 0 and 0 give the
    // counts 2 and 0, so blank 0 is refused.
    std::vector<int> seen(task.correctWords.size(), 0);
    for (const Sentence& sentence : task.sentences) {
        if (sentence.lines.empty()) return "a sentence without words";
        if (sentence.picture < 0 || static_cast<size_t>(sentence.picture) >= task.picturePaths.size()) return "a sentence without its picture";
        for (const Piece& piece : Task::Pieces(sentence)) {
            if (piece.blank < 0) {
                if (piece.text.empty()) return "an empty word";
                continue;
            }
            if (static_cast<size_t>(piece.blank) >= seen.size()) return "a blank without its word";
            ++seen[static_cast<size_t>(piece.blank)];
        }
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] != 1) return "blank " + std::to_string(i) + " is not in the sentences once";
        if (task.correctWords[i].empty()) return "an empty word in blank " + std::to_string(i);
    }
    // Reached with no words only when the sentences hold nothing but fixed words, as a blank would
    // have been refused above.
    if (seen.empty()) return "no blank";
    return {};
}

bool RegisterSource(const std::string& name, Source source) {
    // A name registered twice keeps the later source.
    Sources()[name] = std::move(source);
    return true;
}

const Source& FindSource(const std::string& name) { return SentenceLevel5::SourceRegistry::Find(Sources(), name, "drag-the-word"); }

std::vector<std::string> SourceNames() { return SentenceLevel5::SourceRegistry::Names(Sources()); }

}  // namespace MyProject::DragWord
