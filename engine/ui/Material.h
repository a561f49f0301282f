#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// A shader by name. The renderer knows the built-in ones and approximates their look.
class Shader {
public:
    // None for a name that is not known ("UI/Default", "UI/FillColorShader", "UI/UIEffect",
    // "Sprites/Default", and any added with Register).
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Register(std::string name);

    const std::string& Name() const { return name_; }

    explicit Shader(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

// A shader with keywords and named colour, float and int properties. The values are recorded for the
// renderer, which may approximate them.
class Material {
public:
    // Throws std::invalid_argument for a null shader.
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    // A new material on the named shader; none when the shader is unknown.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    // assets/<path>.json: {"shader": "UI/FillColorShader", "keywords": ["A"], "colors": {"_Color":
    // "#ff0000"}, "floats": {"_Progress": 0.5}, "ints": {"_Stencil": 0}}. None when missing; throws
    // TemplateError when malformed.
    static std::shared_ptr<Material> LoadAsset(std::string_view path);

    std::string name;

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    const std::string& ShaderName() const { return shader_->Name(); }
    void SetShader(std::shared_ptr<Shader> shader);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

    void SetColor(std::string_view property, Color value);
    // Transparent black when the property was never set.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const { return colors_.contains(property); }
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;  // 0 when never set
    bool HasFloat(std::string_view property) const { return floats_.contains(property); }
    void SetInt(std::string_view property, int value);
    int GetInt(std::string_view property) const;  // 0 when never set
    bool HasInt(std::string_view property) const { return ints_.contains(property); }
    bool HasProperty(std::string_view property) const;

    // The main colour ("_Color"), white when never set.
    Color MainColor() const { return HasColor("_Color") ? GetColor("_Color") : Color::White(); }

    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, int, std::less<>>& Ints() const { return ints_; }
    // Grows with every change (for caches).
    uint64_t Version() const { return version_; }

private:
    std::shared_ptr<Shader> shader_;
    std::set<std::string, std::less<>> keywords_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    uint64_t version_ = 0;
};

}  // namespace engine
