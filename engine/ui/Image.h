#pragma once

#include <memory>

#include "engine/scene/Field.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// fillOrigin values by fill method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<const char*, ImageType> values[] = {
        {"Simple", ImageType::Simple},
        {"Sliced", ImageType::Sliced},
        {"Tiled", ImageType::Tiled},
        {"Filled", ImageType::Filled},
    };
};
template <>
struct EnumNames<ImageFillMethod> {
    static constexpr std::pair<const char*, ImageFillMethod> values[] = {
        {"Horizontal", ImageFillMethod::Horizontal}, {"Vertical", ImageFillMethod::Vertical},
        {"Radial90", ImageFillMethod::Radial90},     {"Radial180", ImageFillMethod::Radial180},
        {"Radial360", ImageFillMethod::Radial360},
    };
};

// A sprite drawn over the rectangle. Simple stretches it (optionally keeping its aspect); Sliced keeps
// the sprite's nine-slice border at its pixel size; Tiled repeats it; Filled shows a part of it,
// `fillAmount` from 0 to 1, growing from `fillOrigin` along `fillMethod`. Without a sprite it is a
// plain panel in its colour, filled the same way when Filled.
class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The override sprite when set, else the sprite.
    const std::shared_ptr<Sprite>& ActiveSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }

    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    ImageFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);

    // Sprite pixels per UI unit: the sprite's pixels per unit over the canvas's reference (1 for both at
    // 100).
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize() override;

    float MinWidth() const override;
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override;
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }

    void Describe(FieldVisitor& v) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // The drawing rectangle: the widget's rectangle, fitted to the sprite's aspect when asked.
    Rect DrawingRect(bool keepAspect) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    ImageFillMethod fillMethod_ = ImageFillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;

private:
    void Simple(VertexHelper& vh) const;
    void Sliced(VertexHelper& vh) const;
    void Tiled(VertexHelper& vh) const;
    void Filled(VertexHelper& vh) const;
};

}  // namespace engine
