/*
 * Keeps a process-wide table of shaders by name and the materials that refer to them. Materials
 * share Shader objects from the table but hold their own keywords and property values. Changes
 * pass through setters that raise a version number, which lets a cache notice them by comparison.
 * LoadAsset builds a material from JSON through those same setters, returning null for a missing
 * asset and throwing for a malformed one.
 */
#include "engine/ui/Material.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/io/File.h"
#include "engine/scene/Field.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
// The table is filled on first call, so it is ready even when used during static initialisation.
// The transparent comparator lets Find search with a string_view without building a string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Shaders() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::shared_ptr<Shader>, std::less<>> m;
        for (const char* n : {"UI/Default", "UI/FillColorShader", "UI/UIEffect", "Sprites/Default"})
            m[n] = std::make_shared<Shader>(n);
        return m;
    }();
    return shaders;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& m = Shaders();
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

void Shader::Register(std::string name) {
    auto& m = Shaders();
    // A name already present keeps its Shader, so pointers handed out earlier still match what
    // Find returns.
    if (!m.contains(name)) m[name] = std::make_shared<Shader>(name);
}

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // A material holds a non-null shader from construction on, and SetShader keeps to this,
    // because ShaderName dereferences it unchecked.
    if (!shader_) throw std::invalid_argument("Material: no shader");
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    // Checked here so that an unknown name gives null instead of the constructor's exception.
    if (!shader) return nullptr;
    return std::make_shared<Material>(std::move(shader));
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("Material: no shader");
    shader_ = std::move(shader);
    // Counts as a change even when the same shader is set again.
    ++version_;
}

void Material::EnableKeyword(std::string_view keyword) {
    // The version rises only if the keyword was newly inserted; enabling it twice raises it once.
    if (keywords_.emplace(keyword).second) ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it == keywords_.end()) return;
    keywords_.erase(it);
    ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

void Material::SetColor(std::string_view property, Color value) {
    colors_.insert_or_assign(std::string(property), value);
    // Unlike keywords, writing an equal value still raises the version, as it does for floats and
    // ints.
    ++version_;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    // An unset colour and one stored as transparent black read alike here; HasColor tells them
    // apart.
    return it == colors_.end() ? Color::Clear() : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetInt(std::string_view property, int value) {
    ints_.insert_or_assign(std::string(property), value);
    ++version_;
}

int Material::GetInt(std::string_view property) const {
    auto it = ints_.find(property);
    return it == ints_.end() ? 0 : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    // The three maps are independent, so one name can hold a colour, a float and an int at once.
    // Keywords are not counted.
    return colors_.contains(property) || floats_.contains(property) || ints_.contains(property);
}

std::shared_ptr<Material> Material::LoadAsset(std::string_view path) {
    auto file = Resources::Resolve(path, {".json"});
    if (!file) return nullptr;
    auto text = File::ReadText(*file);
    if (!text) return nullptr;
    std::string where = "material '" + std::string(path) + "'";
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // turns into a TemplateError naming the material.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw TemplateError(where + ": not a JSON object");
    // Testing presence and type first keeps the string reads below from throwing the JSON
    // library's own exception.
    if (!j.contains("shader") || !j["shader"].is_string())
        throw TemplateError(where + ": \"shader\" must be a text");
    auto shader = Shader::Find(j["shader"].get<std::string>());
    if (!shader) throw TemplateError(where + ": unknown shader '" + j["shader"].get<std::string>() + "'");
    auto m = std::make_shared<Material>(shader);
    m->name = std::string(path);
    // The setters count while loading: one keyword and one colour leave the new material at
    // version 2, not 0.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const auto& v = it.value();
        if (key == "shader") continue;
        if (key == "keywords") {
            if (!v.is_array()) throw TemplateError(where + ": \"keywords\" must be a list of texts");
            for (auto& k : v) {
                if (!k.is_string()) throw TemplateError(where + ": \"keywords\" must be a list of texts");
                m->EnableKeyword(k.get<std::string>());
            }
        } else if (key == "colors") {
            if (!v.is_object()) throw TemplateError(where + ": \"colors\" must be an object");
            for (auto c = v.begin(); c != v.end(); ++c) {
                // A value that is not a string becomes an empty optional, so it meets the same
                // error as an unreadable colour text.
                std::optional<Color> col =
                    c.value().is_string() ? Color::FromHex(c.value().get<std::string>()) : std::nullopt;
                if (!col)
                    throw TemplateError(where + ": colour '" + c.key() +
                                        "' must be \"#rrggbb\" or \"#rrggbbaa\"");
                m->SetColor(c.key(), *col);
            }
        } else if (key == "floats" || key == "ints") {
            if (!v.is_object()) throw TemplateError(where + ": \"" + key + "\" must be an object");
            for (auto f = v.begin(); f != v.end(); ++f) {
                // Floats accept whole numbers such as 1, but ints reject 1.5 instead of truncating
                // it.
                if (!f.value().is_number() || (key == "ints" && !f.value().is_number_integer()))
                    throw TemplateError(where + ": property '" + f.key() + "' must be a number");
                if (key == "floats") {
                    m->SetFloat(f.key(), f.value().get<float>());
                } else {
                    m->SetInt(f.key(), f.value().get<int>());
                }
            }
        } else {
            // Unknown keys are errors, so a misspelt "color" is reported and not silently dropped.
            throw TemplateError(where + ": unknown key '" + key + "'");
        }
    }
    return m;
}

}  // namespace engine
