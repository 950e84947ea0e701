/*
 * Builds the exchanged-word sentences and holds the map from a source name to the functions that
 * make and check its panels. A particle or subject source passes its sentence function and a
 * "words differ" test to ExchangedPanels, which picks the second row and the right panel. The
 * counter and sound sources plug in their own panel and fault functions in the same way.
 */
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceTableSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceWordFaults.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/CounterSoundPanels.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentencePanelsOf.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSentences.h"

namespace MyProject::TwoPictureSentence {

namespace {

std::string Red(const std::string& word) { return ColorTagExtensionMethods::MarkAsRed(word); }

// Wraps a pair of functions over one table type as a Source, so callers need not know the row
// type.
template <class Row>
std::shared_ptr<const Source> Of(typename SentenceChoice::TableSource<Source, Row, std::array<Panel, 2>>::Make make,
                                 typename SentenceChoice::TableSource<Source, Row, std::array<Panel, 2>>::Fault fault) {
    return SentenceChoice::MakeTableSource<Source, Row, std::array<Panel, 2>>(make, fault);
}

// The test that keeps a row from being drawn as partner: with the same particle twice, exchanging
// them gives the same sentence, and the wrong panel would read right.
bool ParticlesDiffer(const WorkSentenceParticle2PatternMaster& row) { return row.Particle1() != row.Particle2(); }
bool SubjectsDiffer(const WorkSentenceSubject2PatternMaster& row) { return row.Subject1() != row.Subject2(); }

}  // namespace

std::string ParticleSentence(const WorkSentenceParticle2PatternMaster& row, bool exchanged) {
    // With ねこ, が, さかな, を, たべる the right text is ねこが / さかなを / たべる and the exchanged one ねこを / さかなが
    // / たべる. The red mark follows the place, so the colour does not give the answer away.
    const std::string& first = exchanged ? row.Particle2() : row.Particle1();
    const std::string& second = exchanged ? row.Particle1() : row.Particle2();
    return row.Subject1() + Red(first) + "\n" + row.Subject2() + Red(second) + "\n" + row.Verb();
}

// The table is unnamed because this check needs the row alone; the parameter stays so that the
// function fits the signature Of expects.
std::string ParticleFault(const MasterTableObject<WorkSentenceParticle2PatternMaster>&, const WorkSentenceParticle2PatternMaster& row) {
    return SentenceChoice::ExchangeFault(row.Particle1(), row.Particle2(), "particles");
}

std::array<Panel, 2> ParticlePanels(const MasterTableObject<WorkSentenceParticle2PatternMaster>& table, const WorkSentenceParticle2PatternMaster& row) {
    // If the right index falls on 1, panel 0 gets ParticleSentence(row, true) and panel 1
    // ParticleSentence(row, false).
    return ExchangedPanels(table, row, &ParticlesDiffer, &ParticleSentence);
}

std::string SubjectSentence(const WorkSentenceSubject2PatternMaster& row, bool exchanged) {
    // Here the particles keep their lines and the subjects move: ねこが / さかなを becomes さかなが / ねこを.
    const std::string& first = exchanged ? row.Subject2() : row.Subject1();
    const std::string& second = exchanged ? row.Subject1() : row.Subject2();
    return Red(first) + row.Particle1() + "\n" + Red(second) + row.Particle2() + "\n" + row.Verb();
}

std::string SubjectFault(const MasterTableObject<WorkSentenceSubject2PatternMaster>&, const WorkSentenceSubject2PatternMaster& row) {
    return SentenceChoice::ExchangeFault(row.Subject1(), row.Subject2(), "subjects");
}

std::array<Panel, 2> SubjectPanels(const MasterTableObject<WorkSentenceSubject2PatternMaster>& table, const WorkSentenceSubject2PatternMaster& row) {
    return ExchangedPanels(table, row, &SubjectsDiffer, &SubjectSentence);
}

const Sources& ShippedSources() {
    // Built on the first call and kept until the program ends, so references handed out by
    // FindSource stay valid. The keys are the names rows write in "source"; renaming one breaks
    // the rows that use it.
    static const Sources sources = {
        {"particle_2_exchanged", Of<WorkSentenceParticle2PatternMaster>(&ParticlePanels, &ParticleFault)},
        {"subject_2_exchanged", Of<WorkSentenceSubject2PatternMaster>(&SubjectPanels, &SubjectFault)},
        {"how_to_count_1_counter", Of<WorkSentenceHowToCount1PatternMaster>(&CounterPanels, &CounterPanelsFault)},
        {"onomatopoeia_1_sound", Of<WorkSentenceOnomatopoeia1PatternMaster>(&SoundPanels, &SoundPanelsFault)},
    };
    return sources;
}

}  // namespace MyProject::TwoPictureSentence
