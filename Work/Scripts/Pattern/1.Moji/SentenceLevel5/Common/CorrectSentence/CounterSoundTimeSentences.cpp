/*
 * Builds the right sentence and all possible wrong ones for the counter, sound-word and time-word
 * tables, and adds their sources to the map it is given. A make function returns Choices without
 * drawing, so the same function serves two uses: Drawn picks one wrong sentence from it to show,
 * and ChoicesFault looks through all of them beforehand. The fault functions first test what the
 * make function relies on, such as the row that IncorrectPatternId names, and then pass the result
 * to ChoicesFault, which calls the make function only if nothing was found.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CounterSoundTimeSentences.h"

#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceTableSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceWordFaults.h"

namespace MyProject::CorrectSentence {

namespace {

using CounterRow = SentencePartners::CounterRow;
using SoundRow = SentencePartners::SoundRow;
using TimeRow = SentencePartners::TimeRow;
using SentenceTime::TimeType;

constexpr const char* kGap = "  ";

std::string Red(const std::string& word) { return ColorTagExtensionMethods::MarkAsRed(word); }

const std::string& TimeText(TimeType type) { return SentenceTime::TimeTypeExtensionMethods::GetText(type); }

// The counter type decides both the red number text and the verb at the end, so a wrong counter
// may change the verb too, though the verb is not marked red.
std::string CounterSentence(const CounterRow& row, HowToCountType type, int count) {
    return row.Subject() + SentencePartners::CountedParticle(row) + kGap + Red(SentencePartners::CounterText(type, count)) + kGap + SentenceHowToCountUtils::GetVerb(type);
}

// The caller marks either the time or the verb red before passing it, so one word order serves
// both Time2 and Time5.
std::string TimeSentence(const TimeRow& row, const std::string& time, const std::string& verb) {
    return time + kGap + row.Subject() + kGap + row.Target() + kGap + verb;
}

// The numbers next to the row's count that a child can count: 1 to 9.
std::vector<int> NeighbourCounts(const CounterRow& row) {
    // A count of 5 gives 6 and 4, a count of 1 gives only 2, since 0 is dropped, and a count of 9
    // gives only 8. A count of 11 gives nothing, and ChoicesFault then refuses the row.
    std::vector<int> counts;
    for (int count : {row.Count() + 1, row.Count() - 1})
        if (count >= 1 && count <= 9) counts.push_back(count);
    return counts;
}

// The row's own fault, else one its choices show: a reading or row they need that is missing, no
// wrong sentence at all, or a wrong sentence that is the right one.
template <class Row, Choices (*Make)(const MasterTableObject<Row>&, const Row&)>
std::string ChoicesFault(const MasterTableObject<Row>& table, const Row& row, std::string why) {
    // A fault found by the caller ends the check here, because Make may need the very row or
    // reading that was found missing.
    if (!why.empty()) return why;
    Choices choices;
    // A MasterDataException from Make becomes the fault text of this row. Other exceptions pass
    // through.
    try {
        choices = Make(table, row);
    } catch (const MasterDataException& e) {
        return e.what();
    }
    if (choices.wrongs.empty()) return "no wrong sentence";
    // Whole sentences are compared, red marks included, so this also catches two different
    // counters or time words that end up as the same text.
    for (const std::string& wrong : choices.wrongs)
        if (wrong == choices.correct) return "a wrong sentence is the same as the right one";
    return {};
}

// The right sentence and one wrong one drawn evenly among the row's.
template <class Row, Choices (*Make)(const MasterTableObject<Row>&, const Row&)>
Sentences Drawn(const MasterTableObject<Row>& table, const Row& row) {
    // The choices are built anew on each call, so nothing is kept between draws and a repeated row
    // may get another wrong sentence.
    Choices choices = Make(table, row);
    std::string wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(choices.wrongs, std::string());
    return {&row, row.VoiceFileName(), std::move(choices.correct), std::move(wrong)};
}

// Make is a template argument, so Drawn<Row, Make> is a plain function without captured state and
// can be passed by its address like the hand-written make functions.
template <class Row, Choices (*Make)(const MasterTableObject<Row>&, const Row&), std::string (*Fault)(const MasterTableObject<Row>&, const Row&)>
std::shared_ptr<const Source> Of() {
    return SentenceChoice::MakeTableSource<Source, Row, Sentences>(&Drawn<Row, Make>, Fault);
}

}  // namespace

Choices HowToCount2(const CounterTable&, const CounterRow& row) {
    Choices choices{CounterSentence(row, row.HowToCountType(), row.Count()), {}};
    // The row's own counter is skipped if it is listed among the wrong ones. A row that lists
    // nothing else ends up with no wrong sentence and is refused by ChoicesFault. A counter listed
    // twice stays in twice and is drawn twice as often.
    for (HowToCountType wrong : row.IncorrectHowToCountTypes())
        if (wrong != row.HowToCountType()) choices.wrongs.push_back(CounterSentence(row, wrong, row.Count()));
    return choices;
}

std::string HowToCount2Fault(const CounterTable& table, const CounterRow& row) {
    return ChoicesFault<CounterRow, &HowToCount2>(table, row, SentencePartners::WrongCountersFault(row));
}

Choices HowToCount8(const CounterTable&, const CounterRow& row) {
    Choices choices{CounterSentence(row, row.HowToCountType(), row.Count()), {}};
    // The counter stays and only the number changes: a row with 3 gets wrong sentences for 4 and
    // 2.
    for (int count : NeighbourCounts(row)) choices.wrongs.push_back(CounterSentence(row, row.HowToCountType(), count));
    return choices;
}

std::string HowToCount8Fault(const CounterTable& table, const CounterRow& row) {
    return ChoicesFault<CounterRow, &HowToCount8>(table, row, SentencePartners::CounterReadingFault(row));
}

Choices Onomatopoeia2(const SoundTable&, const SoundRow& row) {
    auto with = [&](const std::string& sound) { return row.Subject() + row.Particle1() + kGap + Red(sound) + row.Particle2() + kGap + row.Verb(); };
    // There is a single wrong sentence, so the draw has one possible result for a row.
    return {with(row.Onomatopoeia()), {with(row.IncorrectOnomatopoeia())}};
}

std::string Onomatopoeia2Fault(const SoundTable& table, const SoundRow& row) {
    return ChoicesFault<SoundRow, &Onomatopoeia2>(table, row,
                                                  SentenceChoice::WrongWordFault(row.Onomatopoeia(), row.IncorrectOnomatopoeia(), "sound word"));
}

Choices Time2(const TimeTable& table, const TimeRow& row) {
    const TimeRow& wrong = SentencePartners::IncorrectTimeRow(table, row);
    const std::string& time = TimeText(row.TimeType());
    // The other row lends nothing but its verb. Time, subject and target come from the drawn row
    // in both sentences, so they still fit the picture.
    return {TimeSentence(row, time, Red(row.Verb())), {TimeSentence(row, time, Red(wrong.Verb()))}};
}

std::string Time2Fault(const TimeTable& table, const TimeRow& row) {
    std::string why = SentencePartners::TimeWordFault(row);
    // The order matters: the next step fetches the other row, which may be done only once this
    // check has found no fault with it.
    if (why.empty()) why = SentencePartners::IncorrectTimeRowFault(table, row);
    if (why.empty()) why = SentenceChoice::WrongWordFault(row.Verb(), SentencePartners::IncorrectTimeRow(table, row).Verb(), "verb");
    return ChoicesFault<TimeRow, &Time2>(table, row, why);
}

Choices Time5(const TimeTable& table, const TimeRow& row) {
    const TimeRow& wrong = SentencePartners::IncorrectTimeRow(table, row);
    return {TimeSentence(row, Red(TimeText(row.TimeType())), row.Verb()), {TimeSentence(row, Red(TimeText(wrong.TimeType())), row.Verb())}};
}

std::string Time5Fault(const TimeTable& table, const TimeRow& row) {
    std::string why = SentencePartners::TimeWordFault(row);
    if (why.empty()) why = SentencePartners::IncorrectTimeRowFault(table, row);
    // Unlike Time2, this work shows the other row's time word, so that one is tested too. Two rows
    // with the same time word pass here and are caught by the sentence comparison in ChoicesFault.
    if (why.empty()) why = SentencePartners::TimeWordFault(SentencePartners::IncorrectTimeRow(table, row));
    return ChoicesFault<TimeRow, &Time5>(table, row, why);
}

// The names are the values that rows write as their source, so changing one here means changing
// those rows as well. A name that the map already holds keeps its earlier source.
void AddCounterSoundTimeSources(Sources& sources) {
    sources.emplace("how_to_count_1_counter", Of<CounterRow, &HowToCount2, &HowToCount2Fault>());
    sources.emplace("how_to_count_1_number", Of<CounterRow, &HowToCount8, &HowToCount8Fault>());
    sources.emplace("onomatopoeia_1_sound", Of<SoundRow, &Onomatopoeia2, &Onomatopoeia2Fault>());
    sources.emplace("time_1_verb", Of<TimeRow, &Time2, &Time2Fault>());
    sources.emplace("time_1_time", Of<TimeRow, &Time5, &Time5Fault>());
}

}  // namespace MyProject::CorrectSentence
