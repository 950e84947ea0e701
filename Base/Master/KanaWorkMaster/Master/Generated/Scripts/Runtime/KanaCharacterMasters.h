/*
 * Declares rows of kana data: look-alike characters, reference handwritings and stroke-order
 * offsets. A row keeps its raw columns next to the values that Import derives from them, and its
 * public accessors only read. The private Fields template lists raw and derived members together,
 * and MasterRowAccess, as a friend, can reach it along with the default constructor and Import.
 * The two table types are static entry points to the rows and are never instantiated.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

// The look-alike kana offered as wrong choices in kana tests.
class ComprehensionTestCharacterSimilarMaster final {
public:
    ComprehensionTestCharacterSimilarMaster(std::string character, std::string similarString);
    const std::string& Character() const { return a; }
    const std::string& SimilarString() const { return b; }
    // Import fills this from SimilarString; the reference is valid only while the row lives.
    const std::vector<std::string>& SimilarCharacters() const { return a1; }
    // Judged from Character alone; the look-alikes play no part.
    bool IsKatakana() const { return a2; }

    std::string ToString() const;
    static std::vector<ComprehensionTestCharacterSimilarMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<ComprehensionTestCharacterSimilarMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    // Leaves the derived fields at their defaults, so Import has to run after the columns are
    // filled.
    ComprehensionTestCharacterSimilarMaster() = default;
    void Import();
    // Self is a template parameter so that one list serves both const and mutable rows.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // A new member must be added here too, or code that walks a row through Fields will miss
        // it.
        v("a", s.a), v("b", s.b), v("a1", s.a1), v("a2", s.a2);
    }
    std::string a, b;
    std::vector<std::string> a1;
    bool a2 = false;
};
using ComprehensionTestCharacterSimilarMasterTableObject = MasterTableObject<ComprehensionTestCharacterSimilarMaster>;

namespace ComprehensionTestCharacterSimilarMasterExtensionMethods {
// Returns nullptr when no row matches; otherwise the pointer leads into rows and is valid only as
// long as they are.
const ComprehensionTestCharacterSimilarMaster* FindByCharacter(std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character);
// choiceCount - 1 look-alikes (fewer when the row has fewer) and the character, shuffled;
// InvalidOperationException when no row has the character.
std::vector<std::string> GetChoiceCharacters(std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character,
                                             int choiceCount);
}  // namespace ComprehensionTestCharacterSimilarMasterExtensionMethods

enum class HandwritingRecognitionResultType : int {
    NONE = 0,
    SUCCESS = 1,
    ERROR_ORDER = 2,
    ERROR_MIRROR = 3,
    ERROR_MATCHING = 4,
};

// A reference handwriting of a character for the recogniser.
class WorkHandwritingRecognitionPatternMaster final {
public:
    // ArgumentOutOfRangeException for a result other than the four names (exact case).
    WorkHandwritingRecognitionPatternMaster(std::string character, std::string jsonFileName, std::string result);
    const std::string& Character() const { return a; }
    const std::string& JsonFileName() const { return b; }
    const std::string& Result() const { return c; }
    // The derived path with folder and extension, whereas JsonFileName is the raw column.
    const std::string& JsonPath() const { return a1; }
    HandwritingRecognitionResultType ResultType() const { return b1; }
    // Static, so a name can be converted without a row. It either returns one of the four judged
    // results or throws; it never returns NONE.
    static HandwritingRecognitionResultType ParseResult(const std::string& result);

    std::string ToString() const;
    static std::vector<WorkHandwritingRecognitionPatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkHandwritingRecognitionPatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("a1", s.a1), v("b1", s.b1);
    }
    std::string a, b, c, a1;
    // Stays NONE until Import runs, because ParseResult cannot produce that value.
    HandwritingRecognitionResultType b1 = HandwritingRecognitionResultType::NONE;
};

// "Master/work_handwriting_recognition_pattern", without a key.
class WorkHandwritingRecognitionPatternMasterTable final {
public:
    // Deleted because the type has only static members, so an object of it would hold nothing.
    WorkHandwritingRecognitionPatternMasterTable() = delete;
    static const std::vector<WorkHandwritingRecognitionPatternMaster>& All();
};

// Where a character's stroke-order picture sits.
class WorkStrokeOrderPatternMaster final {
public:
    WorkStrokeOrderPatternMaster(std::string character, float offsetX, float offsetY);
    const std::string& Character() const { return a; }
    float OffsetX() const { return b; }
    float OffsetY() const { return c; }
    // Joins OffsetX and OffsetY: offsets of 1.5 and -2 give (1.5, -2).
    glm::vec2 Offset() const { return a1; }

    std::string ToString() const;
    static std::vector<WorkStrokeOrderPatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkStrokeOrderPatternMaster() = default;
    void Import() { a1 = glm::vec2(b, c); }
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Includes a1 although it can be worked out from b and c, so a change to either column
        // must be followed by Import to keep them in step.
        v("a", s.a), v("b", s.b), v("c", s.c), v("a1", s.a1);
    }
    std::string a;
    float b = 0, c = 0;
    glm::vec2 a1{0, 0};
};

// "Master/work_stroke_order_pattern", keyed by character.
class WorkStrokeOrderPatternMasterTable final {
public:
    WorkStrokeOrderPatternMasterTable() = delete;
    static const std::vector<WorkStrokeOrderPatternMaster>& All();
    static const std::vector<std::string>& Characters();
    static const WorkStrokeOrderPatternMaster* FindByCharacter(const std::string& character);
    // The same lookup under a second name: the result is exactly that of FindByCharacter, also for
    // an unknown character.
    static const WorkStrokeOrderPatternMaster* FindByCharacterCanBeNull(const std::string& character) { return FindByCharacter(character); }
    // Takes many characters at once; the vector holds pointers to rows, not copies.
    static std::vector<const WorkStrokeOrderPatternMaster*> FindAllByCharacter(std::span<const std::string> characters);
};

}  // namespace MyProject
