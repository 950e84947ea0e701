/*
 * Builds the right and the wrong sentence for the adjective, particle, subject and verb tables and
 * registers these builders by name. A make function writes its sentence once, as a lambda over the
 * asked words, and calls it with the right words and then with the wrong ones, so the two texts
 * can differ only in the red parts. Beside it stands a fault function that returns why a row
 * cannot be shown, or an empty text. Of joins the two into a Source, and ShippedSources collects
 * the sources in one map that is built on first use.
 */
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CorrectSentenceSentences.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/CorrectSentence/CounterSoundTimeSentences.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceTableSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceWordFaults.h"

namespace MyProject::CorrectSentence {

namespace {

constexpr const char* kGap = "  ";

std::string Red(const std::string& word) { return ColorTagExtensionMethods::MarkAsRed(word); }

using SentenceChoice::WrongWordFault;

// Row cannot be deduced here, since both parameter types are nested in a template that depends on
// it. Each call therefore has to name its row type, and the two functions passed must take that
// same row.
template <class Row>
std::shared_ptr<const Source> Of(typename SentenceChoice::TableSource<Source, Row, Sentences>::Make make,
                                 typename SentenceChoice::TableSource<Source, Row, Sentences>::Fault fault) {
    return SentenceChoice::MakeTableSource<Source, Row, Sentences>(make, fault);
}

// The picture is the address of the row itself, not a copy, so the result may be used only while
// the table that holds the row is alive. The two texts are taken by value and moved, as they are
// built for this call.
template <class Row>
Sentences Pair(const Row& row, std::string correct, std::string wrong) {
    return {&row, row.VoiceFileName(), std::move(correct), std::move(wrong)};
}

}  // namespace

Sentences Adjective3(const MasterTableObject<WorkSentenceAdjective3PatternMaster>&, const WorkSentenceAdjective3PatternMaster& row) {
    // The words are copied on each call, so the red adjective of the first sentence does not reach
    // the second one or the row.
    auto with = [&](const std::string& adjective) {
        std::vector<std::string> words = row.Words();
        // An index outside the word list throws std::out_of_range; a negative one becomes a huge
        // size_t in the cast and throws as well.
        words.at(static_cast<size_t>(row.AdjectiveIndex())) = Red(adjective);
        std::string out;
        // The gap goes before every word but the first, so three words get two gaps and none at
        // either end.
        for (size_t i = 0; i < words.size(); ++i) out += (i ? kGap : "") + words[i];
        return out;
    };
    return Pair(row, with(row.Adjective()), with(row.IncorrectAdjective()));
}

std::string Adjective3Fault(const MasterTableObject<WorkSentenceAdjective3PatternMaster>&, const WorkSentenceAdjective3PatternMaster& row) {
    return WrongWordFault(row.Adjective(), row.IncorrectAdjective(), "adjective");
}

Sentences Particle1(const MasterTableObject<WorkSentenceParticle1PatternMaster>&, const WorkSentenceParticle1PatternMaster& row) {
    auto with = [&](const std::string& particle) { return row.Subject() + Red(particle) + kGap + row.Verb(); };
    return Pair(row, with(row.Particle()), with(row.IncorrectParticle()));
}

std::string Particle1Fault(const MasterTableObject<WorkSentenceParticle1PatternMaster>&, const WorkSentenceParticle1PatternMaster& row) {
    return WrongWordFault(row.Particle(), row.IncorrectParticle(), "particle");
}

Sentences Particle2Exchanged(const MasterTableObject<WorkSentenceParticle2PatternMaster>&, const WorkSentenceParticle2PatternMaster& row) {
    auto with = [&](const std::string& first, const std::string& second) {
        return row.Subject1() + Red(first) + kGap + row.Subject2() + Red(second) + kGap + row.Verb();
    };
    // The wrong sentence uses the same two particles in each other's place: with A and B, the
    // right one has A after the first subject and B after the second, the wrong one B and then A.
    // Equal particles would give the same sentence twice, which is why the fault function looks at
    // the pair.
    return Pair(row, with(row.Particle1(), row.Particle2()), with(row.Particle2(), row.Particle1()));
}

std::string Particle2ExchangedFault(const MasterTableObject<WorkSentenceParticle2PatternMaster>&, const WorkSentenceParticle2PatternMaster& row) {
    return SentenceChoice::ExchangeFault(row.Particle1(), row.Particle2(), "particles");
}

Sentences Subject1(const MasterTableObject<WorkSentenceSubject1PatternMaster>&, const WorkSentenceSubject1PatternMaster& row) {
    auto with = [&](const std::string& subject) { return Red(subject) + row.Particle() + kGap + row.Verb(); };
    return Pair(row, with(row.Subject()), with(row.IncorrectSubject()));
}

std::string Subject1Fault(const MasterTableObject<WorkSentenceSubject1PatternMaster>&, const WorkSentenceSubject1PatternMaster& row) {
    return WrongWordFault(row.Subject(), row.IncorrectSubject(), "subject");
}

Sentences Subject2Exchanged(const MasterTableObject<WorkSentenceSubject2PatternMaster>&, const WorkSentenceSubject2PatternMaster& row) {
    auto with = [&](const std::string& first, const std::string& second) {
        return Red(first) + row.Particle1() + kGap + Red(second) + row.Particle2() + kGap + row.Verb();
    };
    // Only the subjects change places. Particle1 and Particle2 stay where they are, so each
    // particle follows the other subject in the wrong sentence.
    return Pair(row, with(row.Subject1(), row.Subject2()), with(row.Subject2(), row.Subject1()));
}

std::string Subject2ExchangedFault(const MasterTableObject<WorkSentenceSubject2PatternMaster>&, const WorkSentenceSubject2PatternMaster& row) {
    return SentenceChoice::ExchangeFault(row.Subject1(), row.Subject2(), "subjects");
}

Sentences Verb1(const MasterTableObject<WorkSentenceVerb1PatternMaster>&, const WorkSentenceVerb1PatternMaster& row) {
    auto with = [&](const std::string& verb) { return row.WordParticle1() + kGap + row.WordParticle2() + kGap + Red(verb); };
    // The wrong verb is drawn in this call, so building the same row again may show another one.
    // The row's own verb is passed as the one to leave out, as drawing it would make both
    // sentences right.
    return Pair(row, with(row.Verb()), with(Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(row.IncorrectVerbs(), row.Verb())));
}

std::string Verb1Fault(const MasterTableObject<WorkSentenceVerb1PatternMaster>&, const WorkSentenceVerb1PatternMaster& row) {
    // The row's wrong verbs come without its own verb, so an empty list has nothing to draw.
    if (row.IncorrectVerbs().empty()) return "no wrong verb other than \"" + row.Verb() + "\"";
    // The whole list is checked, not one drawn verb, because a later build may draw any of them.
    // An empty one would leave the sentence without its red word.
    for (const std::string& verb : row.IncorrectVerbs())
        if (verb.empty()) return "an empty wrong verb";
    return {};
}

const Sources& ShippedSources() {
    // The static is filled by the first call and shared by all later ones, so the references that
    // FindSource hands out stay valid while the program runs. Building it inside the function also
    // keeps it independent of the order in which other files set up their globals.
    static const Sources sources = [] {
        Sources all = {
            {"adjective_3_adjective", Of<WorkSentenceAdjective3PatternMaster>(&Adjective3, &Adjective3Fault)},
            {"particle_1_particle", Of<WorkSentenceParticle1PatternMaster>(&Particle1, &Particle1Fault)},
            {"particle_2_exchanged", Of<WorkSentenceParticle2PatternMaster>(&Particle2Exchanged, &Particle2ExchangedFault)},
            {"subject_1_subject", Of<WorkSentenceSubject1PatternMaster>(&Subject1, &Subject1Fault)},
            {"subject_2_exchanged", Of<WorkSentenceSubject2PatternMaster>(&Subject2Exchanged, &Subject2ExchangedFault)},
            {"verb_1_verb", Of<WorkSentenceVerb1PatternMaster>(&Verb1, &Verb1Fault)},
        };
        // These are added by emplace, which leaves an existing entry alone: a name already in the
        // list above would keep its source, with no error.
        AddCounterSoundTimeSources(all);
        return all;
    }();
    return sources;
}

}  // namespace MyProject::CorrectSentence
