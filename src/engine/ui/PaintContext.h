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
};

}  // namespace engine::ui
