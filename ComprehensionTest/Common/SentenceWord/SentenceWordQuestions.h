#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceBlankDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceCardsDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceColumnDrawer.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

// The sentence tests that ask one word of a sentence under a picture (a sound word, a subject, a verb):
// one set of questions over any sentence table that a family registers a source for, by name, as the
// template's question drawer names it.
namespace MyProject::SentenceWord {

struct Source;

// What the questions read of one sentence row: the asked word between the parts around it.
class Row final : public ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    const std::string& SpritePath() const override { return m_spritePath; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }
    bool HasBackground() const override { return m_hasBackground; }

    int m_patternId = 0;
    std::string m_spritePath;
    std::string m_voiceFileName;
    bool m_hasBackground = false;
    std::string m_word;
    // The table's wrong words, in its order.
    std::vector<std::string> m_wrongs;
    // The rest of the sentence as the family's table parts it (the source puts it together).
    std::vector<std::string> m_parts;
    const Source* m_source = nullptr;
};
using RowPtr = std::shared_ptr<const Row>;

// The shapes a sentence is shown in: a choice of one line, a card, the written question, a result
// cell (with the chosen word, with the written character) and the dialog.
enum class Form { Choice, Card, Write, Cell, CellWrite, Dialog };

// A family's rules over its table.
struct Source {
    // The rows of the table at a resource path (empty when it cannot be read).
    std::function<std::vector<Row>(const std::string& table)> load;
    // The sentence in a form, with the given text where the word stands.
    std::function<std::string(const Row&, Form, const std::string& word)> sentence;
    // The labels of the framed question in reading order, the word's text in label wordLabel.
    std::function<std::vector<std::string>(const Row&, const std::string& word)> labels;
    size_t wordLabel = 0;
    // The frame is sized for the longest choice (else for the right word).
    bool frameForLongestChoice = true;
    // The choice words of the framed and the one-line question, in shown order.
    std::function<std::vector<std::string>(const Row&, int choiceCount)> choices;
    // The wrong word of a wrong card.
    std::function<std::string(const Row&)> cardWrong;
    // The wrong word the written question tells apart, and every word it may draw.
    std::function<std::string(const Row&)> writeWrong;
    std::function<std::vector<std::string>(const Row&)> writeWrongs;
    // The written question draws anew over a review of another record type instead of failing on it.
    bool writeDrawsOverOtherReviews = false;
};

void RegisterSource(const std::string& name, Source source);
// InvalidOperationException naming the source when none is registered under the name.
const Source& FindSource(const std::string& name);

// The characters of the written question: the positions of the word where neither word has a small
// kana, both have a character and they differ; the first one is hidden.
std::vector<int> HidePositions(const std::string& word, const std::string& wrong);
// Characters of a sentence as the label shows them, colour tags left out.
int CharacterCount(const std::string& text);

// Levels 1 and 2: the words offered for the gap, in shown order.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<std::string> choiceWords, RowPtr patternMaster)
        : m_correctIndex(correctIndex),
          m_correctWord(choiceWords.at(static_cast<size_t>(correctIndex))),
          m_choiceWords(std::move(choiceWords)),
          m_patternMaster(std::move(patternMaster)) {}
    int m_correctIndex = 0;
    std::string m_correctWord;
    std::vector<std::string> m_choiceWords;
    RowPtr m_patternMaster;
};

// Level 4: one card per row; only the card at the correct index says its picture's word.
struct SetupData4 {
    SetupData4(int correctIndex, std::vector<std::string> choiceSentences, std::vector<RowPtr> patternMasters)
        : m_correctIndex(correctIndex),
          m_correctSentence(choiceSentences.at(static_cast<size_t>(correctIndex))),
          m_choiceSentences(std::move(choiceSentences)),
          m_patternMasters(std::move(patternMasters)) {}
    int m_correctIndex = 0;
    std::string m_correctSentence;
    std::vector<std::string> m_choiceSentences;
    std::vector<RowPtr> m_patternMasters;
};

// Level 5: the word's character at m_hideIndex is written, told apart from the wrong word's.
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, RowPtr patternMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(std::move(patternMaster)),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    RowPtr m_patternMaster;
    int m_hideIndex = 0;
};

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;

// The load check, InvalidOperationException "<table> row <row>: <fault>": a sentence row with a pattern
// id used twice or below 1, no word, no picture or voice, no wrong word, a wrong word equal to the word,
// or a wrong word the written question could not hide a character against; a level row with fewer than
// two choices, no pattern ids, an id without sentence row or fewer ids than its cards.
void Validate(const LevelTable& levels, const std::string& levelTable, const std::vector<Row>& rows, const std::string& rowTable);

struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const std::vector<Row>> rows;
    const Source* source = nullptr;
};
// Read and checked once per source and pair of tables.
Tables LoadTables(const std::string& source, const std::string& levelTable, const std::string& rowTable);

// The question drawer of every level's template: its source and tables by name; the level's screen
// asks it for its own record.
class SetupDataCreator final : public Platform::Component,
                               public SentenceBlank::IDrawer,
                               public SentenceCards::IDrawer,
                               public SentenceColumn::IDrawer,
                               public WriteWord::ISource {
public:
    // A reviewed question comes back as it was asked; a review of another record type throws the cast
    // error. Otherwise the level row of the test id and unused pattern ids.
    SetupData1 Create1(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // Level 1 on the sentence tests' blank screen: the word framed in the family's labels (sized for the
    // longest choice where the source says so); the choice at the record's index fills it and reads the row.
    SentenceBlank::Drawn DrawBlank(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SetupData4 Create4(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // Level 2's column on the sentence tests' column screen: each word in the one-line sentence, in red; a
    // right one reads the row.
    SentenceColumn::Drawn DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    // Level 4's cards on the sentence tests' card screen: a right card reads its row.
    SentenceCards::Drawn Draw(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SetupData5 Create5(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // Level 5 on the sentence tests' written screen: a character of the word behind the ○.
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    Tables GetTables() const { return LoadTables(m_source, m_masterTable, m_patternMasterTable); }

private:
    std::string m_source;
    std::string m_masterTable;
    std::string m_patternMasterTable;

public:
    PLATFORM_FIELDS(SetupDataCreator, m_source, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::SentenceWord
