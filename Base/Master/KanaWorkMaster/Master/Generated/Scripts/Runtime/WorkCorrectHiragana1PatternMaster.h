/*
 * Describes one question: a sentence with an open place, the correct and the incorrect kana, and
 * its picture, voice and background settings. Import derives the display sentences, marker
 * positions and sorted choices from the raw columns, so those values are valid only after it has
 * run. Accessors of stored strings and lists return references that last as long as the row, while
 * the methods that take a chosen kana build a new string. Through its interfaces, a row also
 * serves code that needs only one aspect, such as the sprite or the voice.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IChoiceCharacterPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

// A sentence with one kana left open ("x"); the child picks the right kana of two.
class WorkCorrectHiragana1PatternMaster final : public IHasPatternIdMaster,
                                                public ILoadableSprite,
                                                public IHasVoiceFileName,
                                                public IHasBackground,
                                                public IChoiceCharacterPatternMaster {
public:
    // Filling replaces each "x" in the sentence, not just the first, so the text must not use that
    // letter for anything else.
    static constexpr const char* MARKER = "x";

    WorkCorrectHiragana1PatternMaster(int patternId, std::string text, std::string correct, std::string incorrect, std::string spritePath, bool isDraw,
                                      std::string voiceFileName, bool hasBackground, bool isWideSprite = false);

    int PatternId() const override { return a; }
    const std::string& Text() const { return b; }
    const std::string& Correct() const { return c; }
    const std::string& Incorrect() const { return d; }
    const std::string& SpritePath() const override { return e; }
    bool IsDraw() const { return f; }
    const std::string& VoiceFileName() const override { return g; }
    bool HasBackground() const override { return h; }
    // The text with each double space reduced to one space; MultilineSentence has a line break
    // there instead.
    const std::string& Sentence() const { return a1; }
    const std::string& MultilineSentence() const { return b1; }
    // Position of the marker in Sentence, not in Text.
    int TargetIndex() const { return c1; }
    // Returns the same value as TargetIndex.
    int HideIndex() const { return c1; }
    // Position of the marker in the raw Text. It is one higher than HideIndex for each double
    // space before the marker, so the two must not be swapped.
    int HideIndex2() const { return a10; }
    // Holds both kana in sorted order, so compare an entry with Correct instead of relying on its
    // index.
    const std::vector<std::string>& ChoiceCharacters() const { return d1; }
    const std::string& CorrectSentence() const { return e1; }
    const std::vector<std::string>& CorrectSentenceCharacters() const { return f1; }
    bool IsWideSprite() const { return a9; }
    // The multi-line sentence with the correct kana already filled in and marked red.
    const std::string& MultilineSentenceMarkAsRed() const override { return a8; }

    std::string GetReplacedSentence(const std::string& newValue) const;
    std::string GetReplacedMultilineSentence(const std::string& newValue) const;
    // Uses the single-line form, while GetResultCellSentence below keeps the line breaks. Neither
    // checks that the kana is one of the two choices.
    std::string GetSentence(const std::string& choiceCharacter) const override { return GetReplacedSentence(choiceCharacter); }
    std::string GetResultCellSentence(const std::string& choiceCharacter) const { return GetReplacedMultilineSentence(choiceCharacter); }

    std::string ToString() const;
    static std::vector<WorkCorrectHiragana1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkCorrectHiragana1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkCorrectHiragana1PatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Lists derived members as well as raw columns; a member left out here is not seen by code
        // that goes through Fields.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("a1", s.a1), v("b1", s.b1),
            v("c1", s.c1), v("a10", s.a10), v("d1", s.d1), v("e1", s.e1), v("f1", s.f1), v("a9", s.a9), v("a8", s.a8);
    }

    int a = 0;
    std::string b, c, d, e;
    bool f = false;
    std::string g;
    bool h = false;
    std::string a1, b1;
    // -1 stands until Import stores the positions found in a1 and b.
    int c1 = -1, a10 = -1;
    std::vector<std::string> d1;
    std::string e1;
    std::vector<std::string> f1;
    bool a9 = false;
    // Built from b1 and c, so it goes stale if either changes without a new Import.
    std::string a8;
};
using WorkCorrectHiragana1PatternMasterTableObject = MasterTableObject<WorkCorrectHiragana1PatternMaster>;

}  // namespace MyProject
