/*
 * Checks that JSON templates and scenes become live objects with their fields and references set.
 * Write puts a file into a temporary asset folder, Resources or SceneManager loads it by its path
 * without the extension, and the objects built from it are inspected through the Holder component.
 * Holder lists its fields in Describe, and the names given there are the keys that the JSON must
 * use. The asset folder and the loaded resources are global state, so the fixture sets them up for
 * each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Field.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

enum class Mode { Idle, Busy };

// An element of a list field. It has a Describe of its own, so errors can name the inner field, as
// in "rewards[0].amount".
struct Reward {
    int amount = 0;
    std::string kind;
    void Describe(FieldVisitor& v) {
        v("amount", amount);
        v("kind", kind);
    }
};

// Carries one field of each kind under test: plain values, an enum, lists, references to an object
// and to a component, and an asset. The flag targetSeenInAwake is left out of Describe, since it
// is a result and not something a template may set.
class Holder : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Color tint;
    Vector3 offset;
    Mode mode = Mode::Idle;
    std::vector<int> list;
    std::vector<Reward> rewards;
    Ref<SceneObject> target;
    Ref<Holder> peer;
    std::shared_ptr<Template> prefab;
    bool targetSeenInAwake = false;

    // A key in the JSON that matches none of these names is an error, so renaming one here breaks
    // the templates that use it.
    void Describe(FieldVisitor& v) override {
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("tint", tint);
        v("offset", offset);
        v("mode", mode);
        v("list", list);
        v("rewards", rewards);
        v("target", target);
        v("peer", peer);
        v("prefab", prefab);
    }
    // Stores the state at this very moment; a check made after Instantiate could not tell whether
    // the reference was set before or after Awake.
    void Awake() override { targetSeenInAwake = static_cast<bool>(target); }
};

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        // Makes the "type": "Holder" entries in the JSON below resolvable; an unregistered name
        // such as "Nope" fails.
        ComponentRegistry::Register<Holder>("Holder");
        Paths::SetAssets(assets.Path());
    }
    // The destructor body runs before the members are destroyed, so the resources are dropped and
    // the asset path is moved back while the temporary folder still exists.
    ~TemplateTest() override {
        Resources::UnloadAll();
        Paths::SetAssets(Paths::SourceDir() / "assets");
    }
    void Write(const std::string& path, const std::string& json) {
        auto p = assets.Path() / (path + ".json");
        // An output stream does not create folders, so those in a path such as "UI/Dialog" have to
        // exist first.
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything loads it.
        std::ofstream(p) << json;
        // Forgets what was loaded earlier, which matters when one path is written again and again,
        // as "UI/Broken" is.
        Resources::UnloadAll();
    }

    test::Harness h;
    test::TempDir assets;
};

}  // namespace

// Gives the strings that a template may use for the enum: "Busy" becomes Mode::Busy, and "Asleep"
// is reported as unknown.
template <>
struct engine::EnumNames<Mode> {
    static constexpr std::pair<const char*, Mode> values[] = {{"Idle", Mode::Idle}, {"Busy", Mode::Busy}};
};

TEST_F(TemplateTest, FieldsAndReferencesAreSetBeforeAwake) {
    Write("prefabs/item", R"({"name": "Item"})");
    // "@" starts a path to an object below the one that holds the component, ":Holder" after it
    // picks a component there, and "$" names another asset.
    Write("UI/Dialog", R"({
        "name": "Dialog", "rect": {"sizeDelta": [600, 400]},
        "components": [{"type": "Holder", "count": 3, "speed": 1.5, "label": "金币", "tint": "#ff000080",
                        "offset": [1, 2], "mode": "Busy", "list": [1, 2, 3],
                        "rewards": [{"amount": 5, "kind": "coin"}],
                        "target": "@Panel/BtnClose", "peer": "@Panel:Holder", "prefab": "$prefabs/item"}],
        "children": [{"name": "Panel", "rect": {}, "components": [{"type": "Holder", "label": "inner"}],
                      "children": [{"name": "BtnClose", "active": false, "rect": {}}]}]
    })");
    auto t = Resources::Load<Template>("UI/Dialog");
    ASSERT_TRUE(t);
    SceneObject* root = t->Instantiate();
    auto* holder = root->GetComponent<Holder>();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->count, 3);
    EXPECT_FLOAT_EQ(holder->speed, 1.5f);
    EXPECT_EQ(holder->label, "金币");
    // The last two hex digits of the tint are its alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(holder->tint.a, 128 / 255.0f, 1e-6);
    // The JSON gives two numbers, and z stays 0.
    EXPECT_EQ(holder->offset, (Vector3{1, 2, 0}));
    EXPECT_EQ(holder->mode, Mode::Busy);
    EXPECT_EQ(holder->list, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(holder->rewards.size(), 1u);
    EXPECT_EQ(holder->rewards[0].kind, "coin");
    EXPECT_EQ(holder->target.Get(), root->FindChild("Panel/BtnClose"));
    EXPECT_EQ(holder->peer->label, "inner");
    EXPECT_EQ(holder->prefab->Path(), "prefabs/item");
    EXPECT_TRUE(holder->targetSeenInAwake) << "references resolve before any Awake";
    EXPECT_FALSE(root->FindChild("Panel/BtnClose")->ActiveSelf());
    EXPECT_FLOAT_EQ(root->GetRectTransform()->Size().x, 600);
}

TEST_F(TemplateTest, LoadErrorsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"components": [{"type": "Nope"}]})", "unknown component type 'Nope'"},
        {R"({"components": [{"type": "Holder", "cuont": 1}]})", "unknown field 'cuont'"},
        {R"({"components": [{"type": "Holder", "count": "x"}]})", "Holder.count: expected a number"},
        {R"({"components": [{"type": "Holder", "mode": "Asleep"}]})", "unknown enum member 'Asleep'"},
        {R"({"components": [{"type": "Holder", "target": "@Missing"}]})",
         "reference '@Missing' resolves to nothing"},
        {R"({"components": [{"type": "Holder", "peer": "@Child"}], "children": [{"name": "Child"}]})",
         "no matching component"},
        {R"({"components": [{"type": "Holder", "prefab": "$prefabs/none"}]})",
         "asset 'prefabs/none' not found"},
        {R"({"components": [{"type": "Holder", "rewards": [{"amount": true}]}]})", "rewards[0].amount"},
        {R"({"colour": 1})", "unknown key 'colour'"},
    };
    for (const auto& c : cases) {
        Write("UI/Broken", c.json);
        // These files are valid JSON, so loading succeeds and the mistakes come to light in
        // Instantiate.
        auto t = Resources::Load<Template>("UI/Broken");
        ASSERT_TRUE(t);
        try {
            t->Instantiate();
            // Reached only if Instantiate returned without throwing.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const TemplateError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("UI/Broken"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
        }
    }
    h.Frames(1);
    // Counted once after the whole table, so an object left by any one of the nine cases would
    // show here.
    EXPECT_EQ(SceneManager::ActiveScene()->RootCount(), 0) << "a failed load leaves nothing behind";
    Write("UI/NotJson", "{ nope");
    // Text that is not JSON already fails in Load, while a file that does not exist gives null and
    // no exception.
    EXPECT_THROW(Resources::Load<Template>("UI/NotJson"), TemplateError);
    EXPECT_EQ(Resources::Load<Template>("UI/Absent"), nullptr);
}

TEST_F(TemplateTest, NestedTemplatesResolveTheirOwnReferences) {
    Write("UI/Button", R"({"name": "Button", "components": [{"type": "Holder", "target": "@Label"}],
                          "children": [{"name": "Label"}]})");
    // The nested entry renames the button to "Ok", and the page's reference uses that new name.
    // The button's own "@Label" is still looked up from the button and not from the page.
    Write("UI/Page", R"({"name": "Page", "components": [{"type": "Holder", "peer": "@Ok:Holder"}],
                        "children": [{"template": "UI/Button", "name": "Ok"}]})");
    SceneObject* page = Resources::Load<Template>("UI/Page")->Instantiate();
    SceneObject* ok = page->FindChild("Ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->GetComponent<Holder>()->target.Get(), ok->FindChild("Label"));
    EXPECT_EQ(page->GetComponent<Holder>()->peer.Get(), ok->GetComponent<Holder>());
}

TEST_F(TemplateTest, InstantiatingALiveObjectCopiesFieldsAndRemapsInnerReferences) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* row = SceneObject::Create("Row");
    SceneObject* icon = SceneObject::Create("Icon", row);
    auto* h1 = row->AddComponent<Holder>();
    h1->count = 7;
    // The icon is a child of the row and so part of what gets copied; the peer below sits on an
    // object that is not.
    h1->target = icon;
    h1->peer = outside->AddComponent<Holder>();
    h1->rewards = {{1, "a"}};
    SceneObject* copy = SceneObject::Instantiate(row, outside);
    auto* h2 = copy->GetComponent<Holder>();
    EXPECT_EQ(h2->count, 7);
    EXPECT_EQ(h2->target.Get(), copy->FindChild("Icon")) << "inner references point into the copy";
    EXPECT_EQ(h2->peer.Get(), h1->peer.Get()) << "outer references stay";
    EXPECT_EQ(h2->rewards[0].kind, "a");
    EXPECT_EQ(copy->Parent(), outside);
}

TEST_F(TemplateTest, AsyncSceneLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Write("Scenes/First", R"({"objects": [{"name": "Old"}]})");
    // In a scene "@Camera" finds another root object of the same scene, not a child of "Game".
    Write("Scenes/Second", R"({"objects": [{"name": "Camera"}, {"name": "Game", "components": [
        {"type": "Holder", "target": "@Camera"}]}]})");
    SceneManager::LoadSceneNow("First");
    SceneObject* keeper = SceneObject::Create("Keeper");
    SceneObject::DontDestroyOnLoad(keeper);
    auto op = SceneManager::LoadSceneAsync("Second");
    // Has to come before the first frame, or the load could finish and replace the scene. While
    // held, progress stops at 0.9 and the old scene's objects stay.
    op->SetAllowSceneActivation(false);
    h.Frames(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(SceneObject::Find("Old"), nullptr);
    op->SetAllowSceneActivation(true);
    // A single frame is enough for the switch: "Old" goes, the new objects come and the operation
    // reports done.
    h.Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneObject::Find("Old"), nullptr);
    EXPECT_NE(SceneObject::Find("Keeper"), nullptr) << "persistent objects survive";
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Second");
    auto* holder = SceneObject::Find("Game")->GetComponent<Holder>();
    EXPECT_EQ(holder->target.Get(), SceneObject::Find("Camera"));
    // A missing scene throws, unlike a missing template, for which Load returns null.
    EXPECT_THROW(SceneManager::LoadSceneNow("Missing"), TemplateError);
}
