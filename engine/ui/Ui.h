#pragma once

namespace engine {

// Registers the UI component classes under their type names ("Canvas", "CanvasScaler", "CanvasGroup",
// "Image", "Text", "Button", "Toggle", "ToggleGroup", "Slider", "InputField", "ScrollRect",
// "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter",
// "LayoutElement", "Mask", "RectMask2D"), installs the event system with the UI raycaster, and the
// per-frame canvas and layout update (input phase, before the events, and render phase). Idempotent.
void InstallUi();

}  // namespace engine
