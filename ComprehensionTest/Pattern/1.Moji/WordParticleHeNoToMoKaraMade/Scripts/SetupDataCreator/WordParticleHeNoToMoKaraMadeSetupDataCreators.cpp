/*
 * Draws the question records for the levels from two tables, one of levels and one of sentence
 * rows. LoadTables reads and validates a pair of tables once, and Create relies on what Validate
 * has established, such as a wrong particle for every row. Each Create first returns a reviewed
 * record if there is one; otherwise Draw picks the level, a particle and its rows, and the creator
 * turns one or two of those rows into choices. Records hold plain pointers to rows, so the tables
 * must outlive them.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/SetupDataCreator/WordParticleHeNoToMoKaraMadeSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::WordParticleHeNoToMoKaraMade {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, WordParticleHeNoToMoKaraMadeSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator3, WordParticleHeNoToMoKaraMadeSetupDataCreator3);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator4, WordParticleHeNoToMoKaraMadeSetupDataCreator4);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, WordParticleHeNoToMoKaraMadeSetupDataCreator5);

// Finds the length of the put-in particle by subtraction: 8 characters on screen less 6 for the
// sentence with an empty particle gives 2. The result is at least 1, also without a row, so
// m_correctIndex itself always counts as wrong in IsWrongCharacter.
int SetupData4::WrongCount() const {
    if (!m_patternMaster) return 1;
    const int placed = static_cast<int>(m_choiceCharacters.size()) - CloneExtensionMethods::CharacterCount(m_patternMaster->GetSentence2(""));
    return std::max(1, placed);
}

namespace {

using Rows = std::vector<const WorkParticle2PatternMaster*>;

// Splits by character and not by byte, since a kana takes several bytes in UTF-8. Empty text gives
// an empty string.
std::string FirstCharacter(const std::string& text) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(text);
    return characters.empty() ? std::string() : characters.front();
}

// The right particle is left out even if the row lists it, so a drawn wrong particle can never be
// the answer. Repeated entries stay in.
std::vector<std::string> WrongParticles(const WorkParticle2PatternMaster& row) {
    std::vector<std::string> out;
    for (const std::string& wrong : row.IncorrectParticles())
        if (wrong != row.Particle()) out.push_back(wrong);
    return out;
}

// The result points into the table and follows its row order. With narrowOnly, rows with wide
// pictures are skipped.
Rows RowsOf(const PatternTable& patterns, const std::string& particle, bool narrowOnly) {
    Rows out;
    for (const auto& row : patterns)
        if (row.Particle() == particle && (!narrowOnly || !row.IsWideSprite())) out.push_back(&row);
    return out;
}

[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + " row " + row + ": " + fault);
}

}  // namespace

// Level 5 compares first characters only, so a wrong particle that starts like the right one is no
// use. For から with the wrong particles まで, まえ and かな, まで gives ま, まえ repeats it and かな starts with
// か, which leaves just ま.
std::vector<std::string> WrongFirstCharacters(const WorkParticle2PatternMaster& row) {
    const std::string right = FirstCharacter(row.Particle());
    std::vector<std::string> out;
    for (const std::string& wrong : row.IncorrectParticles()) {
        const std::string first = FirstCharacter(wrong);
        if (first.empty() || first == right || std::find(out.begin(), out.end(), first) != out.end()) continue;
        out.push_back(first);
    }
    return out;
}

std::string RowName(const PatternTable& patterns, const WorkParticle2PatternMaster& row) {
    const auto& all = patterns.All();
    // Compares addresses, not contents, so the row must be a reference into this very table; a
    // copy gets its sentence without a number. Numbers start at 1.
    for (size_t i = 0; i < all.size(); ++i)
        if (&all[i] == &row) return std::to_string(i + 1) + " (" + row.GetSentence2(row.Particle()) + ")";
    return row.GetSentence2(row.Particle());
}

// Throws at the first fault and names the table and the row, so a table that passes can be used by
// the creators without testing these points again.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    for (const auto& row : patterns) {
        if (row.IncorrectParticles().empty()) Refuse(patternTableName, RowName(patterns, row), "no wrong particle is listed");
        for (const std::string& wrong : row.IncorrectParticles())
            if (wrong == row.Particle()) Refuse(patternTableName, RowName(patterns, row), "its own particle " + wrong + " is listed as wrong");
        const int length = CloneExtensionMethods::CharacterCount(row.GetSentence2(""));
        // A place equal to the length is allowed, because the particle may end the sentence: with
        // 5 characters, 0 to 5 are valid.
        if (row.HideIndex2() < 0 || row.HideIndex2() > length) Refuse(patternTableName, RowName(patterns, row), "the put-in place is outside the sentence");
    }
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) Refuse(levelTableName, name, "no catalogue row has this level id");
        // Fewer usable wrong particles than asked give fewer choices, down to the particle alone.
        if (level.ChoiceCount() < 1) Refuse(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        if (level.PatternIdsString().empty()) Refuse(levelTableName, name, "no particle is listed");
        // Asked of every level, whatever its question style. It also means that Draw finds rows
        // for each listed particle, with or without narrowOnly.
        for (const std::string& particle : level.PatternIdsString()) {
            // The two-card question takes two narrow rows of one particle.
            if (RowsOf(patterns, particle, true).size() < 2)
                Refuse(levelTableName, name, "particle " + particle + " has fewer than two rows of narrow pictures in " + patternTableName);
        }
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    // Loaded and checked once: every question of every level reads the same two tables.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // Held during loading too, so a second caller waits and then finds the entry instead of
    // loading it again. The mutex is not recursive: nothing called from here may call LoadTables.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), WorkParticle2PatternMaster::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("WordParticleHeNoToMoKaraMade: cannot read " + levelTableName + " or " + patternTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    // Reached only after reading and validation succeed. A failure throws before this, so nothing
    // faulty is kept and the next call tries again.
    loaded.emplace(key, tables);
    return tables;
}

namespace {

// The chosen level row with the sentence rows of one drawn particle; the candidates never mix
// particles.
struct Drawn {
    const ComprehensionTestLevelChoiceCountMaster* level = nullptr;
    Rows candidates;
};

Drawn Draw(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData, bool narrowOnly) {
    const ComprehensionTestLevelChoiceCountMaster* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("WordParticleHeNoToMoKaraMade: no level row for " + setupData.ComprehensionTestId());
    const std::string particle = UsedCharacters::UnusedElementAtRandom(level->PatternIdsString());
    Drawn drawn{level, RowsOf(*tables.patterns, particle, narrowOnly)};
    if (drawn.candidates.empty()) throw Platform::InvalidOperationException("WordParticleHeNoToMoKaraMade: no row of particle " + particle);
    return drawn;
}

// Gives the first match, or -1 when the value is missing. SetupData5 reads its right character
// through at(), so a -1 would make its constructor throw.
int IndexOf(const std::vector<std::string>& choices, const std::string& value) {
    const auto it = std::find(choices.begin(), choices.end(), value);
    return it == choices.end() ? -1 : static_cast<int>(it - choices.begin());
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Comes before any drawing, so a reviewed question returns exactly as it was and nothing new
    // is picked.
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    const Drawn drawn = Draw(GetTables(), setupData, false);
    const WorkParticle2PatternMaster* row = UsedPatternMasters::Get(drawn.candidates);
    // ChoiceCount includes the right particle: a count of 4 with only two wrong particles gives
    // three choices.
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(WrongParticles(*row), row->Particle(), drawn.level->ChoiceCount());
    // Looked up after the random pick, which decides the position, and in a statement of its own,
    // because choices is moved away in the next one.
    const int correctIndex = IndexOf(choices, row->Particle());
    return SetupData1(row, correctIndex, std::move(choices));
}

SetupData3 SetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData3>(setupData)) return *review;
    const Drawn drawn = Draw(GetTables(), setupData, true);
    Rows cards = UsedPatternMasters::Get(drawn.candidates, 2);
    // The upper bound is exclusive, so this gives 0 or 1, the two card positions.
    const int correctIndex = Sorvel::EngineRandom::Range(0, 2);
    std::vector<std::string> names;
    std::vector<int> hideIndexes, hideCounts;
    for (size_t i = 0; i < cards.size(); ++i) {
        const WorkParticle2PatternMaster& row = *cards[i];
        // Both versions mark their particle red, so the colour does not tell which card is right.
        const std::string right = row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(row.Particle()));
        const std::string wrong =
            row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(Sorvel::EnumerableExtensionMethods::ElementAtRandom(WrongParticles(row))));
        // With correctIndex 1, card 0 gets its wrong sentence and card 1 its right one. The names
        // and the hide lists are filled in card order, so one index fits them all.
        names.push_back(static_cast<int>(i) == correctIndex ? right : wrong);
        hideIndexes.push_back(row.HideIndex());
        hideCounts.push_back(row.HideCount());
    }
    // Moving the cards is fine although the right card is needed too: SetupData3 reads it from its
    // parameter before it moves the list into its member.
    return SetupData3(correctIndex, std::move(cards), std::move(names), std::move(hideIndexes), std::move(hideCounts));
}

SetupData4 SetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData4>(setupData)) return *review;
    const Drawn drawn = Draw(GetTables(), setupData, false);
    const WorkParticle2PatternMaster* row = UsedPatternMasters::Get(drawn.candidates);
    const std::string wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(WrongParticles(*row));
    // The right answer is the place where the particle was put in. With HideIndex2 at 3 and a
    // wrong particle of two characters, the characters at 3 and 4 are the ones to tap. The level's
    // ChoiceCount plays no part, as the sentence itself sets the number of buttons.
    return SetupData4(row->HideIndex2(), Sorvel::StringExtensionMethods::SplitByOneCharacter(row->GetSentence2(wrong)), row);
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData5>(setupData)) return *review;
    const Drawn drawn = Draw(GetTables(), setupData, false);
    const WorkParticle2PatternMaster* row = UsedPatternMasters::Get(drawn.candidates);
    const std::string right = FirstCharacter(row->Particle());
    // WrongFirstCharacters has removed repeats and the right character, so the right one occurs
    // once and IndexOf has a single match.
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(WrongFirstCharacters(*row), right, drawn.level->ChoiceCount());
    const int correctIndex = IndexOf(choices, right);
    // HideIndex, not the HideIndex2 of level 4: CreateWritten uses it as the circle's place beside
    // the text from GetSentence3.
    return SetupData5(correctIndex, std::move(choices), row, row->HideIndex());
}

WriteWord::Question SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const WorkParticle2PatternMaster* row = record.m_patternMaster;
    // Make comes first, and the lines below then set the parts that depend on this pattern's row.
    WriteWord::Question question = WriteWord::Make(record);
    // The row's pictures (one or several) over its sentence, the ○ in the particle's first character.
    question.pictureSet = row;
    question.circleIndex = record.m_hideIndex;
    // Captures the row pointer and not record, which ends with this function while the question
    // lives on. ResultCell5 builds its text with GetSentence3 as well, so the question and its
    // result share one layout.
    question.written = [row](const std::string& character) { return row->GetSentence3(character); };
    return question;
}

}  // namespace MyProject::WordParticleHeNoToMoKaraMade
