/*
 * Makes drag-the-word tasks from the counter, sound-word and time-word tables and registers them
 * by name while the program's globals are set up. A draw function turns a pattern row into a Task,
 * in most cases by giving PairTask the row, a partner row and a lambda that lays out one sentence
 * and names the word of its blank. The fault function beside it says why a row cannot be used.
 * FamilySource wraps the two: one closure draws the task for a pattern id, the other goes over the
 * ids of the task rows and rejects unusable ones. The fault function has to pass before the draw,
 * which takes its partner without testing for one.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordFamilySources.h"
#include <algorithm>
#include <set>
#include <utility>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/TimeType.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordPairs.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"

namespace MyProject::DragWord::FamilySources {

namespace {

using Pairs::Blank;
using Pairs::PairTask;
using Pairs::PictureOf;
using Pairs::Word;
using Lines = std::vector<std::vector<Piece>>;

std::string SameWord(const std::string& word) { return "both cards would carry " + word; }

// The first fault of a list of checks, run in order (a later check may rely on an earlier one).
template <class... Checks>
std::string FirstFault(Checks... checks) {
    // The fold runs the checks from left to right and stops calling them once one has returned a
    // text. If the second of three finds a fault, the third is never run, so it may use what the
    // second has tested.
    std::string fault;
    ((fault.empty() ? (void)(fault = checks()) : (void)0), ...);
    return fault;
}

// ---- counters -----------------------------------------------------------------------------------

// ---- time words ---------------------------------------------------------------------------------

const std::string& TimeWord(const TimeRow& row) { return SentenceTime::TimeTypeExtensionMethods::GetText(row.TimeType()); }

// The row and its IncorrectPatternId row both have a time word, and the blanks' words differ.
template <class AskedWord>
std::string IncorrectRowFault(const MasterTableObject<TimeRow>& table, const TimeRow& row, AskedWord asked) {
    // The first check makes sure of the other row, which the third and fourth then fetch. Both
    // time words are tested even when the verb is the blank, since the sentences print the time
    // word in either case.
    return FirstFault([&] { return SentencePartners::IncorrectTimeRowFault(table, row); }, [&] { return SentencePartners::TimeWordFault(row); },
                      [&] { return SentencePartners::TimeWordFault(SentencePartners::IncorrectTimeRow(table, row)); },
                      [&] {
                          // The asked word is read from both rows by the same function, so the
                          // comparison is about the word that goes on the cards and not about the
                          // rest of the sentence.
                          const std::string& word = asked(row);
                          return word == asked(SentencePartners::IncorrectTimeRow(table, row)) ? SameWord(word) : std::string();
                      });
}

// ---- the registered sources ---------------------------------------------------------------------

// A source of one of these tables. Every pattern id the work's task rows name is built once before
// the first task, so a row that cannot make its task is refused naming the work row and the pattern.
template <class Row>
Source FamilySource(Task (*draw)(const MasterTableObject<Row>&, const Row&), std::string (*fault)(const MasterTableObject<Row>&, const Row&)) {
    // The closures keep only function pointers. Tables are passed in on each call, so one
    // registered source can serve several works with different tables.
    return Source{[draw](WorkRowTables& tables, int patternId) {
                      std::string where;
                      const Row& row = SentenceLevel5::SentenceSourceRows::PatternRow<Row>(tables, patternId, where);
                      return draw(tables.Get<Row>("patterns"), row);
                  },
                  [draw, fault](WorkRowTables& tables) {
                      // The set lives across all task rows, so an id shared by several is checked
                      // once: rows with 3, 5 and 5, 7 lead to three checks, and a fault in 5 is
                      // reported for the first row that names it.
                      std::set<int> seen;
                      for (const WorkTaskPatternMaster& task : tables.Get<WorkTaskPatternMaster>("tasks"))
                          for (int patternId : task.PatternIds()) {
                              if (!seen.insert(patternId).second) continue;
                              std::string where;
                              const Row& row = SentenceLevel5::SentenceSourceRows::PatternRow<Row>(tables, patternId, where);
                              const MasterTableObject<Row>& table = tables.Get<Row>("patterns");
                              // This runs before the draw because the draw functions fetch
                              // partners and readings without testing them.
                              if (std::string why = fault(table, row); !why.empty()) SentenceLevel5::SentenceSourceRows::Reject(where, why);
                              // This tries one draw only. Where the partner is picked at random,
                              // another draw may give another task, so the fault function has to
                              // cover all candidates itself, as CounterPairFault does.
                              const Task built = draw(table, row);
                              // This Fault takes the finished task, unlike the fault parameter,
                              // which judges the table row.
                              if (std::string why = Fault(built); !why.empty()) SentenceLevel5::SentenceSourceRows::Reject(where, why);
                              // The words are compared as they were really built, whatever the
                              // row's fault function has tested. Tasks with another number of
                              // words are not compared here.
                              if (built.correctWords.size() == 2 && built.correctWords[0] == built.correctWords[1])
                                  SentenceLevel5::SentenceSourceRows::Reject(where, SameWord(built.correctWords[0]));
                          }
                  }};
}

}  // namespace

Task CounterPair(const MasterTableObject<CounterRow>& table, const CounterRow& row) {
    // The lambda reads r and not the captured row, as it has to describe the partner's sentence
    // too. Its number d marks which blank the sentence holds, and the second part of the pair is
    // the word that belongs there.
    return PairTask(row, SentencePartners::DrawCounterPartner(table, row, /*mutual*/ false), PictureOf::Own, [](const CounterRow& r, int d) {
        return std::pair{Lines{{Word(r.Subject() + SentencePartners::CountedParticle(r)), Blank(d), Word(SentenceHowToCountUtils::GetVerb(r.HowToCountType()))}},
                         SentencePartners::CounterText(r.HowToCountType(), r.Count())};
    });
}

std::string CounterPairFault(const MasterTableObject<CounterRow>& table, const CounterRow& row) {
    // Both checks come first because the code below follows the row's number master and lists its
    // partners.
    if (std::string why = FirstFault([&] { return SentencePartners::CounterFault(row); }, [&] { return SentencePartners::CounterPartnerFault(table, row); });
        !why.empty())
        return why;
    // Any of these may be drawn, so each must be shown and differ from the row's own word.
    const std::string& own = row.HowToCountTypeNumberMaster()->Text();
    for (const CounterRow* partner : SentencePartners::CounterPartnerCandidates(table, row)) {
        // The partner's reading is tested before its number master is followed on the next line.
        // The partner's id goes into the text, since the mistake may lie in that row and not in
        // the one being checked.
        if (std::string why = SentencePartners::CounterReadingFault(*partner); !why.empty()) return "partner " + std::to_string(partner->PatternId()) + ": " + why;
        if (partner->HowToCountTypeNumberMaster()->Text() == own) return SameWord(own) + " with partner " + std::to_string(partner->PatternId());
    }
    return {};
}

Task SoundAndVerb(const MasterTableObject<SoundRow>&, const SoundRow& row) {
    Task task;
    task.picturePaths = {row.SpritePath()};
    // The blank numbers are positions in correctWords: blank 0 takes the sound word and blank 1
    // the verb, so the two lists must keep the same order. The last 0 is the index of the only
    // picture.
    task.sentences = {Sentence{{{Word(row.SubjectParticle1()), Blank(0), Word(row.Particle2()), Blank(1)}}, row.VoiceFileName(), 0}};
    task.correctWords = {row.Onomatopoeia(), row.Verb()};
    return task;
}

std::string SoundAndVerbFault(const MasterTableObject<SoundRow>&, const SoundRow& row) {
    return row.Onomatopoeia() == row.Verb() ? SameWord(row.Verb()) : std::string();
}

Task SoundPair(const MasterTableObject<SoundRow>& table, const SoundRow& row) {
    return PairTask(row, SentencePartners::DrawSoundPartner(table, row), PictureOf::Own, [](const SoundRow& r, int d) {
        // Two lines: side by side, two long sound-word sentences would meet in the middle.
        return std::pair{Lines{{Word(r.SubjectParticle1())}, {Blank(d), Word(r.Particle2() + "  " + r.Verb())}}, r.Onomatopoeia()};
    });
}

std::string SoundPairFault(const MasterTableObject<SoundRow>& table, const SoundRow& row) {
    // Every partner carries the row's wrong sound word.
    return FirstFault([&] { return SentencePartners::SoundPartnerFault(table, row); },
                      [&] { return row.IncorrectOnomatopoeia() == row.Onomatopoeia() ? SameWord(row.Onomatopoeia()) : std::string(); });
}

Task TimeVerbPair(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    return PairTask(row, SentencePartners::IncorrectTimeRow(table, row), PictureOf::First, [](const TimeRow& r, int d) {
        // Subject and target form one piece, so the line has three: time word, subject with
        // target, and the blank for the verb.
        return std::pair{Lines{{Word(TimeWord(r)), Word(r.Subject() + "  " + r.Target()), Blank(d)}}, r.Verb()};
    });
}

std::string TimeVerbPairFault(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    // Two rows with the same verb are refused, even if their time words differ, because the verb
    // is what the cards carry.
    return IncorrectRowFault(table, row, [](const TimeRow& r) -> const std::string& { return r.Verb(); });
}

Task TimeWordPair(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    return PairTask(row, SentencePartners::IncorrectTimeRow(table, row), PictureOf::First, [](const TimeRow& r, int d) {
        return std::pair{Lines{{Blank(d), Word(r.Subject() + "  " + r.Target()), Word(r.Verb())}}, TimeWord(r)};
    });
}

std::string TimeWordPairFault(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    return IncorrectRowFault(table, row, [](const TimeRow& r) -> const std::string& { return TimeWord(r); });
}

Task TimeWordPictures(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    return PairTask(row, SentencePartners::DrawTimePartner(table, row), PictureOf::Own, [](const TimeRow& r, int d) {
        // Each sentence stands under its own picture here, so it is split into two short lines;
        // TimeWordPair puts the same words on one line.
        return std::pair{Lines{{Blank(d), Word(r.Subject())}, {Word(r.Target()), Word(r.Verb())}}, TimeWord(r)};
    });
}

std::string TimeWordPicturesFault(const MasterTableObject<TimeRow>& table, const TimeRow& row) {
    // Every partner has the time word of the IncorrectPatternId row.
    return FirstFault([&] { return SentencePartners::TimePartnerFault(table, row); },
                      [&] { return IncorrectRowFault(table, row, [](const TimeRow& r) -> const std::string& { return TimeWord(r); }); });
}

namespace {

// These constants exist for their initialisers: setting them up calls RegisterSource, and nothing
// reads the values afterwards. A new source needs a line of this kind, with a name that rows can
// use.
[[maybe_unused]] const bool kCounterPair = RegisterSource("how_to_count_1_pair", FamilySource<CounterRow>(CounterPair, CounterPairFault));
[[maybe_unused]] const bool kSoundAndVerb = RegisterSource("onomatopoeia_1_sound_and_verb", FamilySource<SoundRow>(SoundAndVerb, SoundAndVerbFault));
[[maybe_unused]] const bool kSoundPair = RegisterSource("onomatopoeia_1_pair", FamilySource<SoundRow>(SoundPair, SoundPairFault));
[[maybe_unused]] const bool kTimeVerbPair = RegisterSource("time_1_verb_pair", FamilySource<TimeRow>(TimeVerbPair, TimeVerbPairFault));
[[maybe_unused]] const bool kTimeWordPair = RegisterSource("time_1_time_pair", FamilySource<TimeRow>(TimeWordPair, TimeWordPairFault));
[[maybe_unused]] const bool kTimeWordPictures =
    RegisterSource("time_1_time_pictures", FamilySource<TimeRow>(TimeWordPictures, TimeWordPicturesFault));

}  // namespace

}  // namespace MyProject::DragWord::FamilySources
