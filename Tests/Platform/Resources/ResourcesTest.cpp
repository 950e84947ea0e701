/*
 * Exercises path-based asset loading against a fixture tree: what the files decode to, which paths
 * miss or are refused, how the cache keeps and drops assets, how asynchronous loads run, and how
 * templates and scenes pull assets in. Loading tests set the static Resources root through a
 * RootScope, so they share one process-wide root and cache and rely on SetRoot emptying that cache
 * before they count entries. Asynchronous tests also need an Engine, because a load that is not
 * cached yet completes while the engine is stepped. FruitCard is the component through which
 * instantiated templates are checked for the assets they refer to.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Resources/TextAsset.h"
#include "ResourcesTestSupport.h"

using namespace Platform;
using namespace ResourcesTest;

namespace ResourcesTest {

// A card with one field of each asset type the templates refer to.
class FruitCard : public Component {
public:
    AssetRef<Sprite> m_sprite;
    AssetRef<Texture2D> m_texture;
    AssetRef<TextAsset> m_table;
    AssetRef<AudioClip> m_voice;

private:
    // A new asset reference has to be named here as well as declared above, since the macro sees
    // just the members in its list.
    PLATFORM_FIELDS(FruitCard, m_sprite, m_texture, m_table, m_voice)
};

}  // namespace ResourcesTest

PLATFORM_REGISTER_COMPONENT(ResourcesTest::FruitCard, ResFruitCard);

namespace {

std::string Fixture(const std::string& rel) { return (FixtureDir() / rel).string(); }

// A plain function rather than a coroutine, so the load begins, and a bad path would throw, in the
// call itself. The path is taken by value and moved on, which leaves no reference to a caller's
// temporary.
template <class T>
Task<std::shared_ptr<T>> Started(std::string path) {
    return Resources::LoadAsync<T>(std::move(path));
}

}  // namespace

// Loading by path -----------------------------------------------------------------------------------

TEST(Resources, PicturesLoadAsTexturesAndSpritesSharingPixels) {
    RootScope root;
    auto texture = Resources::Load<Texture2D>("common_sprite/apple");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "apple");
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    // The file's top row is red, green, blue, white; the texture counts rows from the bottom.
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 255));
    // The picture is 2 high, so the file's top row is y = 1 and its last pixel, white, sits at (3,
    // 1); the black pixel at (0, 0) comes from the row below.
    EXPECT_EQ(texture->GetPixel32(3, 1), Color32(255, 255, 255, 255));
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 0, 0, 255));

    auto sprite = Resources::Load<Sprite>("common_sprite/apple");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "apple");
    EXPECT_EQ(sprite->sharedTexture(), texture) << "one texture per file";
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->border(), glm::vec4(0.0f));
    // The rect is in pixels and covers the whole 4 by 2 picture, not the 0.04 by 0.02 units it
    // would span at 100 pixels per unit.
    EXPECT_EQ(sprite->rect().width, 4.0f);
    EXPECT_EQ(sprite->rect().height, 2.0f);
    // Asking for the base type must find the same object, not decode the file again. The raw
    // pointers are compared because the two handles have different static types.
    EXPECT_EQ(Resources::Load<Texture>("common_sprite/apple").get(), texture.get());
}

TEST(Resources, ASpriteSideFileSetsPivotPixelsPerUnitAndBorder) {
    RootScope root;
    auto sprite = Resources::Load<Sprite>("common_sprite/banana");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 2.0f);
    EXPECT_EQ(sprite->border(), glm::vec4(1, 0, 1, 2));
    // Size is pixels divided by pixels per unit: a picture 4 pixels wide at 2 pixels per unit is 2
    // units wide.
    EXPECT_EQ(sprite->size(), glm::vec2(2.0f, 2.0f));
}

TEST(Resources, TextAssetsKeepTheirBytesAndReadAsUtf8Text) {
    RootScope root;
    auto bom = Resources::Load<TextAsset>("Text/bom");
    ASSERT_TRUE(bom);
    EXPECT_EQ(bom->Name(), "bom");
    EXPECT_EQ(bom->text(), "りんご apple\n");
    // The UTF-8 byte order mark is three bytes long, so the raw data is that much longer than the
    // text, which has it removed. This is an ASSERT because the next line indexes into the bytes.
    ASSERT_EQ(bom->dataSize(), bom->text().size() + 3) << "bytes are as stored, mark included";
    EXPECT_EQ(bom->bytes()[0], 0xEF);

    auto utf16 = Resources::Load<TextAsset>("Text/utf16");
    ASSERT_TRUE(utf16);
    // The stored UTF-16 is converted on reading, so callers get the same UTF-8 string whichever of
    // the two encodings the file uses.
    EXPECT_EQ(utf16->text(), "みかん");

    auto table = Resources::Load<TextAsset>("Master/work");
    ASSERT_TRUE(table);
    auto json = nlohmann::json::parse(table->text());
    EXPECT_EQ(json["list"][1]["name"], "とけい");
}

TEST(Resources, AudioClipsTemplatesAndScenesLoad) {
    RootScope root;
    auto clip = Resources::Load<AudioClip>("Sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    // The count is what a correct decode of the fixture yields; 8 samples at 8000 Hz last one
    // millisecond.
    EXPECT_EQ(clip->samples(), 8);

    auto badge = Resources::Load<TemplateAsset>("Prefabs/Badge");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->IsScene());
    EXPECT_EQ(badge->Name(), "Badge");
    auto scene = Resources::Load<TemplateAsset>("Scenes/Orchard");
    ASSERT_TRUE(scene);
    // Scenes and node templates share one asset class, and IsScene tells them apart. A scene may
    // have several roots, here two.
    EXPECT_TRUE(scene->IsScene());
    EXPECT_EQ(scene->Get().RootCount(), 2);
}

TEST(Resources, AnAbsentAssetIsNullWithoutAnException) {
    struct Case { const char* path; std::type_index type; const char* why; };
    RootScope root;
    // The overload taking a type_index lets one table mix asset types. A file that exists but
    // belongs to another type counts as a miss, exactly like a file that is not there.
    for (const Case& c : {Case{"common_sprite/cherry", typeid(Sprite), "no such file"},
                          Case{"Master/work", typeid(Sprite), "a file of another type"},
                          Case{"Master/work", typeid(AudioClip), "a file of another type"},
                          Case{"common_sprite/apple.png", typeid(Texture2D), "paths have no extension"},
                          Case{"common_sprite", typeid(TextAsset), "a folder"},
                          Case{"Prefabs/Badge.template", typeid(TextAsset), "a template is not a text asset"},
                          Case{"common_sprite/banana.png.meta", typeid(TextAsset), "side files are not assets"}}) {
        // Starts out null, so the null check alone could not tell a miss from a throw;
        // EXPECT_NO_THROW makes that distinction.
        std::shared_ptr<Object> asset;
        EXPECT_NO_THROW(asset = Resources::Load(c.path, c.type)) << c.path;
        EXPECT_EQ(asset, nullptr) << c.path << ": " << c.why;
    }
    EXPECT_EQ(Resources::CachedCount(), 0u) << "misses are not cached";

    // Nested inside the first scope and destroyed before it. A root folder that does not exist
    // behaves like an empty one: loads give null and LoadAll gives an empty list.
    RootScope nowhere(FixtureDir() / "no-such-folder");
    EXPECT_EQ(Resources::Load<TextAsset>("Master/work"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("").empty());
}

TEST(Resources, ADamagedFileThrowsNamingTheFile) {
    struct Case { const char* path; std::type_index type; const char* file; };
    RootScope root;
    // The file expected in the message is the damaged one, not simply the one asked for: a sprite
    // with bad pixels blames the picture, while a sprite with a bad side file blames the
    // .meta.json next to it.
    for (const Case& c : {Case{"Broken/bad_pixels", typeid(Texture2D), "Broken/bad_pixels.png"},
                          Case{"Broken/bad_pixels", typeid(Sprite), "Broken/bad_pixels.png"},
                          Case{"Broken/bad_meta", typeid(Sprite), "Broken/bad_meta.png.meta.json"},
                          Case{"Broken/bad_sound", typeid(AudioClip), "Broken/bad_sound.wav"},
                          Case{"Broken/bad_kind", typeid(AudioClip), "Broken/bad_kind.wav.meta.json"},
                          Case{"Broken/bad", typeid(TemplateAsset), "Broken/bad.template.json"},
                          Case{"Broken/overflow_meta", typeid(Sprite), "Broken/overflow_meta.png.meta.json"},
                          Case{"Broken/overflow", typeid(TemplateAsset), "Broken/overflow.template.json"}}) {
        try {
            (void)Resources::Load(c.path, c.type);
            ADD_FAILURE() << c.path << ": no exception";
        } catch (const Platform::Exception& e) {
            // The full path is looked for, so the message must lead to the file on disk and not
            // just repeat the resource path.
            EXPECT_NE(std::string(e.what()).find(Fixture(c.file)), std::string::npos) << c.path << ": " << e.what();
        } catch (const std::exception& e) {
            // Reached by exceptions that are not the engine's own, such as a parser or number
            // conversion error that escaped without being wrapped with the file name.
            ADD_FAILURE() << c.path << ": not the engine's own exception: " << e.what();
        }
        // A failed load must leave no entry behind, or a later load could be answered from the
        // cache instead of reading the file again.
        EXPECT_FALSE(Resources::IsCached(c.path, c.type)) << c.path;
    }
    // The picture of the broken side file is fine as a texture.
    EXPECT_TRUE(Resources::Load<Texture2D>("Broken/bad_meta"));
}

TEST(Resources, PathsThatCouldLeaveTheRootAreRejected) {
    RootScope root;
    // The elements are std::string because the last path has a NUL inside it: 8 characters, the
    // NUL and 4 more make the length 13. As a C string it would end at Text/bom, which is a valid
    // path, and the case would test nothing.
    for (const std::string& path : {std::string(""), std::string("../Templates/Panel"), std::string("common_sprite/../Master/work"),
                                    std::string("/etc/passwd"), std::string("Text//bom"), std::string("./Text/bom"),
                                    std::string("Text\\bom"), std::string("Text/"), std::string("Text/.."),
                                    std::string("Text/bom\0.png", 13)}) {
        EXPECT_THROW((void)Resources::Load<TextAsset>(path), UnsafeResourcePathException) << path;
        // The asynchronous form refuses the path in the call itself, so no task is made that would
        // have to be awaited to see the error.
        EXPECT_THROW((void)Resources::LoadAsync<TextAsset>(path), UnsafeResourcePathException) << path;
    }
    // The empty string is absent from this list on purpose: as a folder it means the root itself,
    // while as an asset path it is refused above.
    for (const char* folder : {"..", "../Fixtures", "/", "Text/../.."})
        EXPECT_THROW((void)Resources::LoadAll<TextAsset>(folder), UnsafeResourcePathException) << folder;
    EXPECT_TRUE(Resources::Load<TextAsset>("Text/bom")) << "a plain path still loads";
}

// Cache ---------------------------------------------------------------------------------------------

TEST(Resources, TwoLoadsGiveOneObjectUntilNobodyHoldsIt) {
    RootScope root;
    auto sprite = Resources::Load<Sprite>("common_sprite/apple");
    EXPECT_EQ(Resources::Load<Sprite>("common_sprite/apple"), sprite);
    // One sprite load leaves two entries under the same path, because the sprite's texture is
    // cached as an asset in its own right.
    ASSERT_EQ(Resources::CachedCount(), 2u) << "the sprite and its texture";
    for (const CachedAsset& e : Resources::CachedAssets()) {
        EXPECT_EQ(e.path, "common_sprite/apple");
        // The count leaves out the cache itself; otherwise an asset held just by the cache could
        // not be told from one in use.
        EXPECT_EQ(e.useCount, 1) << e.typeName << ": held by the test (sprite) or by the sprite (texture)";
    }

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0) << "both are in use";
    // Weak pointers watch the objects without holding them, so the sweep below can still let them
    // go.
    std::weak_ptr<Sprite> old = sprite;
    std::weak_ptr<Texture2D> oldTexture = sprite->sharedTexture();
    sprite.reset();
    // The texture becomes unused once the sprite is freed, so one call has to carry on after its
    // first removal. Dropping just what was unused at the start would give 1 here.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2) << "the texture goes once its sprite has gone";
    EXPECT_EQ(Resources::CachedCount(), 0u);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(oldTexture.expired());
}

TEST(Resources, UnloadForgetsOneAssetWhileItsHoldersKeepIt) {
    RootScope root;
    auto table = Resources::Load<TextAsset>("Master/work");
    auto texture = Resources::Load<Texture2D>("common_sprite/apple");
    // The same object is now cached under two types, Texture2D and Texture. Unload takes the
    // object, not a path and type, and has to drop both entries.
    auto alias = Resources::Load<Texture>("common_sprite/apple");
    EXPECT_TRUE(Resources::Unload(texture.get()));
    EXPECT_FALSE(Resources::Unload(texture.get())) << "already forgotten";
    EXPECT_FALSE(Resources::IsCached<Texture>("common_sprite/apple")) << "every type it was cached as";
    EXPECT_TRUE(Resources::IsCached<TextAsset>("Master/work"));
    auto again = Resources::Load<Texture2D>("common_sprite/apple");
    // The old texture is still held, so its address cannot be reused and different pointers do
    // prove a second load.
    EXPECT_NE(again, texture) << "a fresh load";
    EXPECT_EQ(texture->width(), 4) << "the holder's object still works";
}

TEST(Resources, SettingTheRootForgetsCachedAssets) {
    RootScope root;
    // Held on purpose: a new root drops even assets that are in use, since the same path may now
    // mean another file.
    auto table = Resources::Load<TextAsset>("Master/work");
    // Declared after root, so the folder is removed first and the RootScope then points Resources
    // back at the fixtures.
    ScratchDir dir;
    WriteText(dir / "Master/work.json", "{\"other\": true}");
    Resources::SetRoot(dir.Path().string());
    EXPECT_EQ(Resources::CachedCount(), 0u);
    auto other = Resources::Load<TextAsset>("Master/work");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->text(), "{\"other\": true}");
}

TEST(Resources, LoadAllFindsEveryAssetOfTheTypeUnderAFolder) {
    RootScope root;
    auto sprites = Resources::LoadAll<Sprite>("common_sprite");
    ASSERT_EQ(sprites.size(), 2u);
    // The results come in path order, which is what lets the test index them.
    EXPECT_EQ(sprites[0]->Name(), "apple");
    EXPECT_EQ(sprites[1]->Name(), "banana");
    EXPECT_EQ(sprites[1]->pixelsPerUnit(), 2.0f);
    EXPECT_EQ(sprites[0], Resources::Load<Sprite>("common_sprite/apple")) << "through the cache";

    using Paths = std::vector<std::string>;
    EXPECT_EQ(Resources::FindAll("", typeid(TextAsset)), (Paths{"Master/work", "Text/bom", "Text/utf16"}))
        << "templates and side files are not text assets";
    // A trailing slash is accepted on a folder, though the same slash makes an asset path invalid.
    EXPECT_EQ(Resources::FindAll("Prefabs/", typeid(TemplateAsset)),
              (Paths{"Prefabs/Badge", "Prefabs/Escape", "Prefabs/EscapeAsset", "Prefabs/FruitCard"}));
    // The two damaged sounds are listed too, so FindAll goes by the files present and does not
    // decode them.
    EXPECT_EQ(Resources::FindAll("", typeid(AudioClip)), (Paths{"Broken/bad_kind", "Broken/bad_sound", "Sounds/beep"}));
    EXPECT_TRUE(Resources::LoadAll<Sprite>("Nothing/Here").empty());
}

// Asynchronous loads and loaders by type ------------------------------------------------------------

TEST(Resources, AsyncLoadsCompleteAfterSteppingAndShareTheCache) {
    RootScope root;
    Engine engine;
    // Both sprite loads start before the engine has stepped, so the second cannot rely on a
    // finished cache entry and must end up with the first one's object.
    auto first = Started<Sprite>("common_sprite/banana");
    auto second = Started<Sprite>("common_sprite/banana");
    auto clip = Started<AudioClip>("Sounds/beep");
    // An absent asset completes its task normally with a null result, the same answer as a plain
    // load; it does not fault.
    auto missing = Started<TextAsset>("Text/none");
    ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted() && second.IsCompleted() && clip.IsCompleted() && missing.IsCompleted(); },
                                1'000'000));
    auto a = first.GetResult();
    ASSERT_TRUE(a);
    EXPECT_EQ(second.GetResult(), a) << "two loads in flight give one object";
    EXPECT_EQ(Resources::Load<Sprite>("common_sprite/banana"), a);
    EXPECT_EQ(a->pixelsPerUnit(), 2.0f);
    EXPECT_EQ(a->texture()->width(), 4);
    EXPECT_EQ(clip.GetResult()->samples(), 8);
    EXPECT_EQ(missing.GetResult(), nullptr);

    auto cached = Started<Sprite>("common_sprite/banana");
    EXPECT_TRUE(cached.IsCompleted()) << "a cached asset needs no frame";
    EXPECT_EQ(cached.GetResult(), a);
}

TEST(Resources, AnAsyncLoadOfADamagedFileFailsItsTask) {
    RootScope root;
    Engine engine;
    auto pixels = Started<Sprite>("Broken/bad_pixels");
    auto templ = Started<TemplateAsset>("Broken/bad");
    // IsCompleted is true for a faulted task as well, so the wait ends without the predicate
    // having to know about failure.
    ASSERT_TRUE(engine.RunUntil([&] { return pixels.IsCompleted() && templ.IsCompleted(); }, 1'000'000));
    EXPECT_EQ(pixels.Status(), TaskStatus::Faulted);
    EXPECT_EQ(templ.Status(), TaskStatus::Faulted);
    try {
        (void)pixels.GetResult();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(Fixture("Broken/bad_pixels.png")), std::string::npos) << e.what();
    }
    // GetResult throws the loader's own exception type again, so callers can catch the same types
    // as with a plain load.
    EXPECT_THROW((void)templ.GetResult(), TemplateError);
}

namespace {

// Minimal asset types that record where they were decoded. They derive from Object because loaded
// assets are handled as shared Objects.
struct ThreadProbe : Object {
    std::thread::id decodedOn;
    std::string text;
};
struct MainThreadProbe : Object {
    std::thread::id decodedOn;
};

}  // namespace

TEST(AssetLoaders, ARegisteredTypeLoadsDecodingOnAWorkerOnlyWhereAllowed) {
    auto decode = [](const AssetSource& s) {
        auto p = std::make_shared<ThreadProbe>();
        p->decodedOn = std::this_thread::get_id();
        // The bytes are copied, so the probe does not depend on the source once decoding is over.
        p->text.assign(s.bytes.begin(), s.bytes.end());
        // The name is set with the extension so that the check for one.probe below shows a name
        // chosen by the decoder is kept.
        p->SetName(s.assetName + s.extension);
        return p;
    };
    AssetTypeLoader probe;
    probe.typeName = "ThreadProbe";
    probe.extensions = {".probe"};
    probe.decode = decode;
    // The loader table is static and nothing here takes the entries out, so both probe types stay
    // registered for tests that run later in this process.
    AssetLoaders::Register<ThreadProbe>(probe);
    AssetTypeLoader main;
    main.typeName = "MainThreadProbe";
    main.extensions = {".mainprobe"};
    // Keeps decoding on the thread that steps the engine, for assets that may not be built on a
    // worker. The other loader leaves this at its default, which allows a worker.
    main.anyThread = false;
    main.decode = [](const AssetSource&) {
        auto p = std::make_shared<MainThreadProbe>();
        p->decodedOn = std::this_thread::get_id();
        return p;
    };
    AssetLoaders::Register<MainThreadProbe>(main);
    ASSERT_EQ(AssetLoaders::FindTypeByName("ThreadProbe"), std::type_index(typeid(ThreadProbe)));

    ScratchDir dir;
    WriteText(dir / "p/one.probe", "one");
    WriteText(dir / "p/two.probe", "two");
    WriteText(dir / "p/three.mainprobe", "three");
    // Declared after dir, so the root moves back to the fixtures before the scratch folder is
    // removed.
    RootScope root(dir.Path());
    Engine engine;
    auto async = Resources::LoadAsync<ThreadProbe>("p/one");
    auto asyncMain = Resources::LoadAsync<MainThreadProbe>("p/three");
    ASSERT_TRUE(engine.RunUntil([&] { return async.IsCompleted() && asyncMain.IsCompleted(); }, 1'000'000));
    auto one = async.GetResult();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->text, "one");
    EXPECT_EQ(one->Name(), "one.probe");
    EXPECT_NE(one->decodedOn, std::this_thread::get_id()) << "decoded on a worker";
    ASSERT_TRUE(asyncMain.GetResult());
    EXPECT_EQ(asyncMain.GetResult()->decodedOn, std::this_thread::get_id());

    auto two = Resources::Load<ThreadProbe>("p/two");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->decodedOn, std::this_thread::get_id()) << "a plain load decodes where it is called";
    EXPECT_EQ(Resources::FindAll("p", typeid(ThreadProbe)), (std::vector<std::string>{"p/one", "p/two"}));
}

TEST(AssetLoaders, ATypeWithoutALoaderIsAnError) {
    struct Unregistered : Object {};
    RootScope root;
    // The file does exist, so the exception is about the type having no loader. That is a
    // programming error and is reported differently from a missing asset, which gives null.
    EXPECT_THROW((void)Resources::Load<Unregistered>("Master/work"), InvalidOperationException);
}

// Templates and scenes ------------------------------------------------------------------------------

TEST(Resources, TemplateAssetFieldsResolveThroughResources) {
    RootScope root;
    Engine engine;
    auto card = Resources::Load<TemplateAsset>("Prefabs/FruitCard");
    ASSERT_TRUE(card);
    Node* node = Instantiate(*card);
    ASSERT_TRUE(node);
    auto* c = node->GetComponent<FruitCard>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m_sprite.Path(), "common_sprite/apple");
    // The field holds the very object the cache hands out, not a second decode of the same
    // picture.
    EXPECT_EQ(c->m_sprite.Shared(), Resources::Load<Sprite>("common_sprite/apple"));
    EXPECT_EQ(c->m_table->text(), Resources::Load<TextAsset>("Master/work")->text());
    EXPECT_EQ(c->m_voice->samples(), 8);

    Node* badge = node->Find("Badge");
    ASSERT_TRUE(badge) << "the nested template came through the resource folder";
    auto* b = badge->GetComponent<FruitCard>();
    EXPECT_EQ(b->m_sprite->pixelsPerUnit(), 2.0f);
    // The nested card names its texture and its sprite separately, and both must end at one
    // texture object.
    EXPECT_EQ(b->m_texture.Get(), b->m_sprite->texture());

    // Live instances hold their assets: the sweep keeps them.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(Resources::IsCached<Sprite>("common_sprite/apple"));
    // Two kinds of holder must go before the count can reach zero: the test's handle on the
    // template, then the instance's components. After the destroy, c, badge and b point into a
    // dead tree and may not be used.
    card.reset();
    DestroyImmediate(node);
    engine.Step();  // destroyed components are freed at the end of the frame
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST(Resources, TemplatesCannotReachOutsideTheRoot) {
    RootScope root;
    Engine engine;
    struct Case { const char* path; const char* message; };
    // The two references fail differently: a nested template path is refused as unsafe, while an
    // asset path is reported as missing. The second would lead back to a real picture, because the
    // fixture folder is itself called Resources, so the path is what fails and not the file.
    for (const Case& c : {Case{"Prefabs/Escape", "unsafe template path '../Templates/Panel'"},
                          Case{"Prefabs/EscapeAsset", "missing asset '../Resources/common_sprite/apple'"}}) {
        try {
            (void)Resources::Load<TemplateAsset>(c.path);
            ADD_FAILURE() << c.path << ": no exception";
        } catch (const TemplateError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // The message must also name the template that holds the bad reference, since that is
            // the file to edit.
            EXPECT_NE(what.find(Fixture(std::string(c.path) + ".template.json")), std::string::npos) << what;
        }
    }
}

TEST(Resources, SceneFilesLoadThroughTheSharedTemplateLibrary) {
    RootScope root;
    Engine engine;
    engine.Scenes().Register("ResourcesTest.Orchard", SceneFileBuilder(Resources::Templates(), "Scenes/Orchard"));
    engine.Scenes().LoadScene("ResourcesTest.Orchard");
    // The scene is active straight after LoadScene, with no engine step in between.
    Scene* scene = engine.Scenes().GetActiveScene();
    ASSERT_EQ(scene->RootCount(), 2);
    Node* card = scene->GetRootNodes()[0];
    EXPECT_EQ(card->Name(), "Card");
    ASSERT_TRUE(card->GetComponent<FruitCard>());
    EXPECT_EQ(card->GetComponent<FruitCard>()->m_sprite.Shared(), Resources::Load<Sprite>("common_sprite/apple"));

    auto asset = Resources::Load<TemplateAsset>("Scenes/Orchard");
    // Unlike Instantiate, which returns a single node, this returns the roots in file order, so
    // index 1 is Ground.
    std::vector<Node*> roots = InstantiateScene(*asset);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[1]->Name(), "Ground");
}

namespace {

// Resident anonymous memory of this process in KiB, read from the Linux status file. The label is
// 8 characters long; stoll skips the blanks after it and stops before the unit. If the line is not
// found both readings are 0 and the test below fails rather than passing by accident.
int64_t AnonymousKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("RssAnon:")) return std::stoll(line.substr(8));
    return 0;
}

}  // namespace

// A screen's assets leave the heap holed: pages whose blocks all went, between blocks still held.
// Letting the unused assets go hands such pages back, so the process does not keep them resident.
TEST(Resources, UnloadingUnusedAssetsHandsFreedHeapPagesBack) {
    // 65536 blocks of 1000 bytes are about 62 MiB, and each block is small enough to come from the
    // heap and not from a mapping of its own.
    std::vector<char*> blocks(64 * 1024);
    for (char*& b : blocks) {
        b = new char[1000];
        // Writing to the blocks makes their pages resident; untouched memory would not show up in
        // the reading.
        std::fill_n(b, 1000, 'x');
    }
    // One block in 64 stays, so the heap's top cannot simply shrink.
    for (size_t i = 0; i < blocks.size(); ++i)
        if (i % 64 != 63) {
            // A run of 63 freed blocks is about 63000 bytes, so it spans many whole pages between
            // two survivors.
            delete[] blocks[i];
            blocks[i] = nullptr;
        }
    const int64_t holed = AnonymousKiB();
    Resources::UnloadUnusedAssets();
    const int64_t after = AnonymousKiB();
    // Blocks freed earlier were set to null, and delete[] on null does nothing.
    for (char* b : blocks) delete[] b;
    // About 61 MiB were freed; asking for a drop of more than 32 MiB leaves room for allocator
    // overhead and other activity in the process.
    EXPECT_LT(after, holed - 32 * 1024) << "RssAnon " << holed << " KiB with the holes, " << after << " KiB after";
}
