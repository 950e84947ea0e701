/*
 * Drives the canvas text and the world text as components on nodes: a test sets properties, then
 * reads back records, sizes, geometry or draw items. There is no update call between the two, so a
 * read has to reflect the setters that ran before it. The canvas tests share one helper that puts
 * a label in a 300 x 100 rect, and most expected numbers follow from that rect and the font size.
 * Other tests cover finding components by base type, the lifetime of pointers to them, fonts by
 * name and the registered fields.
 */
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Font.h"
#include "Platform/Text/FontRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"

using namespace Platform;

namespace {

// gtest constructs a new fixture object for each test, so each one runs with its own Engine. The
// tests hold plain pointers to the components and do not delete them.
class TextComponent : public ::testing::Test {
protected:
    Engine engine;

    // A canvas text in a 300 x 100 rect with its pivot in the middle.
    Text* MakeCanvasText(const std::string& text, float size = 30) {
        Node* node = Node::Create("Label");
        auto* rect = node->AddComponent<RectTransform>();
        // Around a centred pivot this spans x from -150 to 150 and y from -50 to 50. The tests
        // read the text's left edge and top against these numbers.
        rect->SetSizeDelta({300, 100});
        auto* t = node->AddComponent<Text>();
        t->SetFontSize(size);
        t->SetText(text);
        return t;
    }
};

}  // namespace

TEST_F(TextComponent, CanvasTextLaysOutInItsRectTransform) {
    Text* t = MakeCanvasText("あいう");
    const TextInfo& info = t->textInfo();
    ASSERT_EQ(info.characterCount, 3);
    EXPECT_NEAR(info.characterInfo[0].origin.x, -150, 1e-3f);
    EXPECT_NEAR(info.lineInfo[0].ascender, 50, 1e-3f);
    // Resizing the rect is seen at the next read.
    t->rectTransform()->SetSizeDelta({60, 100});
    // At size 30 a width of 60 holds two full-width characters, so the third wraps. The left edge
    // is now -60 / 2 = -30.
    EXPECT_EQ(t->textInfo().lineCount, 2);
    EXPECT_NEAR(t->textInfo().characterInfo[0].origin.x, -30, 1e-3f);
}

TEST_F(TextComponent, AnyTextIsFoundAsATextBase) {
    Text* canvas = MakeCanvasText("a");
    Node* world = Node::Create("World");
    auto* mesh = world->AddComponent<TextMesh>();
    // The casts matter for the comparison: TextMesh converts to both TextBase and Renderer, and a
    // base part can have a different address from the whole object.
    EXPECT_EQ(canvas->GetNode()->GetComponent<TextBase>(), static_cast<TextBase*>(canvas));
    EXPECT_EQ(world->GetComponent<TextBase>(), static_cast<TextBase*>(mesh));
    EXPECT_EQ(world->GetComponent<Renderer>(), static_cast<Renderer*>(mesh));
    // The same component is watched through a Ref and through a bare base pointer. Both are
    // checked before and after the destroy, so a check that gave one fixed answer would fail here.
    Ref<TextBase> ref(static_cast<TextBase*>(mesh));
    const TextBase* shared = mesh;
    EXPECT_TRUE(ref);
    EXPECT_FALSE(IsNull(shared));
    EXPECT_FALSE(IsNull(canvas));
    EXPECT_TRUE(IsNull(static_cast<const TextBase*>(nullptr)));
    DestroyImmediate(world);
    // Its memory lasts until the frame ends, so the shared type can still be asked.
    EXPECT_TRUE(IsNull(shared));
    EXPECT_FALSE(ref);
}

TEST_F(TextComponent, WorldTextIsATenthOfAUnitPerPoint) {
    Node* node = Node::Create("World");
    auto* t = node->AddComponent<TextMesh>();
    t->SetFontSize(10);
    t->SetText("あい");
    const TextInfo& info = t->textInfo();
    // A full-width character advances one em, here 10 points, and a tenth of a unit per point
    // makes that 1.
    EXPECT_NEAR(info.characterInfo[1].origin.x - info.characterInfo[0].origin.x, 1.0f, 1e-4f);
    // The default 20 x 5 rect sits around the node.
    EXPECT_NEAR(info.characterInfo[0].origin.x, -10, 1e-4f);
    // Pivot (0, 1) puts the rect's top left corner on the node, so the left edge moves from -10 to
    // 0 and the first line's top lands on 0.
    t->SetPivot({0, 1});
    EXPECT_NEAR(t->textInfo().characterInfo[0].origin.x, 0, 1e-4f);
    EXPECT_NEAR(t->textInfo().lineInfo[0].ascender, 0, 1e-4f);
}

TEST_F(TextComponent, ParsedTextPreferredAndRenderedSizes) {
    Text* t = MakeCanvasText("<color=#FF0000>あ</color>いう", 20);
    EXPECT_EQ(t->GetParsedText(), "あいう");
    // Three characters of one em at size 20; the tags add no width.
    EXPECT_NEAR(t->preferredWidth(), 60, 0.01f);
    auto font = FontRegistry::Default();
    EXPECT_NEAR(t->preferredHeight(), 20 * (font->Ascender() - font->Descender()), 0.01f);
    // Layout groups see the same sizes.
    const ILayoutElement* element = t->GetNode()->GetComponent<ILayoutElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_FLOAT_EQ(element->preferredWidth(), t->preferredWidth());
    EXPECT_FLOAT_EQ(element->preferredHeight(), t->preferredHeight());
    glm::vec2 rendered = t->GetRenderedValues();
    // The rendered size covers the drawn glyphs and not their advances, so it comes out a little
    // under the preferred 60, and its height stays below one em.
    EXPECT_GT(rendered.x, 50);
    EXPECT_LT(rendered.x, 60);
    EXPECT_LT(rendered.y, 20);
    // Empty text has to give exact zeros, with nothing kept from the text before.
    t->SetText("");
    EXPECT_EQ(t->GetRenderedValues(), glm::vec2(0.0f));
    EXPECT_EQ(t->preferredWidth(), 0);
}

TEST_F(TextComponent, FontSizeReportsTheAutoSizedValue) {
    Text* t = MakeCanvasText("あいうえおかきくけこ", 36);
    EXPECT_FLOAT_EQ(t->fontSize(), 36);
    // From here fontSize() reports the fitted size and not the 36 set above. Without wrapping the
    // text is one line, so its width decides. The fit of 300 / 10 = 30 lies between the bounds 5
    // and 80, so neither bound hides it.
    t->SetEnableAutoSizing(true);
    t->SetEnableWordWrapping(false);
    t->SetFontSizeMin(5);
    t->SetFontSizeMax(80);
    // Ten characters across 300 units.
    EXPECT_NEAR(t->fontSize(), 30, 0.05f);
    // One character: as tall as the 100-unit rect allows.
    t->SetText("あ");
    auto font = FontRegistry::Default();
    EXPECT_NEAR(t->fontSize(), 100 / (font->Ascender() - font->Descender()), 0.05f);
    // The maximum is now below the height fit, so the maximum itself comes back.
    t->SetFontSizeMax(40);
    EXPECT_FLOAT_EQ(t->fontSize(), 40);
}

TEST_F(TextComponent, ColourChangesReachTheRecordsWithoutANewLayout) {
    Text* t = MakeCanvasText("あ<color=#00FF00>い</color>");
    // Copied by value, so the later reads cannot change what is compared.
    glm::vec2 before = t->textInfo().characterInfo[0].bottomLeft;
    t->SetColor(Color(0, 0, 1, 0.5f));
    const TextInfo& info = t->textInfo();
    EXPECT_EQ(info.characterInfo[0].color, Color(0, 0, 1, 0.5f));
    // The tag replaces red, green and blue, but the component's alpha of 0.5 still applies to the
    // tagged character.
    EXPECT_EQ(info.characterInfo[1].color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(info.characterInfo[0].bottomLeft, before);
    // The interface call must reach the same colour as the direct one. Red is opaque, so the
    // tagged character turns opaque green again.
    IColorTarget* target = t;
    target->SetColor(Color::Red());
    EXPECT_EQ(t->textInfo().characterInfo[0].color, Color::Red());
    EXPECT_EQ(t->textInfo().characterInfo[1].color, Color::Green());
}

TEST_F(TextComponent, CharacterTransformsLastUntilTheTextChanges) {
    Text* t = MakeCanvasText("あいう");
    CharacterTransform up;
    up.offset = {0, 10, 0};
    t->SetCharacterTransform(1, up);
    t->SetCharacterTransform(7, up);   // outside the text: ignored
    t->SetCharacterTransform(-1, up);
    EXPECT_EQ(t->GetCharacterTransform(1).offset, glm::vec3(0, 10, 0));
    EXPECT_TRUE(t->GetCharacterTransform(0).IsIdentity());
    // Setting an equal text is no change, and a new font size lays out again without touching the
    // transforms. Only the different text below clears them, even though it also has three
    // characters.
    t->SetText("あいう");
    EXPECT_EQ(t->GetCharacterTransform(1).offset, glm::vec3(0, 10, 0));
    t->SetFontSize(20);
    EXPECT_EQ(t->GetCharacterTransform(1).offset, glm::vec3(0, 10, 0));
    t->SetText("かきく");
    EXPECT_TRUE(t->GetCharacterTransform(1).IsIdentity());
}

TEST_F(TextComponent, GeometryIsCachedUntilSomethingDrawnChanges) {
    Text* t = MakeCanvasText("あいう");
    const TextGeometry* g = &t->GetGeometry(1);
    ASSERT_EQ(g->quadCount, 3);
    // Taken out as a number now, because the later GetGeometry calls may refill the object g
    // points to.
    float x = g->batches[0].vertices[0].position.x;
    t->SetMaxVisibleCharacters(1);
    EXPECT_EQ(t->GetGeometry(1).quadCount, 1);
    t->SetMaxVisibleCharacters(INT_MAX);
    // Widening the rect from 300 to 400 moves its left edge from -150 to -200, hence x - 50 below.
    t->rectTransform()->SetSizeDelta({400, 100});
    EXPECT_NEAR(t->GetGeometry(1).batches[0].vertices[0].position.x, x - 50, 1e-3f);
    t->SetColor(Color::Red());
    EXPECT_EQ(t->GetGeometry(1).batches[0].vertices[0].color, Color32(255, 0, 0, 255));
}

TEST_F(TextComponent, AppendDrawsGivesTheCanvasItsQuadsInPlace) {
    Text* t = MakeCanvasText("あい");
    DrawList list;
    DrawItem state;
    state.sortingOrder = 7;
    glm::mat4 move = glm::translate(glm::mat4(1.0f), glm::vec3(1000, 500, 0));
    t->AppendDraws(list, state, move, 1.0f, 0.5f);
    ASSERT_EQ(list.Items().size(), 1u);
    const DrawItem& item = list.Items()[0];
    // The passed item acts as a template: its sorting order carries over, while texture and ranges
    // are filled in for the text.
    EXPECT_EQ(item.sortingOrder, 7);
    ASSERT_NE(item.texture, nullptr);
    // Two quads in one item, each with 4 vertices and 6 indices.
    EXPECT_EQ(item.vertexCount, 8u);
    EXPECT_EQ(item.indexCount, 12u);
    const TextGeometry& g = t->GetGeometry(1.0f);
    const Vertex& local = g.batches[0].vertices[0];
    // The vertices lie in an array belonging to the whole list, so an item's own start at
    // firstVertex.
    const Vertex& placed = list.Vertices()[item.firstVertex];
    EXPECT_EQ(placed.position, local.position + glm::vec3(1000, 500, 0));
    // The last argument fades the text: 255 * 0.5 = 127.5, rounded up.
    EXPECT_EQ(placed.color.a, 128);
    EXPECT_EQ(placed.uv, local.uv);
}

TEST_F(TextComponent, FontsByNameWithTheDefaultForUnknownNames) {
    Text* t = MakeCanvasText("あ");
    EXPECT_EQ(t->font(), FontRegistry::Default());
    t->SetFontName("NotoSansCJK-Bold");
    EXPECT_EQ(t->font()->StyleName(), "Bold");
    t->SetFont(FontRegistry::Get("NotoSansCJK-Regular"));
    EXPECT_EQ(t->fontName(), "NotoSansCJK-Regular");
    // Loaded directly from the file, without a registry name. The collection holds several faces,
    // so family and style choose one.
    auto loose = Font::Load("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK KR", "Bold");
    t->SetFont(loose);
    EXPECT_EQ(t->font(), loose);
    EXPECT_EQ(t->font()->FamilyName(), "Noto Sans CJK KR");

    // Unknown names are reported once per process: a fresh name on every run.
    static int run = 0;
    // The static counter outlives the fixture, so repeating the test in one process asks for a new
    // name and again gets a report to count.
    const std::string unknown = "NoSuchFontName" + std::to_string(++run);
    Log::SetEcho(false);
    int errors = 0;
    uint64_t listener = Log::Subscribe([&](const std::string& m, const std::string&, LogType type) {
        if (type == LogType::Error && m.find(unknown) != std::string::npos) ++errors;
    });
    t->SetFontName(unknown);
    // The font is looked up several times, yet one error is expected in total.
    t->font();
    EXPECT_EQ(t->font(), FontRegistry::Default());
    EXPECT_EQ(t->textInfo().characterCount, 1);
    // The listener captures locals by reference, so it has to go before they do.
    Log::Unsubscribe(listener);
    Log::SetEcho(true);
    EXPECT_EQ(errors, 1);
}

TEST_F(TextComponent, TextTypesAreRegisteredWithTheirFields) {
    for (const char* name : {"Text", "TextMesh"}) {
        const TypeInfo* info = TypeRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        auto fields = TypeRegistry::FieldNames(*info);
        for (const char* field : {"m_text", "m_font", "m_fontSize", "m_color", "m_enableAutoSizing", "m_isVertical", "m_outlineWidth"})
            EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << name << " " << field;
    }
    // A missing TextMesh would have ended the test at the ASSERT in the loop, so the pointer is
    // valid here.
    auto fields = TypeRegistry::FieldNames(*TypeRegistry::Find("TextMesh"));
    EXPECT_NE(std::find(fields.begin(), fields.end(), "m_rectSize"), fields.end());
    EXPECT_NE(std::find(fields.begin(), fields.end(), "m_sortingOrder"), fields.end());
}
