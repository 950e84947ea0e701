#pragma once
#include <array>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSource.h"

// The panels of a table whose rows have two marked words that the wrong sentence exchanges.
namespace MyProject::TwoPictureSentence {

// The row shown beside the drawn one: another picture with the same two particles, drawn at random;
// when the table has none, any row. Rows whose exchange leaves their sentence as it is (changes false)
// are never drawn, since their wrong panel would read right. Null when no row is left.
template <class Row, class Changes>
const Row* PartnerOf(const MasterTableObject<Row>& table, const Row& drawn, Changes changes) {
    std::vector<const Row*> rows;
    for (const Row& row : table)
        if (changes(row)) rows.push_back(&row);
    const Row* partner = Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows, [&](const Row* row) {
        return row->SpritePath() != drawn.SpritePath() && row->Particle1() == drawn.Particle1() && row->Particle2() == drawn.Particle2();
    });
    return partner ? partner : Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}

// The drawn row and its partner in random order; the right panel drawn apart from that order, so it
// belongs to either row as often. sentence(row, exchanged) is a panel's text.
template <class Row, class Changes, class Sentence>
std::array<Panel, 2> ExchangedPanels(const MasterTableObject<Row>& table, const Row& drawn, Changes changes, Sentence sentence) {
    const Row* partner = PartnerOf(table, drawn, changes);
    std::vector<const Row*> rows = {&drawn, partner ? partner : &drawn};
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    const int correctIndex = Sorvel::RandomUtils::Range(2);
    std::array<Panel, 2> panels;
    for (int i = 0; i < 2; ++i) {
        const Row& row = *rows[static_cast<size_t>(i)];
        panels[static_cast<size_t>(i)] = {&row, sentence(row, i != correctIndex), row.VoiceFileName(), i == correctIndex};
    }
    return panels;
}

}  // namespace MyProject::TwoPictureSentence
