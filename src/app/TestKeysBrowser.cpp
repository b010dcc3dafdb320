// What the page's tests use to save keys of their own as fast as the page allows
// (Module.ludoTestKeys in the browser's console): only keys named "test.<name>", which the
// game never reads, through the preference store as the game's own keys go.
#include <emscripten/emscripten.h>

#include <string>

#include "qv/save/QVPrefs.h"

namespace {

std::string TestKey(const char* name) {
  return std::string("test.") + name;
}

EM_JS_DEPS(ludo_test_keys, "$stackSave,$stackRestore,$stringToUTF8OnStack,$UTF8ToString");
// The formatter would break the script's arrows.
// clang-format off
EM_JS(void, InstallTestKeys, (), {
  function onStack(call) {
    const top = stackSave();
    try {
      return call();
    } finally {
      stackRestore(top);
    }
  }
  Module.ludoTestKeys = {
    set: (name, value) => onStack(
        () => _ludo_test_key_set(stringToUTF8OnStack(name), stringToUTF8OnStack(String(value)))),
    add: (name, amount) => onStack(() => _ludo_test_key_add(stringToUTF8OnStack(name), amount)),
    get: (name) => onStack(() => {
      const text = _ludo_test_key_get(stringToUTF8OnStack(name));
      return text ? UTF8ToString(text) : null;
    }),
    save: () => _ludo_test_key_save() != 0,
  };
});
// clang-format on

// Installed as the module starts, before main().
[[maybe_unused]] const bool gInstalled = (InstallTestKeys(), true);

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void ludo_test_key_set(const char* name, const char* value) {
  qv::QVPrefs::SetString(TestKey(name), value);
}

EMSCRIPTEN_KEEPALIVE void ludo_test_key_add(const char* name, int amount) {
  qv::QVPrefs::AddInt(TestKey(name), amount);
}

// The key's text, or null when the store has no such key; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ludo_test_key_get(const char* name) {
  static std::string text;
  const std::string key = TestKey(name);
  if (!qv::QVPrefs::HasKey(key)) return nullptr;
  text = qv::QVPrefs::GetString(key);
  return text.c_str();
}

// True when the store wrote the file now; false also when the save waits for the next round.
EMSCRIPTEN_KEEPALIVE int ludo_test_key_save() {
  return qv::QVPrefs::Save() ? 1 : 0;
}

}  // extern "C"
