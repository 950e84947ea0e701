#pragma once
#include <string>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

// The second rows that the counter, sound-word and time-word sentence screens show beside the drawn
// row, and why a row can have none. A draw that finds nothing throws MasterDataException naming the
// row; the fault functions let the row be refused at load instead (an empty text when it is fine).
namespace MyProject::SentencePartners {

using CounterRow = WorkSentenceHowToCount1PatternMaster;
using SoundRow = WorkSentenceOnomatopoeia1PatternMaster;
using TimeRow = WorkSentenceTime1PatternMaster;

// ---- counter rows ------------------------------------------------------------------------------

// The number read with its counter (さんびき) of that type and number; MasterDataException when the
// counter table has no such row.
const std::string& CounterText(HowToCountType type, int number);

// The particle after the counted subject (いぬ|が), as the row's own sentence reads it; the row's
// counter has its verb and its reading (CounterReadingFault).
std::string CountedParticle(const CounterRow& row);

// The counter type has an existence verb (NIN to TU) and the row's reading exists.
std::string CounterReadingFault(const CounterRow& row);
// CounterReadingFault, and at least one of its wrong counter types is another type.
std::string CounterFault(const CounterRow& row);
// CounterFault, and every wrong counter type other than its own has an existence verb, for the
// screens that may show any of them.
std::string WrongCountersFault(const CounterRow& row);

// A row of the same category whose counter type the row lists as wrong: drawn among those with
// another picture and the same count (and, when mutual, listing the row's counter type as wrong in
// turn); when there is none, among all such rows of the category but the row itself, so the two
// panels never show one row.
const CounterRow& DrawCounterPartner(const MasterTableObject<CounterRow>& table, const CounterRow& row, bool mutual);
std::string CounterPartnerFault(const MasterTableObject<CounterRow>& table, const CounterRow& row);
// Every row the looser rule may draw: of the row's category, not the row, with one of its wrong counters.
std::vector<const CounterRow*> CounterPartnerCandidates(const MasterTableObject<CounterRow>& table, const CounterRow& row);

// ---- sound-word rows ---------------------------------------------------------------------------

// Another row whose sound word is the row's wrong one.
const SoundRow& DrawSoundPartner(const MasterTableObject<SoundRow>& table, const SoundRow& row);
std::string SoundPartnerFault(const MasterTableObject<SoundRow>& table, const SoundRow& row);

// ---- time-word rows ----------------------------------------------------------------------------

// The row's time type is one of the six time words (あした ... きのう).
std::string TimeWordFault(const TimeRow& row);

// The row the row's IncorrectPatternId names; it lends the wrong verb or time word.
const TimeRow& IncorrectTimeRow(const MasterTableObject<TimeRow>& table, const TimeRow& row);
// No such row, or it is the row itself.
std::string IncorrectTimeRowFault(const MasterTableObject<TimeRow>& table, const TimeRow& row);

// A row with another picture whose time word is that of the row's IncorrectPatternId row.
const TimeRow& DrawTimePartner(const MasterTableObject<TimeRow>& table, const TimeRow& row);
std::string TimePartnerFault(const MasterTableObject<TimeRow>& table, const TimeRow& row);

}  // namespace MyProject::SentencePartners
