/*
 * Sets the image's alpha each frame: 1 with a sprite, 0 without.
 */
#include "content/popups/PictureSlot.h"

#include "engine/ui/Image.h"

namespace content::popups {

void PictureSlot::Update(float) {
  if (auto* image = GetComponent<engine::ui::Image>()) image->color.a = image->sprite ? 1.0f : 0.0f;
}

}  // namespace content::popups
