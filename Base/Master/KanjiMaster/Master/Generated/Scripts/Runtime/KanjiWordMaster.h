/*
 * Describes a word with its characters, readings, picture and voice, and the table that finds such
 * rows by word or by number. Fields a to j carry the raw values; Import fills a1 to f1 from them,
 * so those are stale if a raw value changes without it. Getters that return references hand out
 * the row's own members, which last no longer than the row. The free functions collect one
 * getter's result from many rows.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {

// A word a kanji work shows, with the reading of each of its characters.
class KanjiWordMaster final : public IHasBackground, public IHasVoiceFileName, public ILoadableSprite {
public:
    KanjiWordMaster(std::string kanjiWord, std::string ruby1, std::string ruby2, std::string ruby3, std::string ruby4, std::string ruby5,
                    std::string ruby6, std::string spriteFileName, std::string voiceFileName, bool hasBackground, bool isLargeSprite = false);

    const std::string& KanjiWord() const { return a; }
    // The numbered readings are the raw ones and follow character order: Ruby1 belongs to the
    // first character.
    const std::string& Ruby1() const { return b; }
    const std::string& Ruby2() const { return c; }
    const std::string& Ruby3() const { return d; }
    const std::string& Ruby4() const { return e; }
    const std::string& Ruby5() const { return f; }
    const std::string& Ruby6() const { return g; }
    const std::string& SpriteFileName() const { return h; }
    const std::string& VoiceFileName() const override { return i; }
    bool HasBackground() const override { return j; }
    const std::vector<std::string>& KanjiWordCharacters() const { return a1; }
    // Holds one reading per character up to six, blanks included, so it can be shorter than
    // KanjiWordCharacters. Check its size before indexing by character.
    const std::vector<std::string>& Rubies() const { return b1; }
    // Has an entry for each character, with an empty reading past the sixth.
    const std::vector<KanjiRubyData>& KanjiRubyDatas() const { return c1; }
    const std::string& SpritePath() const override { return d1; }
    // Test this before using SpritePath, which still holds "Sprites/" when the file name is blank.
    bool HasSpritePath() const { return e1; }
    // Can contain kanji, since a character with a blank reading goes in as it is.
    const std::string& HiraganaWord() const { return f1; }
    // Set from the picture when the content is built.
    bool IsLargeSprite() const { return g1; }

    std::string ToString() const;
    static std::vector<KanjiWordMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    KanjiWordMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Raw and derived members are both visited, so a new member of either sort needs its own
        // entry to be seen by the visitor.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("a1", s.a1), v("b1", s.b1), v("c1", s.c1), v("d1", s.d1), v("e1", s.e1), v("f1", s.f1), v("g1", s.g1);
    }

    std::string a, b, c, d, e, f, g, h, i;
    bool j = false;
    std::vector<std::string> a1, b1;
    std::vector<KanjiRubyData> c1;
    std::string d1;
    bool e1 = false;
    std::string f1;
    bool g1 = false;
};

// "Master/kanji_word", keyed by the word.
class KanjiWordMasterTable final {
public:
    KanjiWordMasterTable() = delete;
    static const std::vector<KanjiWordMaster>& All();
    static const std::vector<std::string>& KanjiWords();
    static const KanjiWordMaster* FindByKanjiWord(const std::string& kanjiWord);
    static const KanjiWordMaster* FindByKanjiWordCanBeNull(const std::string& kanjiWord) { return FindByKanjiWord(kanjiWord); }
    static std::vector<const KanjiWordMaster*> FindAllByKanjiWord(std::span<const std::string> kanjiWords);
    // The word of the kanji numeral of 1 to 10; ArgumentOutOfRangeException ('number') otherwise.
    static const KanjiWordMaster* FindByNumber(int number);
    // Gives one entry per number, in the same order and with duplicates kept. One number out of
    // range makes the whole call throw.
    static std::vector<const KanjiWordMaster*> FindAllByNumber(std::span<const int> numbers);
};

namespace KanjiWordMasterExtensionMethods {
std::vector<std::vector<KanjiRubyData>> GetKanjiRubyDatasArray(std::span<const KanjiWordMaster* const> rows);
std::vector<std::string> GetKanjiWords(std::span<const KanjiWordMaster* const> rows);
}  // namespace KanjiWordMasterExtensionMethods

}  // namespace MyProject
