#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject {

class KanjiVoiceMaster;
class KanjiWordMaster;
class WorkTaskMazeCharactersMaster;

// What the single-kanji mazes share in checking and reading their rows.
namespace KanjiGridMazeRows {

// The task's kanji, each once, in the row's order.
std::vector<std::string> TaskKanjis(const WorkTaskMazeCharactersMaster& task);

// The voice row of a kanji read one way; InvalidOperationException "<where>no voice for K read R".
const KanjiVoiceMaster& VoiceOf(const std::string& kanji, const std::string& ruby, const std::string& where);

// The rows whose kanji is one of kanjis, in table order; InvalidOperationException "<where>no pattern
// row for K" for a kanji without one.
template <class Row>
std::vector<const Row*> RowsOf(const MasterTableObject<Row>& patterns, const std::vector<std::string>& kanjis, const std::string& where) {
    std::vector<const Row*> rows;
    for (const Row& row : patterns)
        if (std::find(kanjis.begin(), kanjis.end(), row.Kanji()) != kanjis.end()) rows.push_back(&row);
    for (const std::string& kanji : kanjis)
        if (std::none_of(rows.begin(), rows.end(), [&](const Row* r) { return r->Kanji() == kanji; }))
            throw Platform::InvalidOperationException(where + "no pattern row for " + kanji);
    return rows;
}

// The first row of each of the words, in table order: a word shows once in a maze.
// InvalidOperationException "<where>no pattern row for W" for a word without one.
template <class Row>
std::vector<const Row*> FirstRowOfEachWord(const MasterTableObject<Row>& patterns, const std::vector<std::string>& words, const std::string& where) {
    std::vector<const Row*> rows;
    for (const Row& row : patterns) {
        const bool asked = std::find(words.begin(), words.end(), row.KanjiWord()) != words.end();
        const bool seen = std::any_of(rows.begin(), rows.end(), [&](const Row* r) { return r->KanjiWord() == row.KanjiWord(); });
        if (asked && !seen) rows.push_back(&row);
    }
    for (const std::string& word : words)
        if (std::none_of(rows.begin(), rows.end(), [&](const Row* r) { return r->KanjiWord() == word; }))
            throw Platform::InvalidOperationException(where + "no pattern row for " + word);
    return rows;
}


// The word row of a kanji word with its picture; InvalidOperationException "<where>pattern W has no
// word row" or "... no picture" otherwise.
const KanjiWordMaster& WordWithPicture(const std::string& kanjiWord, const std::string& where);

// A cell shows a word in one line of six characters at most (the word table holds six), and a reading
// above a kanji of three kana at most (what the ruby markup takes).
inline constexpr size_t kMaxWordCharacters = 6;
bool FitsACell(const std::string& word);
bool FitsARuby(const std::string& ruby);

// InvalidOperationException "<where>N word rows for C cells": the road draws its rows at once and
// every other cell takes a different one.
void CheckFillsCells(size_t rows, const WorkTaskMazeCharactersMaster& task, const std::string& where);

}  // namespace KanjiGridMazeRows

}  // namespace MyProject
