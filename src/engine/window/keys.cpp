/*
 * Translates SDL's keyboard events into the engine's keys by trying three tables in turn: keys of
 * the device, keys that edit, and letters held with Ctrl or the GUI key. The first match wins, and
 * a key found in none of them yields nothing.
 */
#include "engine/window/keys.h"

#include <SDL.h>

namespace brisolt {

namespace {

std::optional<Key> device_key(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::menu;
    case SDLK_VOLUMEUP: return Key::volume_up;
    case SDLK_VOLUMEDOWN: return Key::volume_down;
    default: return {};
  }
}

std::optional<Key> editing_key(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_DELETE: return Key::erase;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    default: return {};
  }
}

std::optional<Key> shortcut(const SDL_Keysym& key) {
  // AltGr, which types letters, arrives as Ctrl and Alt on some systems.
  if (!(key.mod & (KMOD_CTRL | KMOD_GUI)) || (key.mod & KMOD_ALT)) return {};
  // A Russian or Persian layout has no such letters, so there the key's place counts.
  const bool latin = key.sym > 0 && key.sym < 0x80;
  // A Russian layout reports U+0441 for the key at the place of C, which is not below 0x80. Its
  // scancode lies two past that of A, so the sum is SDLK_a + 2, which is SDLK_c.
  switch (latin ? key.sym : SDLK_a + (key.scancode - SDL_SCANCODE_A)) {
    case SDLK_a: return Key::select_all;
    case SDLK_c: return Key::copy;
    case SDLK_x: return Key::cut;
    case SDLK_v: return Key::paste;
    default: return {};
  }
}

}  // namespace

std::optional<KeyEvent> translate_key(const SDL_KeyboardEvent& event) {
  // A repeated press skips only this table. The other two do not list the device's keys, so
  // holding one yields a single press.
  std::optional<Key> key = event.repeat ? std::nullopt : device_key(event.keysym.sym);
  if (!key) key = editing_key(event.keysym.sym);
  if (!key) key = shortcut(event.keysym);
  if (!key) return {};
  return KeyEvent{.key = *key, .down = event.state == SDL_PRESSED, .shift = (event.keysym.mod & KMOD_SHIFT) != 0};
}

}  // namespace brisolt
