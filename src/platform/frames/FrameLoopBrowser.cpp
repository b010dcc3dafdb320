#include <emscripten/emscripten.h>

#include <array>
#include <memory>

#include "platform/frames/FrameLoop.h"

namespace frames {
namespace {

// The running frame function and its finder; they outlive the call that started them.
std::unique_ptr<FrameFunction> gFrame;
PointFinder gFinder;

void StepOnce() {
  if (!gFrame) return;
  if (const std::optional<int> code = (*gFrame)()) {
    emscripten_cancel_main_loop();
    gFrame.reset();
    gFinder = nullptr;
    emscripten_force_exit(*code);
  }
}

// Module.ludoFindPoint(name): [x, y] in output pixels, or null.
EM_JS_DEPS(ludo_finder, "$stackSave,$stackRestore,$stringToUTF8OnStack");
EM_JS(void, InstallFinder, (), {
  Module.ludoFindPoint = function(name) {
    const top = stackSave();
    const at = _ludo_find_point(stringToUTF8OnStack(name));
    const point = at ? [ HEAPF32[at >> 2], HEAPF32[(at >> 2) + 1] ] : null;
    stackRestore(top);
    return point;
  };
});

}  // namespace

int RunFrameLoop(FrameFunction frame, PointFinder finder) {
  gFrame = std::make_unique<FrameFunction>(std::move(frame));
  gFinder = std::move(finder);
  InstallFinder();
  // 0 frames a second: on the page's animation frames; false: return to the caller at once.
  emscripten_set_main_loop(&StepOnce, 0, false);
  return 0;
}

bool HostPacesFrames() {
  return true;
}

}  // namespace frames

extern "C" EMSCRIPTEN_KEEPALIVE const float* ludo_find_point(const char* name) {
  static std::array<float, 2> point;
  if (!frames::gFinder) return nullptr;
  const auto found = frames::gFinder(name);
  if (!found) return nullptr;
  point = *found;
  return point.data();
}
