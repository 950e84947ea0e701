/*
 * Describes verb rows and the static table that holds them. Import fills the derived members from
 * the stored ones, and the getters then only read them. The wrong-verb ids are kept as plain
 * numbers and turned into rows through the table when asked for, so one row can refer to another
 * without owning it. The free functions work on lists of row pointers instead of the whole table.
 */
#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasSprite.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"

namespace MyProject {

// A verb with its picture and voices.
class WorkVerbPatternMaster final : public IHasSprite, public IHasText, public IHasBackground {
public:
    // Compared with the texture width only; the height plays no part in IsLargeSprite.
    static constexpr int LARGE_SPRITE_WIDTH = 2048;

    // The two id lists have the same type, so swapping them compiles. Only the first is used by
    // IncorrectMixVerbPatternMasters.
    WorkVerbPatternMaster(int verbPatternId, std::string sentence, std::string text, std::string spriteFileName, bool hasBackground, int sizeId,
                          std::vector<int> incorrectVerbPatternIds, std::vector<int> incorrectVerbPatternIds2, std::string voiceFileName,
                          std::string sentenceVoiceFileName, std::string longVoiceFileName, std::pair<int, int> textureSize = {0, 0});

    int VerbPatternId() const { return a; }
    const std::string& Sentence() const { return b; }
    // The second half of ConnectedText, after the sentence.
    const std::string& Text() const override { return c; }
    const std::string& SpriteFileName() const { return d; }
    bool HasBackground() const override { return e; }
    int SizeId() const override { return f; }
    const std::vector<int>& IncorrectVerbPatternIds() const { return g; }
    const std::vector<int>& IncorrectVerbPatternIds2() const { return h; }
    const std::string& VoiceFileName() const override { return i; }
    const std::string& SentenceVoiceFileName() const { return j; }
    const std::string& LongVoiceFileName() const { return k; }
    const std::string& ConnectedText() const { return a1; }
    // Built by Import from the sprite file name with a fixed folder and ".png", so the stored name
    // must not carry the extension itself.
    const std::string& SpritePath() const override { return a2; }
    const std::vector<std::string>& SentenceVoiceFileNames() const { return a3; }
    // Checks the length for each part, so a short list reads as 0 where a value is absent: {2048}
    // gives {2048, 0}.
    std::pair<int, int> TextureSize() const { return {a4.size() > 0 ? a4[0] : 0, a4.size() > 1 ? a4[1] : 0}; }
    bool IsLargeSprite() const { return a5; }
    // For each wrong-verb id, the verb table's row or nullptr; looked up on every read.
    std::vector<const WorkVerbPatternMaster*> IncorrectMixVerbPatternMasters() const;

    std::string ToString() const;
    static std::vector<WorkVerbPatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkVerbPatternMaster() = default;
    void Import();
    // The derived members a1 to a5 are listed beside the stored ones, so a visitor sees both
    // kinds.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("k", s.k), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3), v("a4", s.a4), v("a5", s.a5);
    }
    int a = 0;
    std::string b, c, d;
    bool e = false;
    int f = 0;
    std::vector<int> g, h;
    std::string i, j, k;
    std::string a1, a2;
    std::vector<std::string> a3;
    // Two zeros, so a fresh row already has a width and a height to read.
    std::vector<int> a4{0, 0};
    bool a5 = false;
};

// "Master/work_verb_pattern", keyed by verb id.
class WorkVerbPatternMasterTable final {
public:
    // Everything here is static; deleting the constructor stops anyone from making an instance.
    WorkVerbPatternMasterTable() = delete;
    static const std::vector<WorkVerbPatternMaster>& All();
    static const std::vector<int>& VerbPatternIds();
    static const WorkVerbPatternMaster* FindByVerbPatternId(int verbPatternId);
    // Forwards unchanged, so both names give the same answer for an id.
    static const WorkVerbPatternMaster* FindByVerbPatternIdCanBeNull(int verbPatternId) { return FindByVerbPatternId(verbPatternId); }
    static std::vector<const WorkVerbPatternMaster*> FindAllByVerbPatternId(std::span<const int> verbPatternIds);
};

namespace WorkVerbPatternMasterExtensionMethods {
// Returns the first match in the given list, or nullptr when there is none.
const WorkVerbPatternMaster* FindByVerbPatternId(std::span<const WorkVerbPatternMaster* const> rows, int verbPatternId);
// Each row's sentence voice, then its verb voice.
std::vector<std::string> GetSentenceVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows);
// One name per row in row order, against two per row above; entries must be non-null.
std::vector<std::string> GetLongVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows);
}  // namespace WorkVerbPatternMasterExtensionMethods

}  // namespace MyProject
