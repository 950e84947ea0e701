#pragma once
#include <functional>
#include <string>
#include <vector>

namespace MyProject {
class WorkRowTables;
}

// What the drag-the-word screen shows for one task: one or two pictures, one or two sentences whose
// pieces are fixed words or blanks, and the word of each blank (the cards are exactly those words).
// A source turns the drawn pattern row of one table into this; rows name their source by its
// registered name, so works of other tables are rows of the same screen.
namespace MyProject::DragWord {

struct Piece {
    std::string text;  // a fixed word; empty for a blank
    int blank = -1;    // the blank's index, or -1 for a fixed word
};

struct Sentence {
    std::vector<std::vector<Piece>> lines;  // one or two lines, pieces in reading order
    std::string voiceFileName;
    int picture = 0;  // the picture this sentence tells of
};

struct Task {
    std::vector<std::string> picturePaths;
    std::vector<Sentence> sentences;
    std::vector<std::string> correctWords;  // by blank

    // The sentence holding the blank; -1 when none does.
    int SentenceOfBlank(int blank) const;
    // The sentence's pieces in reading order over its lines.
    static std::vector<Piece> Pieces(const Sentence& sentence);
};

// A problem the screen cannot show: a task whose blanks are not 0 to n - 1 exactly once each, with an
// empty word, or a picture index out of range. An empty text means it is fine; else why not.
std::string Fault(const Task& task);

struct Source {
    // The task of the drawn pattern id, read from the row's "patterns" table.
    std::function<Task(WorkRowTables& tables, int patternId)> draw;
    // Throws naming the table and the first row the source cannot make a task of.
    std::function<void(WorkRowTables& tables)> check;
};

// Called from a static initialiser; returns true so it can initialise a constant.
bool RegisterSource(const std::string& name, Source source);
// The source of that name; InvalidOperationException naming it when none is registered.
const Source& FindSource(const std::string& name);
std::vector<std::string> SourceNames();

}  // namespace MyProject::DragWord
