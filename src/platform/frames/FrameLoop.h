#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace frames {

// One frame of a run; returns the process exit code once the run is over.
using FrameFunction = std::function<std::optional<int>()>;

// Where a named thing is on the screen, in output pixels; none when it is not shown.
using PointFinder = std::function<std::optional<std::array<float, 2>>(const std::string& name)>;

// Calls `frame` once per frame until it returns an exit code. On the desktop this loops here
// and returns that code. In the browser it hands `frame` (and whatever it owns) to the page's
// animation frames and returns 0 at once; the code ends the program when the run is over.
// `finder` answers the host's automation (the page's tests ask it where to tap), where the
// host has any.
int RunFrameLoop(FrameFunction frame, PointFinder finder = {});

// True where the host paces the frames itself (the browser's animation frames), so the
// caller must not wait between frames.
bool HostPacesFrames();

}  // namespace frames
