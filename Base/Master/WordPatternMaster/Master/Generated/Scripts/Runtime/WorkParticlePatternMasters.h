/*
 * Holds two kinds of question row, each of which joins its stored text with a particle chosen by
 * the caller to give the sentence to show. A row is built by the public constructor, or through
 * MasterRowAccess, a friend that can reach the private default constructor, Import and Fields.
 * Fields hands the stored members to a visitor under fixed keys. The reference getters point into
 * the row, so what they return lives no longer than the row does. The two FindAllByParticle
 * functions take a span of rows and return raw pointers.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IChoiceCharacterPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprites.h"

namespace MyProject {

// A two-part sentence with the particle between the parts asked.
class WorkParticle1PatternMaster final : public ILoadableSprite, public IHasVoiceFileName, public IHasBackground, public IChoiceCharacterPatternMaster {
public:
    // Takes the two wrong particles as separate strings, while the second row type takes a list.
    // Eight strings stand side by side here, so two swapped arguments still compile.
    WorkParticle1PatternMaster(std::string text1, std::string particle, std::string text2, std::string incorrectParticle, std::string incorrectParticle2,
                               std::string spritePath, std::string voiceFileName, std::string incorrectVoiceFileName, bool hasBackground,
                               bool isWideSprite = false);

    const std::string& Text1() const { return a; }
    const std::string& Particle() const { return b; }
    const std::string& Text2() const { return c; }
    const std::string& IncorrectParticle() const { return d; }
    const std::string& IncorrectParticle2() const { return e; }
    const std::string& SpritePath() const override { return f; }
    const std::string& VoiceFileName() const override { return g; }
    const std::string& IncorrectVoiceFileName() const { return h; }
    bool HasBackground() const override { return i; }
    // Returns a stored list with its own key in Fields; it is not put together from the two single
    // wrong particles on each call.
    const std::vector<std::string>& IncorrectParticles() const { return a1; }
    const std::string& Sentence() const { return a5; }
    int HideIndex() const { return a6; }
    const std::string& MultilineSentenceMarkAsRed() const override { return a9; }
    bool IsWideSprite() const { return a10; }
    const std::vector<std::string>& SentenceCharacters() const { return a11; }

    // The choice is joined in unchecked, so a wrong particle gives a sentence just as the right
    // one does. With parts "A" and "B" and choice "x" the result is "Ax  B", with two spaces after
    // the choice.
    std::string GetSentence(const std::string& choiceCharacter) const override { return a + choiceCharacter + "  " + c; }
    // Same join with a single space: "A", "x" and "B" give "Ax B".
    std::string GetSentence2(const std::string& choiceCharacter) const { return a + choiceCharacter + " " + c; }
    // Breaks the line after the choice, so "A", "x" and "B" give "Ax" on the first line and "B" on
    // the second.
    std::string GetResultCellSentence(const std::string& choiceCharacter) const { return a + choiceCharacter + "\n" + c; }

    std::string ToString() const;
    static std::vector<WorkParticle1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    // The table comes back in a shared pointer, so its rows stay alive while some holder keeps it.
    static std::shared_ptr<MasterTableObject<WorkParticle1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    // Needed because the default constructor, Import and Fields are all private.
    friend struct MasterRowAccess;
    WorkParticle1PatternMaster() = default;
    void Import();
    // Self is a template parameter so that one list serves both const and writable rows. A new
    // member has to be added here as well, or no visitor will see it.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("a1", s.a1),
            v("a5", s.a5), v("a6", s.a6), v("a9", s.a9), v("a10", s.a10), v("a11", s.a11);
    }
    std::string a, b, c, d, e, f, g, h;
    // The flags and numbers carry initialisers because the defaulted constructor would otherwise
    // leave them indeterminate until they are filled.
    bool i = false;
    std::vector<std::string> a1;
    std::string a5;
    int a6 = 0;
    std::string a9;
    bool a10 = false;
    std::vector<std::string> a11;
};
using WorkParticle1PatternMasterTableObject = MasterTableObject<WorkParticle1PatternMaster>;

// A sentence of up to three words with a particle after the second, with one or two pictures.
class WorkParticle2PatternMaster final : public ILoadableSprites, public IHasVoiceFileName, public IHasBackground, public IChoiceCharacterPatternMaster {
public:
    // The wrong particles come as one list of free length, and there is no background argument,
    // since this type answers that question with a constant.
    WorkParticle2PatternMaster(std::string text1, std::string particle, std::string text2, std::string word1, std::string word2, std::string word3,
                               std::vector<std::string> incorrectParticles, bool isMultiline, std::string spritePath1, std::string spritePath2,
                               std::string voiceFileName, bool isWideSprite = false);

    const std::string& Text1() const { return a; }
    const std::string& Particle() const { return b; }
    const std::string& Text2() const { return c; }
    const std::string& Word1() const { return d; }
    const std::string& Word2() const { return e; }
    const std::string& Word3() const { return f; }
    const std::vector<std::string>& IncorrectParticles() const { return g; }
    bool IsMultiline() const { return h; }
    const std::string& SpritePath1() const { return i; }
    const std::string& SpritePath2() const { return j; }
    const std::string& VoiceFileName() const override { return k; }
    // True for every row; unlike the first type, no member stands behind it.
    bool HasBackground() const override { return true; }
    // The interface hands out a reference, so the list must be a stored member; a vector built
    // here from the two paths would be gone once the call returned.
    const std::vector<std::string>& SpritePaths() const override { return a1; }
    int ParticleIndex() const { return a2; }
    const std::string& MultilineSentenceMarkAsRed() const override { return a7; }
    const std::string& CorrectMultilineSentence() const { return a8; }
    const std::vector<std::string>& IncorrectMultilineSentences() const { return a9; }
    bool IsWideSprite() const { return a10; }
    int HideIndex() const { return a11; }
    int HideCount() const { return a12; }
    int HideIndex2() const { return a14; }

    // Only this variant is part of the interface; the other sentence forms need the concrete type.
    std::string GetSentence(const std::string& choiceCharacter) const override;
    std::string GetResultCellSentence(const std::string& choiceCharacter) const;
    std::string GetSentence2(const std::string& choiceCharacter) const;
    std::string GetSentence3(const std::string& choiceCharacter) const;

    std::string ToString() const;
    static std::vector<WorkParticle2PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkParticle2PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkParticle2PatternMaster() = default;
    void Import();
    // Visits a13 too, although that member has no public getter.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("k", s.k), v("a1", s.a1), v("a2", s.a2), v("a7", s.a7), v("a8", s.a8), v("a9", s.a9), v("a10", s.a10), v("a11", s.a11),
            v("a12", s.a12), v("a13", s.a13), v("a14", s.a14);
    }
    std::string a, b, c, d, e, f;
    std::vector<std::string> g;
    bool h = false;
    std::string i, j, k;
    std::vector<std::string> a1;
    int a2 = 0;
    std::string a7, a8;
    std::vector<std::string> a9;
    bool a10 = false;
    int a11 = 0, a12 = 0;
    std::string a13;
    // Starts at -1, which no position in a text can have, while the other hide index and the count
    // start at 0.
    int a14 = -1;
};
using WorkParticle2PatternMasterTableObject = MasterTableObject<WorkParticle2PatternMaster>;

namespace WorkParticle1PatternMasterExtensionMethods {
// The result holds pointers and not copies, so the rows behind them must outlive it.
std::vector<const WorkParticle1PatternMaster*> FindAllByParticle(std::span<const WorkParticle1PatternMaster> rows, const std::string& particle);
}
namespace WorkParticle2PatternMasterExtensionMethods {
// Shares its name with the function for the first row type; the namespace and the row type keep
// the two apart.
std::vector<const WorkParticle2PatternMaster*> FindAllByParticle(std::span<const WorkParticle2PatternMaster> rows, const std::string& particle);
}

}  // namespace MyProject
