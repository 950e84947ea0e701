#pragma once
// What the choice cores' tests share: words of the shipped kanji word table, and a refused set-up.
#include <initializer_list>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"

namespace MyProject::KanjiChoiceCoreTest {

// The shipped row of the word; KeyNotFoundException when the table lacks it.
inline const KanjiWordMaster& Word(const std::string& word) {
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word);
    if (!row) throw Platform::KeyNotFoundException("kanji_word " + word);
    return *row;
}

// The set-up ends with an InvalidOperationException whose message holds every one of `named`.
inline void ExpectRefused(KanaCoreTest::KanaCoreBoard& board, Platform::Task<> setup, std::initializer_list<std::string> named) {
    ASSERT_TRUE(board.Finish(setup));
    try {
        setup.GetResult();
        ADD_FAILURE() << "taken";
    } catch (const Platform::InvalidOperationException& e) {
        for (const std::string& part : named) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << part << " in " << e.what();
    }
}

}  // namespace MyProject::KanjiChoiceCoreTest
