#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSources.h"

#include <map>
#include <memory>
#include <utility>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMastersExtras.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMasterExtras.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteCheck.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"

namespace MyProject::SentenceWrite {

namespace Sources {

namespace {
// The wrong character a row gives as it is: the title shows it between brackets.
std::string OneCharacter(const std::string& text, const std::string& what) {
    if (CharacterCount(text) != 1) throw Platform::ArgumentException(what + " \"" + text + "\" is not one character");
    return text;
}
}  // namespace

WriteTask Adjective1Adjective(const WorkSentenceAdjective1PatternMaster& row, Draw) {
    WriteTask task;
    task.correctSentence = row.Subject() + row.Particle() + "\n" + row.Adjective();
    task.correctCharacter = CharacterAt(row.Adjective(), row.HideNumber(), "Adjective");
    task.wrongCharacter = OneCharacter(row.IncorrectCharacter(), "IncorrectCharacter");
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
    task.circleIndex = row.HideNumber() - 1;
    task.voiceFileName = row.VoiceFileName2();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

WriteTask Adjective2Adjective(const WorkSentenceAdjective2PatternMaster& row, Draw draw) {
    if (draw.orderIndex != 0 && draw.orderIndex != 1) throw Platform::ArgumentOutOfRangeException("orderIndex " + std::to_string(draw.orderIndex));
    const size_t shown = static_cast<size_t>(draw.orderIndex), asked = 1 - shown;
    WriteTask task;
    task.layout = Layout::Two;
    task.subjectParticles = {row.Subjects().at(shown) + row.Particles().at(shown), row.Subjects().at(asked) + row.Particles().at(asked)};
    task.firstAdjective = row.Adjectives().at(shown);
    const std::string& adjective = row.Adjectives().at(asked);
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
    task.circleIndex = CharacterCount(task.correctSentence.substr(0, at)) + CharacterCount(adjective) - 1;
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

namespace {
WriteTask Particle2(const WorkSentenceParticle2PatternMaster& row, bool second) {
    WriteTask task;
    task.correctSentence = row.Subject1() + row.Particle1() + "\n" + row.Subject2() + row.Particle2() + "\n" + row.Verb();
    if (second) {
        task.correctCharacter = FirstCharacter(row.Particle2(), "Particle2");
        task.wrongCharacter = FirstCharacter(row.IncorrectParticle2(), "IncorrectParticle2");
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
    task.circleIndex = CharacterCount(row.WordParticle1()) + CharacterCount(row.WordParticle2()) + 2;
    task.voiceFileName = row.VoiceFileName();
    task.spritePaths = {row.SpritePath()};
    return Finish(std::move(task));
}

}  // namespace Sources

namespace {

template <class Row>
class RowSource final : public Source {
public:
    using BuildRow = WriteTask (*)(const Row&, Draw);
    RowSource(Layout layout, BuildRow build) : m_layout(layout), m_build(build) {}

    Layout ShownLayout() const override { return m_layout; }

    void Check(WorkRowTables& tables, const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath) const override {
        CheckPatterns(tasks, tasksPath, tables.Get<Row>("patterns"), tables.Row().TablePath("patterns"), m_layout == Layout::Two ? 2 : 1, m_build);
    }

    WriteTask Build(WorkRowTables& tables, int patternId, Draw draw) const override {
        const Row* row = TaskPatternRows::Find(tables.Get<Row>("patterns"), patternId);
        if (!row) throw Platform::InvalidOperationException(tables.Row().TablePath("patterns") + ": no pattern " + std::to_string(patternId));
        return m_build(*row, draw);
    }

private:
    Layout m_layout;
    BuildRow m_build;
};

template <class Row>
std::unique_ptr<Source> One(WriteTask (*build)(const Row&, Draw)) {
    return std::make_unique<RowSource<Row>>(Layout::One, build);
}
template <class Row>
std::unique_ptr<Source> Two(WriteTask (*build)(const Row&, Draw)) {
    return std::make_unique<RowSource<Row>>(Layout::Two, build);
}

const std::map<std::string, std::unique_ptr<Source>>& All() {
    static const std::map<std::string, std::unique_ptr<Source>> all = [] {
        std::map<std::string, std::unique_ptr<Source>> sources;
        sources.emplace("adjective_1_adjective", One(&Sources::Adjective1Adjective));
        sources.emplace("adjective_1_adjective_2", One(&Sources::Adjective1Adjective2));
        sources.emplace("adjective_2_adjective", Two(&Sources::Adjective2Adjective));
        sources.emplace("adjective_3_adjective", One(&Sources::Adjective3Adjective));
        sources.emplace("particle_1_particle", One(&Sources::Particle1Particle));
        sources.emplace("particle_2_particle_1", One(&Sources::Particle2Particle1));
        sources.emplace("particle_2_particle_2", One(&Sources::Particle2Particle2));
        sources.emplace("verb_1_verb", One(&Sources::Verb1Verb));
        return sources;
    }();
    return all;
}

}  // namespace

const Source& FindSource(const std::string& name) { return SentenceLevel5::SourceRegistry::Find(All(), name, "handwriting sentence"); }

std::vector<std::string> SourceNames() { return SentenceLevel5::SourceRegistry::Names(All()); }

}  // namespace MyProject::SentenceWrite
