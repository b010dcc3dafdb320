/*
 * Reads an input script into a list of steps and plays it between frames. Parsing stops at the
 * first bad line and reports it by number, so a script either runs whole or not at all.
 * ScriptPlayer then works through the list with repeated calls to Advance, keeping its place in
 * next_ and the deadline of the current wait in waitUntil_. It touches the game only through the
 * callbacks of ScriptTarget.
 */
#include "app/InputScript.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace app {

namespace {

// Carriage returns count as blanks, so files with Windows line ends parse the same way.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Succeeds only when the whole word is a number: "1.5" passes, "1.5s" stops before the end and
// fails, and so does an empty word. The classic locale keeps the dot as the decimal sign on every
// system.
bool ParseNumber(const std::string& word, double& out) {
  std::istringstream in(word);
  in.imbue(std::locale::classic());
  in >> out;
  return !in.fail() && in.eof();
}

}  // namespace

// Longer names must match in case, single letters need not. A letter is found by its distance from
// A: "c" becomes 'C', 2 after 'A', so Key::A + 2. This needs the letter keys to be consecutive in
// engine::Key.
std::optional<engine::Key> KeyFromName(const std::string& name) {
  using engine::Key;
  static const std::pair<const char*, Key> kNamed[] = {
      {"Space", Key::Space},  {"Escape", Key::Escape},       {"Return", Key::Return},
      {"Enter", Key::Return}, {"Backspace", Key::Backspace}, {"Delete", Key::Delete},
      {"Tab", Key::Tab},      {"Left", Key::Left},           {"Right", Key::Right},
      {"Up", Key::Up},        {"Down", Key::Down},           {"Home", Key::Home},
      {"End", Key::End}};
  for (const auto& [text, key] : kNamed) {
    if (name == text) return key;
  }
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
  }
  return std::nullopt;
}

ParsedScript ParseInputScript(const std::string& source) {
  ParsedScript parsed;
  std::istringstream lines(source);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const auto space = line.find_first_of(" \t");
    const std::string verb = line.substr(0, space);
    // A verb alone leaves rest empty, and the steps that need an argument reject that below.
    const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
    // Drops the steps read so far, so that a caller never gets half a script along with an error.
    auto fail = [&](const std::string& why) {
      parsed.error = "line " + std::to_string(number) + ": " + why + " (\"" + line + "\")";
      parsed.steps.clear();
      return parsed;
    };
    ScriptStep step;
    step.line = number;
    if (verb == "wait") {
      step.kind = ScriptStep::Kind::Wait;
      if (!ParseNumber(rest, step.seconds) || step.seconds < 0.0) {
        return fail("wait needs a number of seconds");
      }
    } else if (verb == "wait-for") {
      step.kind = ScriptStep::Kind::WaitFor;
      // The last blank splits name from time, so names may hold spaces: "Play Button 5" waits 5
      // seconds for "Play Button".
      const auto last = rest.find_last_of(" \t");
      if (last == std::string::npos || !ParseNumber(rest.substr(last + 1), step.seconds) ||
          step.seconds < 0.0) {
        return fail("wait-for needs an object name and a number of seconds");
      }
      step.text = Trim(rest.substr(0, last));
    } else if (verb == "press") {
      // press KEY every SECONDS until NAME within SECONDS
      step.kind = ScriptStep::Kind::PressUntil;
      std::istringstream in(rest);
      std::string keyName;
      std::string every;
      std::string seconds;
      std::string until;
      in >> keyName >> every >> seconds >> until;
      // Searching for the last "within" and the first "until" lets the name between them hold
      // spaces. In "Space every 0.5 until Win Panel within 60", named is 15 and within is 31, so
      // the name starts at 22 and is 31 - 15 - 7 = 9 characters long. The 7 and 8 are the lengths
      // of " until " and " within ".
      const auto within = rest.rfind(" within ");
      const auto named = rest.find(" until ");
      const auto key = KeyFromName(keyName);
      if (!key || every != "every" || until != "until" || within == std::string::npos ||
          named == std::string::npos || within <= named + 7 || !ParseNumber(seconds, step.every) ||
          step.every < 0.0 || !ParseNumber(Trim(rest.substr(within + 8)), step.seconds) ||
          step.seconds < 0.0) {
        return fail("press needs: KEY every SECONDS until NAME within SECONDS");
      }
      step.key = *key;
      step.text = Trim(rest.substr(named + 7, within - named - 7));
      // A name made only of blanks passes the position check above and is caught here.
      if (step.text.empty()) return fail("press needs an object name after until");
    } else if (verb == "tap") {
      step.kind = ScriptStep::Kind::Tap;
      std::istringstream in(rest);
      std::string xs;
      std::string ys;
      in >> xs >> ys;
      double x = 0.0;
      double y = 0.0;
      std::string extra;
      // A third word makes the step fail instead of being ignored.
      if (!ParseNumber(xs, x) || !ParseNumber(ys, y) || (in >> extra)) {
        return fail("tap needs two pixel coordinates");
      }
      step.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "tap-object") {
      step.kind = ScriptStep::Kind::TapObject;
      if (rest.empty()) return fail("tap-object needs an object name");
      step.text = rest;
    } else if (verb == "key") {
      step.kind = ScriptStep::Kind::Key;
      const auto key = KeyFromName(rest);
      if (!key) return fail("unknown key");
      step.key = *key;
    } else if (verb == "type") {
      step.kind = ScriptStep::Kind::Type;
      // The line is already trimmed, so blanks at either end of the text are not typed.
      step.text = rest;
    } else if (verb == "screenshot") {
      step.kind = ScriptStep::Kind::Screenshot;
      if (rest.empty()) return fail("screenshot needs a file name");
      step.text = rest;
    } else if (verb == "quit") {
      step.kind = ScriptStep::Kind::Quit;
    } else {
      return fail("unknown step '" + verb + "'");
    }
    parsed.steps.push_back(std::move(step));
  }
  return parsed;
}

ParsedScript LoadInputScript(const std::filesystem::path& path) {
  // Binary mode leaves line ends as they are; Trim removes the carriage returns.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, "cannot read " + path.string()};
  std::ostringstream text;
  text << in.rdbuf();
  ParsedScript parsed = ParseInputScript(text.str());
  if (!parsed.error.empty()) parsed.error = path.string() + ", " + parsed.error;
  return parsed;
}

// Returns true while the run should go on, which includes a script with no steps left. After
// false, failed_ tells a failed step from a quit. Waits leave next_ where it is and are looked at
// again on the next call.
bool ScriptPlayer::Advance(double now, const ScriptTarget& target) {
  while (next_ < steps_.size()) {
    // Checked before each step, so even a wait starts counting only after earlier input was
    // delivered. A target without this callback never holds the script back.
    if (target.inputPending && target.inputPending()) return true;
    const ScriptStep& step = steps_[next_];
    if (step.kind == ScriptStep::Kind::Wait) {
      // The deadline counts from the first call that reaches the step: a wait of 2 reached at 10.0
      // ends at 12.0.
      if (!waitUntil_) {
        waitUntil_ = now + step.seconds;
        return true;  // at least one frame
      }
      if (now < *waitUntil_) return true;
      waitUntil_.reset();
      ++next_;
      continue;
    }
    if (step.kind == ScriptStep::Kind::WaitFor || step.kind == ScriptStep::Kind::PressUntil) {
      if (!waitUntil_) {
        waitUntil_ = now + step.seconds;
        // Makes the first press due at once, not after the first interval.
        nextPress_ = now;
      }
      // Comes before the deadline check, so an object that appears on the last frame still counts,
      // and a limit of 0 passes if it is already shown. The deadline must be cleared here, or the
      // next wait would inherit it.
      if (target.shown(step.text)) {
        waitUntil_.reset();
        ++next_;
        continue;
      }
      if (now >= *waitUntil_) {
        engine::Debug::LogError("Script line {}: no '{}' shown within {} s", step.line, step.text,
                                step.seconds);
        failed_ = true;
        return false;
      }
      if (step.kind == ScriptStep::Kind::PressUntil && now >= nextPress_) {
        target.key(step.key);
        // Counted from the actual press, so a slow frame does not cause a burst: with 0.5 between
        // presses, one at 3.02 makes the next due at 3.52.
        nextPress_ = now + step.every;
      }
      return true;
    }
    // Moved on before acting, so no step below runs twice. The reference in step stays valid,
    // since steps_ itself does not change.
    ++next_;
    bool ok = true;
    switch (step.kind) {
      case ScriptStep::Kind::Tap:
        ok = target.tap(step.point);
        break;
      case ScriptStep::Kind::TapObject:
        ok = target.tapObject(step.text);
        break;
      case ScriptStep::Kind::Key:
        target.key(step.key);
        break;
      case ScriptStep::Kind::Type:
        target.type(step.text);
        break;
      case ScriptStep::Kind::Screenshot:
        ok = target.screenshot(step.text);
        break;
      case ScriptStep::Kind::Quit:
        return false;
      // These kinds have continued or returned above and do not get here.
      case ScriptStep::Kind::Wait:
      case ScriptStep::Kind::WaitFor:
      case ScriptStep::Kind::PressUntil:
        break;
    }
    if (!ok) {
      engine::Debug::LogError("Script line {} failed", step.line);
      failed_ = true;
      return false;
    }
    // Input is delivered on the next frame; screenshots need no wait.
    if (step.kind != ScriptStep::Kind::Screenshot) return true;
  }
  // Running out of steps is not a quit: the run carries on without input from the script.
  return true;
}

}  // namespace app
