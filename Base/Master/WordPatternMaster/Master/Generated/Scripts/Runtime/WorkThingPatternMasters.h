/*
 * Holds descriptions of things and the pictures that belong to them, as two separate row types
 * joined by the thing pattern id. Several picture rows can carry the same id and so belong to one
 * description. Neither type derives values: the getters return what was stored, and Import has
 * nothing to do. MasterRowAccess reaches the private parts of both, and Fields gives it the
 * members by key.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// A description of a kind of thing that a shown picture is matched with.
class WorkThingPatternMaster final : public IHasPatternIdMaster, public IHasText, public IHasVoiceFileName {
public:
    // The first two arguments are both int, so swapping the thing pattern id and the pattern id
    // compiles without a warning sign. Strings and the list are taken by value and moved into
    // place, which lets a caller give up its own copies.
    WorkThingPatternMaster(int thingPatternId, int patternId, std::string text, std::string sentenceWithColorTag, std::string multilineSentence,
                           std::string multilineSentenceWithColorTag, std::string headerText, std::vector<std::string> excludeCommonSpriteIds,
                           std::string voiceFileName)
        : a(thingPatternId),
          b(patternId),
          c(std::move(text)),
          d(std::move(sentenceWithColorTag)),
          e(std::move(multilineSentence)),
          f(std::move(multilineSentenceWithColorTag)),
          g(std::move(headerText)),
          h(std::move(excludeCommonSpriteIds)),
          i(std::move(voiceFileName)) {}

    int ThingPatternId() const { return a; }
    // This id, not the thing pattern id, is the one seen through the interface.
    int PatternId() const override { return b; }
    const std::string& Text() const override { return c; }
    const std::string& SentenceWithColorTag() const { return d; }
    const std::string& MultilineSentence() const { return e; }
    const std::string& MultilineSentenceWithColorTag() const { return f; }
    const std::string& HeaderText() const { return g; }
    const std::vector<std::string>& ExcludeCommonSpriteIds() const { return h; }
    const std::string& VoiceFileName() const override { return i; }

    std::string ToString() const;
    static std::vector<WorkThingPatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkThingPatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkThingPatternMaster() = default;
    // Empty because no member is computed from another; it keeps the same shape as row types that
    // do derive values.
    void Import() {}
    // Takes const and writable rows alike through Self. A member missing from this list would stay
    // hidden from visitors.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i);
    }
    // Zero until filled, since the defaulted constructor sets nothing else.
    int a = 0, b = 0;
    std::string c, d, e, f, g;
    std::vector<std::string> h;
    std::string i;
};
using WorkThingPatternMasterTableObject = MasterTableObject<WorkThingPatternMaster>;

// One picture that matches a thing description.
class WorkThingCommonSpriteMaster final {
public:
    // The row's own id comes first and the id of its description last; both are int, with the
    // picture id between them.
    WorkThingCommonSpriteMaster(int thingCommonSpriteId, std::string commonSpriteId, int thingPatternId)
        : a(thingCommonSpriteId), b(std::move(commonSpriteId)), c(thingPatternId) {}
    int ThingCommonSpriteId() const { return a; }
    const std::string& CommonSpriteId() const { return b; }
    // Equal to ThingPatternId of the description this picture belongs to.
    int ThingPatternId() const { return c; }

    std::string ToString() const;
    static std::vector<WorkThingCommonSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkThingCommonSpriteMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkThingCommonSpriteMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    // Has an initialiser for the same reason as the ids of the description row.
    int a = 0;
    std::string b;
    int c = 0;
};
using WorkThingCommonSpriteMasterTableObject = MasterTableObject<WorkThingCommonSpriteMaster>;

namespace WorkThingPatternMasterExtensionMethods {
// Gives one text per row, in the order of the rows. The rows are passed as pointers, so a
// selection can be handed over without copying.
std::vector<std::string> GetMultilineSentenceWithColorTag(std::span<const WorkThingPatternMaster* const> rows);
}

}  // namespace MyProject
