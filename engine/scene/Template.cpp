/*
 * Builds live SceneObject trees from JSON templates and clones trees that are already live. A
 * template build shares one BuildState across three steps: BuildNode and ApplyNodeKeys create
 * objects and read their fields, Resolve binds the references put aside meanwhile and runs the
 * module handlers, and Finish lets the lifecycle hooks start. References wait because a path can
 * name an object that is created later. SceneObject::Instantiate holds hooks back with the same
 * building flag, but copies field values between matching components and redirects links through a
 * map.
 */
#include "engine/scene/Template.h"

#include <map>
#include <set>

#include "engine/io/File.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Field.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The module-handled keys of a template object, kept so that copies of the object get them too.
struct TemplateExtras {
    std::string templatePath;
    nlohmann::json node;
};

// Builds objects without running their hooks (SceneObject's friend).
class TemplateInstantiator {
public:
    // The object is flagged as building before AttachTo puts it in the tree, so that attaching it
    // cannot start its hooks. The raw pointer is taken first because AttachTo receives the
    // ownership. A given parent decides the scene; the scene argument counts only for a root.
    static SceneObject* NewObject(const std::string& name, bool rect, bool activeSelf, SceneObject* parent,
                                  Scene* scene) {
        std::unique_ptr<SceneObject> obj(new SceneObject(name, rect));
        SceneObject* o = obj.get();
        o->building_ = true;
        o->activeSelf_ = activeSelf;
        o->AttachTo(parent, parent ? parent->GetScene() : scene, std::move(obj), SceneObject::kLastSibling);
        return o;
    }
    static void SetBuilding(SceneObject* o, bool building) { o->building_ = building; }
    static void SetExtras(SceneObject* o, std::shared_ptr<const TemplateExtras> e) {
        o->extras_ = std::move(e);
    }
    static const std::shared_ptr<const TemplateExtras>& Extras(const SceneObject* o) { return o->extras_; }
};

namespace {

// A function-local static is built on first use, so a handler can be registered from another
// file's static initializer. Handlers run in sorted key order.
std::map<std::string, Template::NodeExtension, std::less<>>& Extensions() {
    static std::map<std::string, Template::NodeExtension, std::less<>> ext;
    return ext;
}

// ApplyNodeKeys rejects a key that is neither here nor registered as an extension, so a new
// built-in key must be added to this set as well as to the code that reads it.
const std::set<std::string, std::less<>> kNodeKeys = {
    "name", "active", "tag", "layer", "transform", "rect", "components", "children", "template"};

// Visitor that reads named fields from a JSON object and remembers which keys it used.
class ReadVisitor : public FieldVisitor {
public:
    ReadVisitor(const nlohmann::json& obj, FieldReader& reader) : obj_(obj), reader_(reader) {}
    void Visit(std::string_view name, void* member, const FieldOps& ops) override {
        auto it = obj_.find(std::string(name));
        // A field missing from the JSON keeps its current value. This lets an outer node override
        // just some fields of a nested root's transform.
        if (it == obj_.end()) return;
        used_.insert(std::string(name));
        auto nested = reader_.Nested(name);
        ops.read(member, *it, *nested);
    }
    const std::set<std::string>& Used() const { return used_; }

private:
    const nlohmann::json& obj_;
    FieldReader& reader_;
    std::set<std::string> used_;
};

struct CollectedField {
    std::string name;
    void* member;
    const FieldOps* ops;
};

class CollectVisitor : public FieldVisitor {
public:
    void Visit(std::string_view name, void* member, const FieldOps& ops) override {
        // Only the address of ops is kept, and CopyDescribed uses it after Describe has returned,
        // so the FieldOps must outlive the visit.
        fields.push_back({std::string(name), member, &ops});
    }
    std::vector<CollectedField> fields;
};

// Marks a reference already bound to its base object (those of nested templates).
const std::string kBound = "\x01";

// A reference to bind once the tree is complete. With a path of kBound, assign is called with a
// null object and finds the target itself; otherwise Resolve looks the path up and passes the
// target in.
struct Deferred {
    std::string path;
    std::string where;
    std::function<void(SceneObject*, const std::string&)> assign;
};

// Reading state shared by every field of one instantiation.
struct BuildState {
    std::string templatePath;
    SceneObject* root = nullptr;  // path base for prefabs
    Scene* scene = nullptr;       // path base for scenes (first segment: a root's name)
    std::vector<Deferred> deferred;
    // A nested root can appear twice, first with its own template's keys and then with the outer
    // node's. Resolve relies on that order when it merges them.
    std::vector<std::pair<SceneObject*, std::shared_ptr<const TemplateExtras>>> extensions;
    std::vector<SceneObject*> built;  // every object made, to clear the building flag
    std::vector<std::shared_ptr<const Template>> keepAlive;
};

class Reader : public FieldReader {
public:
    Reader(BuildState& state, std::string where) : state_(state), where_(std::move(where)) {}
    std::string Where() const override { return where_; }
    void DeferObject(std::string path,
                     std::function<void(SceneObject*, const std::string&)> assign) override {
        state_.deferred.push_back({std::move(path), where_, std::move(assign)});
    }
    // Extends the location text for error messages and keeps the same BuildState, so deferred
    // references from nested values end up in one list. After 'Image', the name 'color' gives
    // 'Image.color', and then '[2]' gives 'Image.color[2]'.
    std::unique_ptr<FieldReader> Nested(std::string_view name) const override {
        std::string w = where_;
        if (!name.empty() && name[0] != '[') w += w.back() == ' ' ? "" : ".";
        w += name;
        return std::make_unique<Reader>(state_, w);
    }

private:
    BuildState& state_;
    std::string where_;
};

std::string ObjectWhere(const BuildState& s, const std::string& objectPath) {
    return s.templatePath + ": object '" + objectPath + "'";
}

// Serves both the "transform" and the "rect" key: the accepted fields depend on the transform the
// object has, not on the key used. So "position" under "transform" is rejected for an object with
// a RectTransform, whose Describe does not offer it.
void ReadTransform(SceneObject* o, const nlohmann::json& value, BuildState& s,
                   const std::string& objectPath) {
    Reader reader(s, ObjectWhere(s, objectPath) + ", " + (o->GetRectTransform() ? "rect" : "transform"));
    if (!value.is_object()) reader.Fail("expected an object");
    Transform* t = o->GetTransform();
    ReadDescribed([t](FieldVisitor& v) { t->Describe(v); }, value, reader);
}

SceneObject* BuildNode(const nlohmann::json& node, SceneObject* parent, Scene* scene, BuildState& s,
                       const std::string& objectPath);

// Applies a node's keys to an object that exists already, either new or the root of a nested
// template. On a nested root, name, tag, layer and active replace the old values, while listed
// components and children are added to those it has.
void ApplyNodeKeys(SceneObject* o, const nlohmann::json& node, BuildState& s, const std::string& objectPath) {
    Reader reader(s, ObjectWhere(s, objectPath));
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!kNodeKeys.contains(it.key()) && !Extensions().contains(it.key()))
            reader.Fail("unknown key '" + it.key() + "'");
    }
    if (auto it = node.find("name"); it != node.end()) {
        if (!it->is_string()) reader.Fail("name must be a text");
        o->SetName(it->get<std::string>());
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (!it->is_string()) reader.Fail("tag must be a text");
        o->SetTag(it->get<std::string>());
    }
    if (auto it = node.find("layer"); it != node.end()) {
        if (!it->is_number_integer()) reader.Fail("layer must be an integer");
        o->SetLayer(it->get<int>());
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) reader.Fail("active must be a boolean");
        o->SetActive(it->get<bool>());
    }
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(o, *it, s, objectPath);
    if (auto it = node.find("rect"); it != node.end()) ReadTransform(o, *it, s, objectPath);
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) reader.Fail("components must be a list");
        for (const auto& cj : *it) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                reader.Fail("a component needs a \"type\"");
            std::string type = cj["type"].get<std::string>();
            auto component = ComponentRegistry::Create(type);
            if (!component) reader.Fail("unknown component type '" + type + "'");
            // Added before its fields are read, so that the tree owns the component if reading
            // fails. Its hooks wait because the object is still marked as building.
            Component* c = o->AddComponent(std::move(component));
            Reader creader(s, ObjectWhere(s, objectPath) + ", " + type);
            if (auto e = cj.find("enabled"); e != cj.end()) {
                if (!e->is_boolean()) creader.Fail("enabled must be a boolean");
                c->SetEnabled(e->get<bool>());
            }
            ReadDescribed([c](FieldVisitor& v) { c->Describe(v); }, cj, creader, {"type", "enabled"});
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) reader.Fail("children must be a list");
        for (const auto& child : *it) {
            std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                        ? child["name"].get<std::string>()
                                        : "GameObject";
            // No scene is passed, since NewObject takes it from the parent.
            BuildNode(child, o, nullptr, s, objectPath.empty() ? childName : objectPath + "/" + childName);
        }
    }
    nlohmann::json extras = nlohmann::json::object();
    for (auto& [key, handler] : Extensions())
        if (auto it = node.find(key); it != node.end()) extras[key] = *it;
    if (!extras.empty())
        s.extensions.push_back(
            {o, std::make_shared<const TemplateExtras>(TemplateExtras{s.templatePath, std::move(extras)})});
}

SceneObject* BuildNode(const nlohmann::json& node, SceneObject* parent, Scene* scene, BuildState& s,
                       const std::string& objectPath) {
    Reader reader(s, ObjectWhere(s, objectPath));
    if (!node.is_object()) reader.Fail("expected an object");
    SceneObject* o = nullptr;
    if (auto it = node.find("template"); it != node.end()) {
        if (!it->is_string()) reader.Fail("template must be a resource path");
        std::string path = it->get<std::string>();
        auto nested = Resources::Load<Template>(path);
        if (!nested) reader.Fail("nested template '" + path + "' not found");
        if (nested->IsScene()) reader.Fail("'" + path + "' is a scene, not an object template");
        s.keepAlive.push_back(nested);
        // The nested tree's references are relative to its own root: bind them to it now.
        BuildState inner;
        // The inner state gets no scene, even when the outer build is a scene, because paths in
        // the nested template do not start with a root's name.
        inner.templatePath = path;
        o = BuildNode(nested->Json(), parent, scene, inner, "");
        for (auto& d : inner.deferred) {
            s.deferred.push_back(
                {kBound, d.where,
                 [o, p = d.path, assign = std::move(d.assign)](SceneObject*, const std::string& where) {
                     // The path is looked up from o when Resolve runs, not from the outer root. An
                     // empty path or '.' means o itself, whatever the outer node renames it to.
                     SceneObject* target = p.empty() || p == "." ? o : o->FindChild(p);
                     if (!target) throw TemplateError(where + ": reference '@" + p + "' resolves to nothing");
                     assign(target, where);
                 }});
        }
        // Finish clears the building flag only on the objects in s.built; without this merge the
        // nested ones would stay marked and their hooks would keep waiting.
        s.built.insert(s.built.end(), inner.built.begin(), inner.built.end());
        s.extensions.insert(s.extensions.end(), inner.extensions.begin(), inner.extensions.end());
        s.keepAlive.insert(s.keepAlive.end(), inner.keepAlive.begin(), inner.keepAlive.end());
        // The outer node's keys override the nested root.
        nlohmann::json overrides = node;
        overrides.erase("template");
        ApplyNodeKeys(o, overrides, s, objectPath);
        return o;
    }
    std::string name = node.value("name", std::string("GameObject"));
    bool rect = node.contains("rect");
    o = TemplateInstantiator::NewObject(name, rect, true, parent,
                                        scene ? scene : SceneManager::ActiveScene());
    s.built.push_back(o);
    // Recorded before the keys are read, because Instantiate has no return value to destroy if
    // reading them throws. In a scene build the root stays null and paths start at the scene's
    // roots.
    if (!s.root && !s.scene) s.root = o;
    ApplyNodeKeys(o, node, s, objectPath);
    return o;
}

// Calls the handler of each registered key that the node has. The reader works on a scratch state
// that Resolve never sees, so a handler has to find the objects it needs itself.
void RunExtensions(SceneObject* o, const TemplateExtras& extras) {
    BuildState scratch;
    scratch.templatePath = extras.templatePath;
    for (auto& [key, handler] : Extensions()) {
        auto it = extras.node.find(key);
        if (it == extras.node.end()) continue;
        Reader reader(scratch, extras.templatePath + ": object '" + o->Name() + "', " + key);
        handler(o, *it, reader);
    }
}

void Resolve(BuildState& s) {
    for (auto& d : s.deferred) {
        if (d.path == kBound) {
            d.assign(nullptr, d.where);
            continue;
        }
        SceneObject* target = nullptr;
        if (s.scene) {
            // 'Canvas/Panel/Title' is split into the root name 'Canvas' and the child path
            // 'Panel/Title'; without a slash the root itself is the target. Only the first root of
            // that name is searched.
            size_t slash = d.path.find('/');
            std::string rootName = d.path.substr(0, slash);
            for (SceneObject* r : s.scene->Roots()) {
                if (r->Name() == rootName) {
                    target = slash == std::string::npos ? r : r->FindChild(d.path.substr(slash + 1));
                    break;
                }
            }
        } else if (d.path.empty() || d.path == ".") {
            target = s.root;
        } else {
            target = s.root->FindChild(d.path);
        }
        if (!target) throw TemplateError(d.where + ": reference '@" + d.path + "' resolves to nothing");
        d.assign(target, d.where);
    }
    for (auto& [o, extras] : s.extensions) {
        // A nested template's root may get keys from both templates: the object keeps them merged.
        if (const auto& old = TemplateInstantiator::Extras(o)) {
            // The stored extras are const and shared, so the merge goes into a new copy. With a =
            // 1, b = 2 from the nested template and b = 3 from the outer node, the object keeps a
            // = 1, b = 3.
            auto merged = std::make_shared<TemplateExtras>(*old);
            for (auto it = extras->node.begin(); it != extras->node.end(); ++it)
                merged->node[it.key()] = it.value();
            TemplateInstantiator::SetExtras(o, merged);
        } else {
            TemplateInstantiator::SetExtras(o, extras);
        }
        // Only this entry's keys are run, not the merged ones, since the earlier entry has already
        // run its own.
        RunExtensions(o, *extras);
    }
}

// All flags are cleared before the first hook runs, so a hook that reaches another object of the
// tree does not find it still marked as building.
void Finish(BuildState& s, const std::vector<SceneObject*>& roots) {
    for (SceneObject* o : s.built) TemplateInstantiator::SetBuilding(o, false);
    for (SceneObject* r : roots)
        if (r->ActiveInHierarchy()) Lifecycle::Instance().RunActivation(r);
}

void Abandon(BuildState& s, const std::vector<SceneObject*>& roots) {
    // No hook has run yet: the half-built tree just goes.
    for (SceneObject* o : s.built) TemplateInstantiator::SetBuilding(o, false);
    for (SceneObject* r : roots) Lifecycle::Instance().DestroyNow(r);
}

}  // namespace

// Lets describe offer its fields to a ReadVisitor, then rejects each JSON key that no field took
// and ignoredKeys does not list. The fields that matched have been written by then.
void ReadDescribed(const std::function<void(FieldVisitor&)>& describe, const nlohmann::json& value,
                   FieldReader& reader, std::initializer_list<std::string_view> ignoredKeys) {
    if (!value.is_object()) reader.Fail("expected an object");
    ReadVisitor v(value, reader);
    describe(v);
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (v.Used().contains(it.key())) continue;
        bool ignored = false;
        for (auto k : ignoredKeys) ignored |= (k == it.key());
        if (!ignored) reader.Fail("unknown field '" + it.key() + "'");
    }
}

// Pairs fields by position, not by name, so both sides must describe the same fields in the same
// order. Surplus fields on either side are left alone.
void CopyDescribed(const std::function<void(FieldVisitor&)>& describeSrc,
                   const std::function<void(FieldVisitor&)>& describeDst, const FieldCopier& copier) {
    CollectVisitor src, dst;
    describeSrc(src);
    describeDst(dst);
    for (size_t i = 0; i < src.fields.size() && i < dst.fields.size(); ++i)
        src.fields[i].ops->copy(src.fields[i].member, dst.fields[i].member, copier);
}

Component* detail::FindReferencedComponent(SceneObject* object, std::string_view typeName,
                                           const std::function<Component*(SceneObject*)>& byType) {
    if (typeName.empty()) return byType(object);
    for (auto& c : object->Components())
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

std::shared_ptr<Template> Template::LoadAsset(std::string_view path) {
    auto file = Resources::Resolve(path, {".json"});
    if (!file) return nullptr;
    auto text = File::ReadText(*file);
    if (!text) return nullptr;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded())
        throw TemplateError(std::string(path) + ": not valid JSON (" + file->string() + ")");
    if (!j.is_object()) throw TemplateError(std::string(path) + ": a template must be a JSON object");
    return FromJson(std::string(path), std::move(j));
}

std::shared_ptr<Template> Template::FromJson(std::string path, nlohmann::json root) {
    auto t = std::make_shared<Template>();
    t->path_ = std::move(path);
    t->json_ = std::move(root);
    return t;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    if (IsScene()) throw TemplateError(path_ + ": a scene cannot be instantiated as an object");
    BuildState s;
    s.templatePath = path_;
    SceneObject* root = nullptr;
    try {
        root = BuildNode(json_, parent, nullptr, s, "");
        // When the top node nests another template, the nested root is recorded in the inner state
        // and not in s, so it is set here for Resolve.
        s.root = root;
        Resolve(s);
    } catch (...) {
        // When BuildNode threw, root is still null, so the object it recorded in s.root is used,
        // if there is one.
        if (root || s.root) Abandon(s, {root ? root : s.root});
        throw;
    }
    // Stays outside the try block: once hooks run, an exception from one of them does not tear the
    // tree down.
    Finish(s, {root});
    return root;
}

void Template::InstantiateScene(Scene* scene) const {
    BuildState s;
    s.templatePath = path_;
    s.scene = scene;
    std::vector<SceneObject*> roots;
    try {
        const auto& objects = json_.at("objects");
        if (!objects.is_array()) throw TemplateError(path_ + ": \"objects\" must be a list");
        for (const auto& node : objects) {
            std::string name = node.is_object() ? node.value("name", std::string("GameObject")) : "";
            roots.push_back(BuildNode(node, nullptr, scene, s, name));
        }
        Resolve(s);
    } catch (...) {
        Abandon(s, roots);
        throw;
    }
    Finish(s, roots);
}

void Template::RegisterNodeExtension(std::string key, NodeExtension handler) {
    Extensions()[std::move(key)] = std::move(handler);
}

// Copying a live tree

namespace {
class MapCopier : public FieldCopier {
public:
    std::map<ObjectLink*, std::shared_ptr<ObjectLink>> map;
    // A link to something outside the copied tree is not in the map and comes back unchanged, so
    // the copy refers to the same outside object as the original.
    std::shared_ptr<ObjectLink> Remap(const std::shared_ptr<ObjectLink>& link) const override {
        if (!link) return link;
        auto it = map.find(link.get());
        return it == map.end() ? link : it->second;
    }
};

// Creates the copy's objects and components without their described values, while filling the link
// map and the component pairs. Values follow only when the whole tree is mapped, since a field may
// refer to an object cloned later.
SceneObject* CloneStructure(const SceneObject* src, SceneObject* parent, Scene* scene, MapCopier& copier,
                            std::vector<std::pair<const Component*, Component*>>& pairs,
                            std::vector<SceneObject*>& built) {
    SceneObject* o = TemplateInstantiator::NewObject(src->Name(), src->GetRectTransform() != nullptr,
                                                     src->ActiveSelf(), parent, scene);
    built.push_back(o);
    TemplateInstantiator::SetExtras(o, TemplateInstantiator::Extras(src));
    o->SetTag(src->Tag());
    o->SetLayer(src->Layer());
    copier.map[src->Link().get()] = o->Link();
    const auto& comps = src->Components();
    // Component 0 is the transform, which NewObject has created already, so it is paired here and
    // the loop starts at 1.
    pairs.push_back({comps[0].get(), o->GetTransform()});
    copier.map[comps[0]->Link().get()] = o->GetTransform()->Link();
    for (size_t i = 1; i < comps.size(); ++i) {
        const Component* c = comps[i].get();
        // Skipped components and children get no map entry, so a reference to one still leads to
        // the original.
        if (c->IsDestroying()) continue;
        std::string_view type = c->TypeName();
        auto copy = type.empty() ? nullptr : ComponentRegistry::Create(type);
        if (!copy) throw TemplateError("Instantiate: component of '" + src->Name() + "' is not registered");
        Component* added = o->AddComponent(std::move(copy));
        added->SetEnabled(c->Enabled());
        pairs.push_back({c, added});
        copier.map[c->Link().get()] = added->Link();
    }
    for (int i = 0; i < src->ChildCount(); ++i) {
        const SceneObject* child = src->Child(i);
        if (!child->IsDestroying()) CloneStructure(child, o, scene, copier, pairs, built);
    }
    return o;
}
}  // namespace

// Returns null when the original is null or no longer alive. Without a new parent the copy takes
// the original's world position: local (2, 0) under an unrotated, unscaled parent at (10, 0)
// becomes (12, 0). Rotation and scale keep their local values.
SceneObject* SceneObject::Instantiate(const SceneObject* original, SceneObject* parent) {
    if (!original || !original->IsAlive()) return nullptr;
    MapCopier copier;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::vector<SceneObject*> built;
    SceneObject* root = nullptr;
    try {
        root = CloneStructure(original, parent, parent ? parent->GetScene() : SceneManager::ActiveScene(),
                              copier, pairs, built);
        for (auto& [src, dst] : pairs) {
            CopyDescribed([src](FieldVisitor& v) { const_cast<Component*>(src)->Describe(v); },
                          [dst](FieldVisitor& v) { dst->Describe(v); }, copier);
        }
        // Module-handled template keys (declared tweens) apply to the copies as well.
        for (SceneObject* o : built)
            if (const auto& extras = TemplateInstantiator::Extras(o)) RunExtensions(o, *extras);
    } catch (...) {
        for (SceneObject* o : built) TemplateInstantiator::SetBuilding(o, false);
        // The first object built is the copy's root, also when the copy failed half-way.
        if (!built.empty()) Lifecycle::Instance().DestroyNow(built.front());
        throw;
    }
    // The copy keeps the original's place relative to the camera when it has no new parent.
    if (!parent && !root->GetRectTransform())
        root->GetTransform()->SetLocalPosition(original->GetTransform()->Position());
    // Fields, handlers and the position are all done at this point, so the hooks see the finished
    // copy.
    for (SceneObject* o : built) TemplateInstantiator::SetBuilding(o, false);
    if (root->ActiveInHierarchy()) Lifecycle::Instance().RunActivation(root);
    return root;
}

}  // namespace engine
