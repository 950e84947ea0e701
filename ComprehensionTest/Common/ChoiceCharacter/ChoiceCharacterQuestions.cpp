/*
 * Builds the questions for the five levels from a level table and a table of sentence rows, for
 * either of the two row classes. The Creator constructor checks both tables in full and throws on
 * any fault, so the Create methods pick from their lists without testing for empty ones. Each
 * Create method first looks for a question under review and returns it unchanged; otherwise
 * Candidates draws a kana and gathers its rows, and a row is drawn from those to fill the record.
 * What differs between the row classes sits in RowRules and the RowFaults overloads, which keeps
 * the Creator code common to both.
 */
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterQuestions.h"
#include <algorithm>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::ChoiceCharacterQuestions {

namespace {

// The index is the position in the table's All() list, counted from 0, so the first row reads as
// "row 0".
std::string Named(const std::string& table, int rowIndex, const std::string& fault) {
    return table + " row " + std::to_string(rowIndex) + ": " + fault;
}

// Length is counted in characters; a kana takes several bytes in UTF-8, so size() would not give
// 1.
bool IsOneKana(const std::string& text) { return MasterText::Length(text) == 1; }

// Gives the position of the first match, or -1 when the value is absent.
int IndexOf(const std::vector<std::string>& choices, const std::string& value) {
    const auto it = std::find(choices.begin(), choices.end(), value);
    return it == choices.end() ? -1 : static_cast<int>(it - choices.begin());
}

}  // namespace

// Drops empty entries and the row's own particle, so whatever is picked from the result really
// makes the sentence wrong. Duplicates stay in.
std::vector<std::string> RowRules<WorkParticle1PatternMaster>::Wrongs(const WorkParticle1PatternMaster& row) {
    std::vector<std::string> out;
    for (const std::string& wrong : row.IncorrectParticles())
        if (wrong != row.Particle() && !wrong.empty()) out.push_back(wrong);
    return out;
}

// Draws from the unfiltered list, unlike Wrongs; this relies on RowFaults having refused rows that
// list an empty particle or their own.
std::vector<std::string> RowRules<WorkParticle1PatternMaster>::Choices(const WorkParticle1PatternMaster& row) {
    return Sorvel::EnumerableExtensionMethods::RandomElements2(row.IncorrectParticles(), row.Particle(), 2);
}

std::vector<std::string> RowRules<WorkCorrectHiragana1PatternMaster>::Choices(const WorkCorrectHiragana1PatternMaster& row) {
    return Sorvel::EnumerableExtensionMethods::ShuffleSafe(row.ChoiceCharacters());
}

std::string RowRules<WorkCorrectHiragana1PatternMaster>::WriteSentence(const WorkCorrectHiragana1PatternMaster& row, const std::string& kana) {
    return MasterText::ReplaceAll(row.Text(), WorkCorrectHiragana1PatternMaster::MARKER, kana);
}

std::vector<std::string> RowFaults(const std::string& table, int rowIndex, const WorkParticle1PatternMaster& row) {
    std::vector<std::string> faults;
    if (row.Particle().empty()) faults.push_back(Named(table, rowIndex, "no particle"));
    if (row.VoiceFileName().empty()) faults.push_back(Named(table, rowIndex, "no voice"));
    if (row.SpritePath().empty()) faults.push_back(Named(table, rowIndex, "no picture"));
    // Tested on the filtered list, so a row whose only wrong particle is its own gets two faults:
    // this one and "lists its own particle" from the loop below.
    if (RowRules<WorkParticle1PatternMaster>::Wrongs(row).empty()) faults.push_back(Named(table, rowIndex, "no wrong particle"));
    for (const std::string& wrong : row.IncorrectParticles()) {
        if (wrong == row.Particle()) faults.push_back(Named(table, rowIndex, "lists its own particle " + wrong + " as wrong"));
        if (wrong.empty()) faults.push_back(Named(table, rowIndex, "an empty wrong particle"));
    }
    return faults;
}

// Gathers each fault instead of stopping at the first. If both kana are empty, the row reports
// three: right not one kana, wrong not one kana, and the two equal.
std::vector<std::string> RowFaults(const std::string& table, int rowIndex, const WorkCorrectHiragana1PatternMaster& row) {
    std::vector<std::string> faults;
    const std::string& text = row.Text();
    size_t markers = 0;
    for (size_t at = text.find(WorkCorrectHiragana1PatternMaster::MARKER); at != std::string::npos;
         at = text.find(WorkCorrectHiragana1PatternMaster::MARKER, at + 1))
        ++markers;
    // WriteSentence replaces every marker, so a second one would put the kana in twice, and with
    // none the sentence would have no gap.
    if (markers != 1) faults.push_back(Named(table, rowIndex, "needs one \"x\" in its sentence, has " + std::to_string(markers)));
    if (!IsOneKana(row.Correct())) faults.push_back(Named(table, rowIndex, "right kana \"" + row.Correct() + "\" is not one kana"));
    if (!IsOneKana(row.Incorrect())) faults.push_back(Named(table, rowIndex, "wrong kana \"" + row.Incorrect() + "\" is not one kana"));
    if (row.Correct() == row.Incorrect()) faults.push_back(Named(table, rowIndex, "wrong kana equals the right one"));
    if (row.VoiceFileName().empty()) faults.push_back(Named(table, rowIndex, "no voice"));
    if (row.SpritePath().empty()) faults.push_back(Named(table, rowIndex, "no picture"));
    return faults;
}

// The parameters are moved from by the time the body runs, so the checks read the members. The
// null test must come first, as Faults dereferences both tables. All faults go into one message, a
// line each, so a table can be mended in one pass.
template <class Row>
Creator<Row>::Creator(std::shared_ptr<const LevelTable> levels, std::shared_ptr<const Table> rows) : m_levels(std::move(levels)), m_rows(std::move(rows)) {
    if (!m_levels || !m_rows) throw Platform::ArgumentNullException("tables");
    std::vector<std::string> faults = Faults(*m_levels, m_levels->Name(), *m_rows, m_rows->Name());
    if (faults.empty()) return;
    std::string message = "The particle test's rows cannot be played:";
    for (const std::string& fault : faults) message += "\n  " + fault;
    throw MasterDataException(message);
}

// The union of the kana of all level rows, not of one level. Both iterators must belong to one
// container, so this relies on PatternIdsString() returning a reference.
template <class Row>
std::set<std::string> Creator<Row>::Asked(const LevelTable& levels) {
    std::set<std::string> asked;
    for (const ComprehensionTestLevelMaster& level : levels) asked.insert(level.PatternIdsString().begin(), level.PatternIdsString().end());
    return asked;
}

template <class Row>
std::vector<std::string> Creator<Row>::Faults(const LevelTable& levels, const std::string& levelTable, const Table& rows, const std::string& rowTable) {
    std::vector<std::string> faults;
    for (int i = 0; i < static_cast<int>(rows.All().size()); ++i) {
        std::vector<std::string> own = RowFaults(rowTable, i, rows.All()[static_cast<size_t>(i)]);
        faults.insert(faults.end(), own.begin(), own.end());
    }
    // The row filter here must stay the same as in Candidates, or a level could pass the check and
    // still find nothing to draw.
    const std::set<std::string> asked = Asked(levels);
    for (int i = 0; i < static_cast<int>(levels.All().size()); ++i) {
        const ComprehensionTestLevelMaster& level = levels.All()[static_cast<size_t>(i)];
        const std::string name = levelTable + " row " + std::to_string(i) + " (" + level.ComprehensionTestId() + ")";
        if (level.PatternIdsString().empty()) faults.push_back(name + ": no kana to ask");
        for (const std::string& kana : level.PatternIdsString()) {
            // A kana with three sentences, two of them with wide pictures, ends with all = 3 and
            // narrow = 1 and is a fault, since Create3 needs two rows without a wide picture. The
            // rule holds for every level row, whichever level it serves.
            int all = 0, narrow = 0;
            for (const Row& row : rows) {
                if (RowRules<Row>::Right(row) != kana || !RowRules<Row>::Belongs(row, asked)) continue;
                ++all;
                if (!row.IsWideSprite()) ++narrow;
            }
            if (all == 0) faults.push_back(name + ": no sentence of " + kana + " in " + rowTable);
            else if (narrow < 2) faults.push_back(name + ": " + kana + " has " + std::to_string(narrow) + " sentence(s) without a wide picture in " + rowTable + ", two pictures need 2");
        }
    }
    return faults;
}

// Sets right to the drawn kana and returns the rows that ask it, as pointers into the table held
// by m_rows. The list has at least one row, because the constructor refused any level kana without
// a sentence.
template <class Row>
std::vector<const Row*> Creator<Row>::Candidates(const ComprehensionTestWorkPatternSetupData& setupData, std::string& right) const {
    const ComprehensionTestLevelMaster* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(m_levels->All()), setupData.ComprehensionTestId());
    if (!level) throw Platform::InvalidOperationException("no level row for " + setupData.ComprehensionTestId() + " in " + m_levels->Name());
    right = UsedCharacters::UnusedElementAtRandom(level->PatternIdsString());
    const std::set<std::string> asked = Asked(*m_levels);
    std::vector<const Row*> out;
    for (const Row& row : *m_rows)
        if (RowRules<Row>::Right(row) == right && RowRules<Row>::Belongs(row, asked)) out.push_back(&row);
    return out;
}

template <class Row>
SetupData1<Row> Creator<Row>::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    std::shared_ptr<const ChoiceIndexResultData<SetupData1<Row>>> review;
    // Returning before Candidates means a review repeats the stored question, choice order
    // included, and draws nothing new.
    if (setupData.GetReviewData(review)) return review->SetupData();
    std::string right;
    const Row* row = UsedPatternMasters::Get(Candidates(setupData, right));
    std::vector<std::string> choices = RowRules<Row>::Choices(*row);
    // Braced initialisers are evaluated left to right, so IndexOf reads the choices before they
    // are moved away; keep that order.
    return {IndexOf(choices, right), Hold(row), std::move(choices)};
}

template <class Row>
SetupData3<Row> Creator<Row>::Create3(const ComprehensionTestWorkPatternSetupData& setupData) const {
    std::shared_ptr<const ChoiceIndexResultData<SetupData3<Row>>> review;
    if (setupData.GetReviewData(review)) return review->SetupData();
    std::string right;
    std::vector<const Row*> candidates = Candidates(setupData, right);
    // Two pictures stand side by side, so wide ones are left out. At least two rows remain, as
    // Faults counted them with the same test.
    std::erase_if(candidates, [](const Row* row) { return row->IsWideSprite(); });
    const std::vector<const Row*> rows = UsedPatternMasters::Get(candidates, 2);
    // Used as an index into the two pictures, so it has to be 0 or 1.
    const int correctIndex = Sorvel::RandomUtils::Range(2);
    SetupData3<Row> out;
    out.m_correctIndex = correctIndex;
    for (int i = 0; i < 2; ++i) {
        const Row& row = *rows[static_cast<size_t>(i)];
        out.m_choicePatternMasters.push_back(Hold(&row));
        // Picked for both rows, though the right picture doesn't use its own. With correctIndex 1,
        // the first name shows a wrong kana and the second the right one.
        const std::string wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(RowRules<Row>::Wrongs(row));
        out.m_pairNames.push_back(row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(i == correctIndex ? RowRules<Row>::Right(row) : wrong)));
    }
    // Has to follow the loop, which fills the list this entry is taken from.
    out.m_correctPatternMaster = out.m_choicePatternMasters[static_cast<size_t>(correctIndex)];
    return out;
}

template <class Row>
SetupData4<Row> Creator<Row>::Create4(const ComprehensionTestWorkPatternSetupData& setupData) const {
    std::shared_ptr<const ChoiceIndexResultData<SetupData4<Row>>> review;
    if (setupData.GetReviewData(review)) return review->SetupData();
    std::string right;
    const Row* row = UsedPatternMasters::Get(Candidates(setupData, right));
    // The sentence is built with this wrong kana and cut into single characters, one per button.
    // The last value is the wrong text's length in characters, so a two-character particle gives 2
    // and both its buttons can count as the answer.
    const std::string wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(RowRules<Row>::Wrongs(*row));
    return {row->HideIndex(), Sorvel::StringExtensionMethods::SplitByOneCharacter(RowRules<Row>::OneLine(*row, wrong)), Hold(row),
            std::max(1, MasterText::Length(wrong))};
}

template <class Row>
SetupData5<Row> Creator<Row>::Create5(const ComprehensionTestWorkPatternSetupData& setupData) const {
    std::shared_ptr<const ChoiceIndexResultData<SetupData5<Row>>> review;
    if (setupData.GetReviewData(review)) return review->SetupData();
    std::string right;
    const Row* row = UsedPatternMasters::Get(Candidates(setupData, right));
    std::vector<std::string> choices = RowRules<Row>::Choices(*row);
    // Found before the return moves the choices into the record.
    const int correctIndex = IndexOf(choices, right);
    return {correctIndex, right, std::move(choices), Hold(row), RowRules<Row>::WriteHideIndex(*row)};
}

// The member bodies are defined here, not in a header, so other sources can link only against the
// row classes instantiated here. A further row class needs its own line, a RowRules specialisation
// and a RowFaults overload.
template class Creator<WorkParticle1PatternMaster>;
template class Creator<WorkCorrectHiragana1PatternMaster>;

}  // namespace MyProject::ChoiceCharacterQuestions
