/*
 * Turns one pattern row into one handwriting task: it joins the row's words into a sentence, picks
 * the character to write and its place and, where the source has one, a wrong character to set
 * beside it. The builders end in Finish, which fills in the circled sentence and refuses a wrong
 * character equal to the right one. RowSource puts a builder behind the Source interface, so Check
 * and Build run the same code over the same "patterns" table. FindSource and SourceNames read the
 * one map in All. Places count a line break as one character, so changing a sentence's breaks
 * means changing its circleIndex too.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSources.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/TimeType.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMastersExtras.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMasterExtras.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Partners/SentencePartners.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteCheck.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"

namespace MyProject::SentenceWrite {

namespace Sources {

namespace {
// The wrong character a row gives as it is: the title shows it between brackets.
std::string OneCharacter(const std::string& text, const std::string& what) {
    // Empty text counts 0 and two kana count 2, so both are refused here with the column's name in
    // the message.
    if (CharacterCount(text) != 1) throw Platform::ArgumentException(what + " \"" + text + "\" is not one character");
    return text;
}
}  // namespace

WriteTask Adjective1Adjective(const WorkSentenceAdjective1PatternMaster& row, Draw) {
    WriteTask task;
    task.correctSentence = row.Subject() + row.Particle() + "\n" + row.Adjective();
    // HideNumber counts from 1, and a number outside the adjective throws here, before the same
    // number is used for the circle's place.
    task.correctCharacter = CharacterAt(row.Adjective(), row.HideNumber(), "Adjective");
    task.wrongCharacter = OneCharacter(row.IncorrectCharacter(), "IncorrectCharacter");
    // The line break adds one and HideNumber starting at 1 takes one away, so neither shows in the
    // sum. A subject of 2, a particle of 1 and HideNumber 2 give 5: places 0 to 2 are the first
    // line, 3 is the break, 4 and 5 the adjective's first two characters.
    task.circleIndex = CharacterCount(row.Subject()) + CharacterCount(row.Particle()) + row.HideNumber();
    task.voiceFileName = row.VoiceFileName1();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

WriteTask Adjective1Adjective2(const WorkSentenceAdjective1PatternMaster& row, Draw) {
    WriteTask task;
    task.correctSentence = row.Adjective2() + row.AdjectiveSuffix() + "\n" + row.Subject2();
    task.correctCharacter = CharacterAt(row.Adjective2(), row.HideNumber(), "Adjective2");
    task.wrongCharacter = OneCharacter(row.IncorrectCharacter(), "IncorrectCharacter");
    // The adjective opens the sentence, so only the step from counting at 1 to counting at 0 is
    // left: HideNumber 1 is place 0.
    task.circleIndex = row.HideNumber() - 1;
    task.voiceFileName = row.VoiceFileName2();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

WriteTask Adjective2Adjective(const WorkSentenceAdjective2PatternMaster& row, Draw draw) {
    // This must come before the subtraction below: the indexes are unsigned, so an order of 2
    // would make 1 - shown wrap to a huge number.
    if (draw.orderIndex != 0 && draw.orderIndex != 1) throw Platform::ArgumentOutOfRangeException("orderIndex " + std::to_string(draw.orderIndex));
    // Order 0 shows sentence 0 first and asks about sentence 1; order 1 shows sentence 1 first and
    // asks about sentence 0. Texts and pictures are both listed shown first, asked second, and
    // have to stay in step.
    const size_t shown = static_cast<size_t>(draw.orderIndex), asked = 1 - shown;
    WriteTask task;
    task.layout = Layout::Two;
    task.subjectParticles = {row.Subjects().at(shown) + row.Particles().at(shown), row.Subjects().at(asked) + row.Particles().at(asked)};
    task.firstAdjective = row.Adjectives().at(shown);
    const std::string& adjective = row.Adjectives().at(asked);
    // The sentence to complete is the asked adjective by itself, which is why the circle is at 0.
    // No wrong character is set, so Finish has nothing to compare and the child writes the
    // hiragana alone.
    task.correctSentence = adjective;
    task.correctCharacter = FirstCharacter(adjective, asked == 0 ? "Adjective1" : "Adjective2");
    task.circleIndex = 0;
    task.voiceFileName = row.VoiceFileNames().at(asked);
    task.spritePaths = {row.SpritePaths().at(shown), row.SpritePaths().at(asked)};
    return Finish(std::move(task));
}

WriteTask Particle1Particle(const WorkSentenceParticle1PatternMaster& row, Draw) {
    WriteTask task;
    task.correctSentence = row.Subject() + row.Particle() + "\n" + row.Verb();
    task.correctCharacter = FirstCharacter(row.Particle(), "Particle");
    task.wrongCharacter = FirstCharacter(row.IncorrectParticle(), "IncorrectParticle");
    // The particle follows the subject on the same line, so the subject's length is already the
    // place from 0: a subject of 3 characters fills 0 to 2 and the circle stands at 3.
    task.circleIndex = CharacterCount(row.Subject());
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

WriteTask Adjective3Adjective(const WorkSentenceAdjective3PatternMaster& row, Draw) {
    WriteTask task;
    task.correctSentence = Sorvel::StringExtensionMethods::ConcatWithNewLine(row.Words());
    const std::string& adjective = row.Adjective();
    task.correctCharacter = LastCharacter(adjective, "Adjective");
    task.wrongCharacter = LastCharacter(row.IncorrectAdjective(), "IncorrectAdjective");
    // The first place the adjective's text stands in the sentence; only that one gets the circle.
    const size_t at = task.correctSentence.find(adjective);
    // find gives an offset in the string's char units, so the text before it is counted again in
    // characters. An adjective of 3 characters after a 2-character word and a line break starts at
    // 3 and has its circle at 3 + 3 - 1 = 5. If the adjective is not in the sentence, substr takes
    // the whole text, the place falls past the end and HideAt, called by Finish, throws.
    task.circleIndex = CharacterCount(task.correctSentence.substr(0, at)) + CharacterCount(adjective) - 1;
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

namespace {
// Both particle sources share the row's one sentence, voice and picture; second only moves the
// question from the first line's particle to the second line's.
WriteTask Particle2(const WorkSentenceParticle2PatternMaster& row, bool second) {
    WriteTask task;
    task.correctSentence = row.Subject1() + row.Particle1() + "\n" + row.Subject2() + row.Particle2() + "\n" + row.Verb();
    if (second) {
        task.correctCharacter = FirstCharacter(row.Particle2(), "Particle2");
        task.wrongCharacter = FirstCharacter(row.IncorrectParticle2(), "IncorrectParticle2");
        // The 1 is the break after the first line. With a first subject of 2, a particle of 1 and
        // a second subject of 3, the circle stands at 2 + 1 + 1 + 3 = 7.
        task.circleIndex = CharacterCount(row.Subject1()) + CharacterCount(row.Particle1()) + 1 + CharacterCount(row.Subject2());
    } else {
        task.correctCharacter = FirstCharacter(row.Particle1(), "Particle1");
        task.wrongCharacter = FirstCharacter(row.IncorrectParticle1(), "IncorrectParticle1");
        task.circleIndex = CharacterCount(row.Subject1());
    }
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}
}  // namespace

WriteTask Particle2Particle1(const WorkSentenceParticle2PatternMaster& row, Draw) { return Particle2(row, false); }
WriteTask Particle2Particle2(const WorkSentenceParticle2PatternMaster& row, Draw) { return Particle2(row, true); }

WriteTask Verb1Verb(const WorkSentenceVerb1PatternMaster& row, Draw) {
    WriteTask task;
    task.correctSentence = row.WordParticle1() + "\n" + row.WordParticle2() + "\n" + row.Verb();
    task.correctCharacter = FirstCharacter(row.Verb(), "Verb");
    // The 2 stands for the two line breaks before the verb: two lines of 3 characters put its
    // first character at 3 + 3 + 2 = 8.
    task.circleIndex = CharacterCount(row.WordParticle1()) + CharacterCount(row.WordParticle2()) + 2;
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

namespace {
// The reason a row cannot be shown, as the load check reports it.
void Refuse(const std::string& fault) {
    // An empty text means no fault, and the build goes on.
    if (!fault.empty()) throw Platform::ArgumentException(fault);
}

WriteTask HowToCount1(const WorkSentenceHowToCount1PatternMaster& row, bool last) {
    // The fault is asked for before the reading is looked up, so a refused row ends as an
    // ArgumentException with the reason in it.
    Refuse(SentencePartners::CounterReadingFault(row));
    const std::string& counted = SentencePartners::CounterText(row.HowToCountType(), row.Count());
    WriteTask task;
    // The row's sentence (subject and が, how many, its verb), a line for each of its word groups.
    task.correctSentence = row.Sentence();
    // Two spaces shrink to one line break, so the search goes on one place after it. This has to
    // be finished before the place is counted below, because each replacement makes the text one
    // character shorter.
    for (size_t at = task.correctSentence.find("  "); at != std::string::npos; at = task.correctSentence.find("  ", at + 1))
        task.correctSentence.replace(at, 2, "\n");
    // The place where the reading starts, in characters. After a first line of 3 characters and
    // its break it is 4, so a reading of 3 characters has its first character at 4 and its last at
    // 6. A reading that is not in the sentence gives a place past the end, which HideAt refuses.
    const int at = CharacterCount(task.correctSentence.substr(0, task.correctSentence.find(counted)));
    if (last) {
        task.correctCharacter = LastCharacter(counted, "the reading");
        task.circleIndex = at + CharacterCount(counted) - 1;
    } else {
        task.correctCharacter = FirstCharacter(counted, "the reading");
        task.circleIndex = at;
    }
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

// The row's time word; a row without one has nothing to show on its first line.
const std::string& TimeText(const WorkSentenceTime1PatternMaster& row, const std::string& whose) {
    if (row.TimeType() == SentenceTime::TimeType::NONE) throw Platform::ArgumentException(whose + " has no time word");
    return SentenceTime::TimeTypeExtensionMethods::GetText(row.TimeType());
}

// The right row and the row that lends the wrong character.
const WorkSentenceTime1PatternMaster& WrongTimeRow(const WorkSentenceTime1PatternMaster& row,
                                                   const MasterTableObject<WorkSentenceTime1PatternMaster>& table) {
    // The row's link to its wrong row is checked first, so the lookup below runs only when no
    // fault was reported.
    Refuse(SentencePartners::IncorrectTimeRowFault(table, row));
    return SentencePartners::IncorrectTimeRow(table, row);
}

// The verb's last character (the time word red) or the time word's first (the verb red).
WriteTask Time1(const WorkSentenceTime1PatternMaster& row, const MasterTableObject<WorkSentenceTime1PatternMaster>& table, bool verb) {
    const WorkSentenceTime1PatternMaster& wrong = WrongTimeRow(row, table);
    // Asked for in both cases, since the time word opens the sentence even when the verb is the
    // question.
    const std::string& time = TimeText(row, "the row");
    const std::string lines = "  " + row.Subject() + "\n" + row.Target() + "\n";
    WriteTask task;
    task.correctSentence = time + lines + row.Verb();
    if (verb) {
        task.correctCharacter = LastCharacter(row.Verb(), "Verb");
        task.wrongCharacter = LastCharacter(wrong.Verb(), "the Verb of row " + std::to_string(wrong.PatternId()));
        // The verb ends the sentence, so its last character is also the sentence's last.
        task.circleIndex = CharacterCount(task.correctSentence) - 1;
        // The hidden sentence is put together here because of the red word, and Finish keeps one
        // that is already filled. HideAt gets the verb alone, so the colour marking cannot shift
        // the place it counts; circleIndex still refers to the unmarked correctSentence.
        task.hiddenSentence = ColorTagExtensionMethods::MarkAsRed(time) + lines + HideAt(row.Verb(), CharacterCount(row.Verb()) - 1);
    } else {
        task.correctCharacter = FirstCharacter(time, "the time word");
        // The wrong row needs a time word only in this case; the verb case never reads it.
        task.wrongCharacter = FirstCharacter(TimeText(wrong, "row " + std::to_string(wrong.PatternId())), "the time word");
        task.circleIndex = 0;
        task.hiddenSentence = HideAt(time, 0) + lines + ColorTagExtensionMethods::MarkAsRed(row.Verb());
    }
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}
}  // namespace

WriteTask HowToCount1First(const WorkSentenceHowToCount1PatternMaster& row, Draw) { return HowToCount1(row, false); }
WriteTask HowToCount1Last(const WorkSentenceHowToCount1PatternMaster& row, Draw) { return HowToCount1(row, true); }

WriteTask Onomatopoeia1First(const WorkSentenceOnomatopoeia1PatternMaster& row, Draw) {
    WriteTask task;
    task.correctSentence = row.Subject() + row.Particle1() + "\n" + row.Onomatopoeia() + row.Particle2() + "\n" + row.Verb();
    task.correctCharacter = FirstCharacter(row.Onomatopoeia(), "Onomatopoeia");
    // A blank wrong character asks for the hiragana alone.
    if (Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(row.IncorrectCharacter()))
        task.wrongCharacter = OneCharacter(row.IncorrectCharacter(), "IncorrectCharacter");
    // The 1 is the break after the first line: a subject of 2 and a particle of 1 put the sound
    // word's first character at 4.
    task.circleIndex = CharacterCount(row.Subject()) + CharacterCount(row.Particle1()) + 1;
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

WriteTask Time1VerbLast(const WorkSentenceTime1PatternMaster& row, const MasterTableObject<WorkSentenceTime1PatternMaster>& table, Draw) {
    return Time1(row, table, true);
}
WriteTask Time1TimeFirst(const WorkSentenceTime1PatternMaster& row, const MasterTableObject<WorkSentenceTime1PatternMaster>& table, Draw) {
    return Time1(row, table, false);
}

}  // namespace Sources

namespace {

// A source over one pattern table; the build may look at the table for a second row.
template <class Row>
class RowSource final : public Source {
public:
    using BuildRow = std::function<WriteTask(const Row&, const MasterTableObject<Row>&, Draw)>;
    RowSource(Layout layout, BuildRow build) : m_layout(layout), m_build(std::move(build)) {}

    Layout ShownLayout() const override { return m_layout; }

    // Runs the real builder over the patterns the task rows name, so whatever a builder refuses is
    // found at load and not in front of the child.
    void Check(WorkRowTables& tables, const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath) const override {
        const MasterTableObject<Row>& patterns = tables.Get<Row>("patterns");
        // The refusal names the work row too: one pattern table serves several works.
        try {
            // A two-picture source is tried in two orders, matching the 0 and 1 its builder
            // accepts; a one-picture source has a single order.
            CheckPatterns(tasks, tasksPath, patterns, tables.Row().TablePath("patterns"), m_layout == Layout::Two ? 2 : 1,
                          [&](const Row& row, Draw draw) { return m_build(row, patterns, draw); });
        } catch (const MasterDataException& e) {
            throw MasterDataException(tables.Row().Id() + ": " + e.what());
        }
    }

    WriteTask Build(WorkRowTables& tables, int patternId, Draw draw) const override {
        const MasterTableObject<Row>& patterns = tables.Get<Row>("patterns");
        const Row* row = TaskPatternRows::Find(patterns, patternId);
        // Find gives null for an id the table lacks, so this has to stand before the row is
        // dereferenced.
        if (!row) throw Platform::InvalidOperationException(tables.Row().TablePath("patterns") + ": no pattern " + std::to_string(patternId));
        return m_build(*row, patterns, draw);
    }

private:
    Layout m_layout;
    BuildRow m_build;
};

template <class Row>
std::unique_ptr<Source> Of(Layout layout, WriteTask (*build)(const Row&, Draw)) {
    // Wraps a builder that needs just its own row in the three-argument form RowSource calls,
    // dropping the table.
    return std::make_unique<RowSource<Row>>(layout, [build](const Row& row, const MasterTableObject<Row>&, Draw draw) { return build(row, draw); });
}
template <class Row>
std::unique_ptr<Source> One(WriteTask (*build)(const Row&, Draw)) {
    return Of(Layout::One, build);
}
template <class Row>
std::unique_ptr<Source> Two(WriteTask (*build)(const Row&, Draw)) {
    return Of(Layout::Two, build);
}
// For builders that also read a second row of the table. The overload is picked by the builder's
// signature, and Row is deduced from it, so the registrations below need no type names.
template <class Row>
std::unique_ptr<Source> One(WriteTask (*build)(const Row&, const MasterTableObject<Row>&, Draw)) {
    return std::make_unique<RowSource<Row>>(Layout::One, build);
}

const std::map<std::string, std::unique_ptr<Source>>& All() {
    // Built on the first call and kept until the program ends, so a Source reference taken from
    // the map stays valid.
    static const std::map<std::string, std::unique_ptr<Source>> all = [] {
        std::map<std::string, std::unique_ptr<Source>> sources;
        // The keys are the names rows give as their "source", so renaming one breaks the rows that
        // use it. emplace ignores a key that is already there: a second source under the same name
        // would silently be left out.
        sources.emplace("adjective_1_adjective", One(&Sources::Adjective1Adjective));
        sources.emplace("adjective_1_adjective_2", One(&Sources::Adjective1Adjective2));
        sources.emplace("adjective_2_adjective", Two(&Sources::Adjective2Adjective));
        sources.emplace("adjective_3_adjective", One(&Sources::Adjective3Adjective));
        sources.emplace("particle_1_particle", One(&Sources::Particle1Particle));
        sources.emplace("particle_2_particle_1", One(&Sources::Particle2Particle1));
        sources.emplace("particle_2_particle_2", One(&Sources::Particle2Particle2));
        sources.emplace("verb_1_verb", One(&Sources::Verb1Verb));
        sources.emplace("how_to_count_1_first", One(&Sources::HowToCount1First));
        sources.emplace("how_to_count_1_last", One(&Sources::HowToCount1Last));
        sources.emplace("onomatopoeia_1_first", One(&Sources::Onomatopoeia1First));
        sources.emplace("time_1_verb_last", One(&Sources::Time1VerbLast));
        sources.emplace("time_1_time_first", One(&Sources::Time1TimeFirst));
        return sources;
    }();
    return all;
}

}  // namespace

const Source& FindSource(const std::string& name) { return SentenceLevel5::SourceRegistry::Find(All(), name, "handwriting sentence"); }

std::vector<std::string> SourceNames() { return SentenceLevel5::SourceRegistry::Names(All()); }

}  // namespace MyProject::SentenceWrite
