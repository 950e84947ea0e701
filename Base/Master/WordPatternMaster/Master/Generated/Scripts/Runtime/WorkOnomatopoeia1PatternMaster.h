/*
 * Holds one word row with its texts, picture, voices and category, plus values worked out from
 * them. Import computes the size flag, the animal flag and the character list, and the getters
 * merely return what it stored. The static loaders turn table text or a named resource into rows,
 * and Fields gives one shared list of the members. Two free functions pull single columns out of a
 * list of rows.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

// An onomatopoeic word with its picture and voices.
class WorkOnomatopoeia1PatternMaster final : public IHasPatternIdMaster, public ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    // Value of f that makes Import set the animal flag.
    static constexpr int ANIMAL_CATEGORY = 1;
    // Smallest width that counts as large; height plays no part.
    static constexpr int LARGE_SPRITE_WIDTH = 2048;

    // The picture size is measured when the content is built.
    WorkOnomatopoeia1PatternMaster(int patternId, std::string text1, std::string onomatopoeia, std::string text2, std::string text3, int category,
                                   std::string spritePath, std::string shortVoiceFileName, std::string voiceFileName, bool hasBackground,
                                   std::pair<int, int> textureSize = {0, 0});

    int PatternId() const override { return a; }
    const std::string& Text1() const { return b; }
    const std::string& Onomatopoeia() const { return c; }
    const std::string& Text2() const { return d; }
    const std::string& Text3() const { return e; }
    int Category() const { return f; }
    // Returned by reference, like the other strings, so it is valid only while the row lives.
    const std::string& SpritePath() const override { return g; }
    const std::string& ShortVoiceFileName() const { return h; }
    const std::string& VoiceFileName() const override { return i; }
    bool HasBackground() const override { return j; }
    // The size checks cover an a1 with fewer than two entries, which is possible until Import has
    // resized it: a lone 1024 reads as {1024, 0}.
    std::pair<int, int> TextureSize() const { return {a1.size() > 0 ? a1[0] : 0, a1.size() > 1 ? a1[1] : 0}; }
    // Stays false for a picture of unknown size, as the width is then 0.
    bool IsLargeSprite() const { return a2; }
    bool IsAnimal() const { return a3; }
    // The text of c split up by Import; empty until that has run.
    const std::vector<std::string>& OnomatopoeiaCharacters() const { return a5; }

    std::string ToString() const;
    static std::vector<WorkOnomatopoeia1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkOnomatopoeia1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    // Private, so only the class itself and MasterRowAccess can create a blank row to be filled in
    // afterwards.
    WorkOnomatopoeia1PatternMaster() = default;
    void Import();
    // Calls v with the name and a reference for each data member, in the order written. Self may
    // be const or not, so one list serves both reading and writing. A new member has to be added
    // here, or visitors will not see it.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("a1", s.a1), v("a2", s.a2), v("a3", s.a3), v("a5", s.a5);
    }
    int a = 0;
    std::string b, c, d, e;
    int f = 0;
    std::string g, h, i;
    bool j = false;
    // Width first, then height; starts at zero, meaning not measured.
    std::vector<int> a1{0, 0};
    // Derived from a1 and f, so a change to either needs Import to run again.
    bool a2 = false, a3 = false;
    std::vector<std::string> a5;
};
using WorkOnomatopoeia1PatternMasterTableObject = MasterTableObject<WorkOnomatopoeia1PatternMaster>;

namespace WorkOnomatopoeia1PatternMasterExtensionMethods {
std::vector<std::string> GetOnomatopoeias(std::span<const WorkOnomatopoeia1PatternMaster* const> rows);
std::vector<std::string> GetShortVoiceFileNames(std::span<const WorkOnomatopoeia1PatternMaster* const> rows);
}  // namespace WorkOnomatopoeia1PatternMasterExtensionMethods

}  // namespace MyProject
