/*
 * Filters a master table for rows that can stand beside a given one, then draws one at random or
 * reports why there is none. Draws throw when nothing fits, while the fault functions walk the
 * same conditions and return a text, empty when the row passes. A row that passed its fault check
 * therefore has a partner as long as the table is unchanged. Nothing is stored between calls, and
 * drawn rows are references into the table, which must outlive them.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"
#include <algorithm>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject::SentencePartners {

namespace {

template <class Row>
std::string Named(const Row& row) { return "row " + std::to_string(row.PatternId()); }

// Collects pointers to the table's own rows in table order, so they hold only while the table
// does. No match gives an empty vector, which the caller has to handle.
template <class Row, class Keep>
std::vector<const Row*> RowsWhere(const MasterTableObject<Row>& table, Keep keep) {
    std::vector<const Row*> rows;
    for (const Row& other : table)
        if (keep(other)) rows.push_back(&other);
    return rows;
}

template <class Row>
const Row& Draw(const std::vector<const Row*>& rows, const Row& row, const char* what) {
    // This must come before the draw, because there is no element to dereference in an empty list.
    // The list itself may be a temporary, since the returned reference is to a table row.
    if (rows.empty()) throw MasterDataException(Named(row) + ": no " + what);
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}

bool Lists(const std::vector<HowToCountType>& types, HowToCountType type) { return std::ranges::find(types, type) != types.end(); }

// Relies on the enumerators' order: a counter type placed between NIN and TU counts as having a
// verb, and one placed outside them does not.
bool HasVerb(HowToCountType type) { return type >= HowToCountType::NIN && type <= HowToCountType::TU; }

std::vector<const CounterRow*> LooseCounterPartners(const MasterTableObject<CounterRow>& table, const CounterRow& row) {
    // The row is excluded by address, so it has to be the table's own element; a copy would not be
    // recognised as the same row. Draw, fault check and candidate list share this filter and so
    // agree on what fits.
    return RowsWhere(table, [&](const CounterRow& other) {
        return &other != &row && other.Category() == row.Category() && Lists(row.IncorrectHowToCountTypes(), other.HowToCountType());
    });
}

}  // namespace

const std::string& CounterText(HowToCountType type, int number) {
    const HowToCountTypeNumberMaster* reading = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), type, number);
    if (!reading)
        throw MasterDataException("Master/how_to_count_type_number has no reading of " + std::to_string(number) + " with counter " +
                                  std::to_string(static_cast<int>(type)));
    return reading->Text();
}

std::string CountedParticle(const CounterRow& row) {
    // The row's sentence is the subject and its particle, then the reading and the verb, a gap before each.
    const std::string sentence = row.Sentence();
    // Sizes are in bytes, not characters. In UTF-8 いぬ takes 6 bytes and が 3, so the sentence is 9
    // + rest bytes long and the cut below is substr(6, 3), which is が. The subtraction is
    // unsigned, so the sentence must really end in these parts.
    const size_t rest = std::string("  ").size() * 2 + CounterText(row.HowToCountType(), row.Count()).size() +
                        SentenceHowToCountUtils::GetVerb(row.HowToCountType()).size();
    return sentence.substr(row.Subject().size(), sentence.size() - rest - row.Subject().size());
}

std::string CounterReadingFault(const CounterRow& row) {
    if (!HasVerb(row.HowToCountType())) return "counter " + std::to_string(static_cast<int>(row.HowToCountType())) + " has no existence verb";
    if (!row.HowToCountTypeNumberMaster()) return "no reading of " + std::to_string(row.Count()) + " with its counter";
    return {};
}

std::string CounterFault(const CounterRow& row) {
    if (std::string why = CounterReadingFault(row); !why.empty()) return why;
    // One usable wrong counter is enough. The row's own type in the list is skipped, and so is a
    // type without a verb.
    for (HowToCountType wrong : row.IncorrectHowToCountTypes())
        if (wrong != row.HowToCountType() && HasVerb(wrong)) return {};
    return "no wrong counter other than its own";
}

std::string WrongCountersFault(const CounterRow& row) {
    if (std::string why = CounterFault(row); !why.empty()) return why;
    // Stricter than the loop in CounterFault: with own type NIN and wrong types TU and one outside
    // the verb range, CounterFault passes on TU, but this refuses the row for the other.
    for (HowToCountType wrong : row.IncorrectHowToCountTypes())
        if (wrong != row.HowToCountType() && !HasVerb(wrong))
            return "wrong counter " + std::to_string(static_cast<int>(wrong)) + " has no existence verb";
    return {};
}

const CounterRow& DrawCounterPartner(const MasterTableObject<CounterRow>& table, const CounterRow& row, bool mutual) {
    // A different picture already rules out the row itself, so these are a subset of the loose
    // partners. That is why CounterPartnerFault only needs to test the loose rule.
    std::vector<const CounterRow*> best = RowsWhere(table, [&](const CounterRow& other) {
        return other.Category() == row.Category() && other.SpritePath() != row.SpritePath() && other.Count() == row.Count() &&
               Lists(row.IncorrectHowToCountTypes(), other.HowToCountType()) &&
               (!mutual || Lists(other.IncorrectHowToCountTypes(), row.HowToCountType()));
    });
    if (!best.empty()) return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(best);
    // The fallback drops the picture, count and mutual conditions, so even with mutual set the
    // partner may not list the row's counter as wrong.
    return Draw(LooseCounterPartners(table, row), row, "row of its category with one of its wrong counters");
}

std::string CounterPartnerFault(const MasterTableObject<CounterRow>& table, const CounterRow& row) {
    if (LooseCounterPartners(table, row).empty()) return "no other row of category " + std::to_string(row.Category()) + " with one of its wrong counters";
    return {};
}

std::vector<const CounterRow*> CounterPartnerCandidates(const MasterTableObject<CounterRow>& table, const CounterRow& row) {
    return LooseCounterPartners(table, row);
}

const SoundRow& DrawSoundPartner(const MasterTableObject<SoundRow>& table, const SoundRow& row) {
    return Draw(RowsWhere(table, [&](const SoundRow& other) { return &other != &row && other.Onomatopoeia() == row.IncorrectOnomatopoeia(); }), row,
                "row whose sound word is its wrong one");
}

std::string SoundPartnerFault(const MasterTableObject<SoundRow>& table, const SoundRow& row) {
    for (const SoundRow& other : table)
        if (&other != &row && other.Onomatopoeia() == row.IncorrectOnomatopoeia()) return {};
    return "no row whose sound word is \"" + row.IncorrectOnomatopoeia() + "\"";
}

// A range test on the enumerators, so the time words must stay contiguous from ASHITA to KINOU.
std::string TimeWordFault(const TimeRow& row) {
    if (row.TimeType() >= SentenceTime::TimeType::ASHITA && row.TimeType() <= SentenceTime::TimeType::KINOU) return {};
    return Named(row) + " has no time word";
}

const TimeRow& IncorrectTimeRow(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    // The first row with the id wins. A row that names itself is returned here too; only
    // IncorrectTimeRowFault refuses that.
    for (const TimeRow& other : table)
        if (other.PatternId() == row.IncorrectPatternId()) return other;
    throw MasterDataException(Named(row) + ": no row " + std::to_string(row.IncorrectPatternId()));
}

std::string IncorrectTimeRowFault(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    if (row.IncorrectPatternId() == row.PatternId()) return "its wrong row is itself";
    for (const TimeRow& other : table)
        if (other.PatternId() == row.IncorrectPatternId()) return {};
    return "no row " + std::to_string(row.IncorrectPatternId()) + " for its wrong words";
}

const TimeRow& DrawTimePartner(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    const SentenceTime::TimeType wrong = IncorrectTimeRow(table, row).TimeType();
    // Matches on the time word, not the id: if row 5 names row 8, any row with row 8's time word
    // and a picture unlike row 5's can be drawn, row 8 included.
    return Draw(RowsWhere(table, [&](const TimeRow& other) { return other.SpritePath() != row.SpritePath() && other.TimeType() == wrong; }), row,
                "row with another picture and its wrong time word");
}

std::string TimePartnerFault(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    // Has to run first, since IncorrectTimeRow below throws when the named row does not exist.
    if (std::string why = IncorrectTimeRowFault(table, row); !why.empty()) return why;
    const SentenceTime::TimeType wrong = IncorrectTimeRow(table, row).TimeType();
    for (const TimeRow& other : table)
        if (other.SpritePath() != row.SpritePath() && other.TimeType() == wrong) return {};
    return "no row with another picture and its wrong time word";
}

}  // namespace MyProject::SentencePartners
