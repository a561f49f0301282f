#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;

// Tweens of widget values (built on Tweens::To; the target is the widget, so killing the tweens of its
// object kills these too). They need the tween pass (InstallTweens).
class UiTweens {
public:
    // The alpha of a widget's colour (Image, Text, any Graphic).
    static Tween Fade(Graphic* graphic, float to, float duration);
    static Tween Fade(CanvasGroup* group, float to, float duration);
    // The whole colour of a widget.
    static Tween ColorTo(Graphic* graphic, Color to, float duration);
    static Tween FillAmount(Image* image, float to, float duration);
    // Fires the slider's onValueChanged on every step that changes the value.
    static Tween SliderValue(Slider* slider, float to, float duration);
};

// Template tween kinds on UI objects (InstallUi registers them):
//   "fade": "to" a number: the CanvasGroup's alpha when the object has one, else its Graphic's alpha;
//   "color": "to" a colour, of its Graphic;   "fillAmount": "to" a number, of its Image.
void InstallUiTweens();

}  // namespace engine
