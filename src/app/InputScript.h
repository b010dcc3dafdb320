#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"

namespace app {

// A list of input steps read from a text file, one per line:
//   wait SECONDS          let that much game-independent (real) time pass
//   tap X Y               tap the screen at pixel (X, Y), origin top-left
//   tap-object NAME       tap the centre of the named widget, or of the object's collider
//   key NAME              press a key (Space, Escape, Return, Tab, the arrows, A..Z, ...)
//   wait-for NAME SECONDS wait until an object of that name is shown; fail after SECONDS
//   press KEY every SECONDS until NAME within SECONDS
//                         press the key again and again until an object of that name is
//                         shown (a whole match by the keyboard); fail after the last SECONDS
//   type TEXT             type the rest of the line
//   screenshot FILE       write the last drawn frame as a PNG
//   quit                  end the run
// Blank lines and lines starting with '#' are skipped.
struct ScriptStep {
  enum class Kind {
    Wait,
    WaitFor,
    PressUntil,
    Tap,
    TapObject,
    Key,
    Type,
    Screenshot,
    Quit
  } kind = Kind::Quit;
  double seconds = 0.0;  // a wait, or the longest a wait-for or a press-until waits
  double every = 0.0;    // between the presses of a press-until
  glm::vec2 point{0.0f};
  engine::Key key = engine::Key::Space;
  std::string text;  // object name, typed text or file
  int line = 0;
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::string error;  // empty when the whole script was understood
};

ParsedScript ParseInputScript(const std::string& source);
ParsedScript LoadInputScript(const std::filesystem::path& path);
std::optional<engine::Key> KeyFromName(const std::string& name);

// What a script does to the running game; the front end provides it.
struct ScriptTarget {
  std::function<bool(glm::vec2)> tap;
  std::function<bool(const std::string&)> tapObject;
  std::function<bool(const std::string&)> shown;  // an active object of that name exists
  std::function<void(engine::Key)> key;
  std::function<void(const std::string&)> type;
  std::function<bool(const std::filesystem::path&)> screenshot;
  std::function<bool()> inputPending;  // queued input not yet delivered
};

// Plays a script one step at a time between frames. A wait lasts at least one frame; input
// steps are queued and the next step waits until they have been delivered.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  // Runs the steps that are due at this real time; false once the script asked to quit or a
  // step failed (see failed()).
  bool Advance(double now, const ScriptTarget& target);
  bool Done() const { return next_ >= steps_.size(); }
  bool failed() const { return failed_; }

 private:
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::optional<double> waitUntil_;
  double nextPress_ = 0.0;
  bool failed_ = false;
};

}  // namespace app
