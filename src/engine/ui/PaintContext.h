#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

class TextureCache;

// What a widget needs while it paints: the painter, the canvas scale (canvas units to pixels),
// the text metrics the layout used, the canvas's picture uploads and the real time for blinking.
struct PaintContext {
  Painter& painter;
  float scale;
  TextMetrics& metrics;
  TextureCache& textures;
  double realtime;
  float alpha = 1.0f;  // opacity of the canvas groups around what is being painted
};

}  // namespace engine::ui
