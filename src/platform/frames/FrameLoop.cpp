/*
 * Repeats the frame on the calling thread until a code comes, even 0.
 */
#include "platform/frames/FrameLoop.h"

namespace frames {

int RunFrameLoop(FrameFunction frame, PointFinder) {
  for (;;) {
    if (const std::optional<int> code = frame()) return *code;
  }
}

bool HostPacesFrames() {
  return false;
}

}  // namespace frames
