/*
 * Works the widgets with fingers and keys as a player would and checks the callbacks, texts and
 * pictures that follow. Most tests place one widget at the middle point and collect its callbacks
 * as letters or digits in the log, whose order tells which of them ran and when. Fields take the
 * keyboard as soon as they are added, so keys and typed text reach the newest one. The last test
 * puts alerts and the busy indicator over a button to see what still gets through.
 */
#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "engine/engine_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/switch.h"
#include "engine/widgets/system_dialogs.h"
#include "engine/widgets/text_field.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

constexpr Point middle{500, 500};
// Lies outside the widgets around the middle, the largest of which reaches from x = 300 to 700.
constexpr Point aside{900, 1500};
const Placement in_the_middle{.x = middle.x, .y = middle.y};

class Widgets : public EngineTest {
 protected:
  Handle<Button> add_button() {
    return root->add<Button>({.picture = "up.png",
                              .pressed_picture = "down.png",
                              .size = Size{200, 100},
                              .on_press = [this] { log += 'p'; },
                              .on_release = [this] { log += 'r'; }},
                             in_the_middle);
  }
  // The size is fixed so that the field covers x from 300 to 700, which the test that drags over
  // its text relies on.
  Handle<TextField> add_field(TextField::Options options) {
    options.size = {400, 80};
    const auto field = root->add<TextField>(std::move(options), in_the_middle);
    field->take_keyboard();
    return field;
  }
  // The buttons of an alert carry their caption as name, so they can be tapped without knowing
  // where the dialog puts them.
  void tap_named(const std::string& name) { tap(engine.stage.overlay()->find(name)->screen_bounds().center()); }

  std::string log;
};

TEST_F(Widgets, AButtonActsOnlyWhenItsFingerLiftsOnIt) {
  const auto button = add_button();
  press(middle);
  EXPECT_EQ(button->face()->picture(), "down.png");
  move(aside);
  EXPECT_EQ(button->face()->picture(), "up.png");
  lift(aside);
  // The finger comes down beside the button and only slides onto it, so there is neither a press
  // nor a release.
  drag(aside, middle);
  lift(middle);
  EXPECT_EQ(log, "p");

  press(middle);
  // Taking the finger away ends the press: the picture returns, and the lift that follows is no
  // release.
  engine.input.release_focus();
  EXPECT_EQ(button->face()->picture(), "up.png");
  lift(middle);
  tap(middle);
  button->set_enabled(false);
  tap(middle);
  // One p from the first part, one from the press that was broken off, and p and r from the full
  // tap. The disabled button adds nothing.
  EXPECT_EQ(log, "pppr");
}

TEST_F(Widgets, AButtonLowerThanAFingertipActsWhereTheFingertipReachesIt) {
  engine.stage.set_fingertip(64);
  const auto button = root->add<Button>(
      {.picture = "up.png", .size = Size{200, 30}, .on_release = [this] { log += 'r'; }}, in_the_middle);
  // Around its middle at 500, the button of height 30 is touched as if it were 64 high, from 468
  // to 532. The taps at 530 and 470 hit, the one at 534 does not.
  tap(middle + Point{0, 30});
  tap(middle + Point{0, -30});
  tap(middle + Point{0, 34});
  EXPECT_EQ(log, "rr");
  EXPECT_DOUBLE_EQ(button->touch_bounds().height(), 64);
}

TEST_F(Widgets, ASwitchTogglesOnATap) {
  const auto on_change = [&](bool on) { log += on ? '1' : '0'; };
  const auto toggle = root->add<Switch>({.size = Size{100, 50}, .on_change = on_change}, in_the_middle);
  tap(middle);
  tap(middle);
  // Setting the switch from code does not call on_change; only the taps are logged. The third tap
  // therefore turns it off and adds a 0.
  toggle->set_on(true);
  tap(middle);
  EXPECT_EQ(log, "100");
}

TEST_F(Widgets, ASliderFetchesItsKnobAndKeepsItOnTheLine) {
  std::vector<int> values;
  root->add<Slider>({.width = 400, .on_change = [&](int value, TouchPhase) { values.push_back(value); }},
                    in_the_middle);
  // The line runs from 300 to 700, so 400 is a quarter of the way. Leaving the line sideways does
  // not let go of the knob, and positions beyond its ends count as 0 and 100.
  press({400, 500});
  move({-50, 900});
  lift({2000, 900});
  EXPECT_THAT(values, ElementsAre(25, 0, 100));
}

TEST_F(Widgets, AFieldEditsByCharactersWithSelectionAndClipboard) {
  const auto field = add_field({.text = "мир"});
  // The caret starts behind the text, so this leaves "ми". Typing at the start makes "да ми", with
  // the caret before the м.
  hit(Key::backspace);
  hit(Key::home);
  engine.input.type("да ");
  // With the flag set, the key extends the selection over one letter. Cutting it leaves "да и",
  // and pasting at the end gives "да им".
  hit(Key::right, true);
  hit(Key::cut);
  hit(Key::end);
  hit(Key::paste);
  EXPECT_EQ(field->text(), "да им");

  drag({305, 500}, {695, 500});
  lift({695, 500});
  hit(Key::erase);
  EXPECT_EQ(field->text(), "");
}

TEST_F(Widgets, TheArrowKeysFollowTheEyeInPersian) {
  engine.stage.set_right_to_left(true);
  // The caret starts at the end, which is the left side of the Persian word and the right side of
  // the Latin one. The key that leads back into the text differs accordingly, and in both cases
  // the last of four letters goes.
  for (const auto& [text, back] : {std::pair("سلام", Key::right), std::pair("name", Key::left)}) {
    const auto field = add_field({.text = text});
    hit(back, true);
    hit(Key::erase);
    EXPECT_EQ(field->text(), utf8::substring(text, 0, 3));
  }
}

TEST_F(Widgets, AFieldTakesOnlyWhatItsKeyboardHas) {
  const std::pair<TextField::Options, std::string> cases[] = {
      {{}, "a-1.۲ b"},
      {{.multiline = true}, "a-1.۲\nb"},
      {{.keyboard = Keyboard::number}, "12"},
      {{.keyboard = Keyboard::decimal}, "1.2"},
      {{.editable = false}, ""},
  };
  for (const auto& [options, expected] : cases) {
    const auto field = add_field(options);
    // The line break of two characters becomes one space, or one newline in a field of several
    // lines. The numeric keyboards keep digits, turn the Persian 2 into a plain one, and drop the
    // minus; only the decimal one keeps the point.
    engine.input.type("a-1.۲\r\nb");
    EXPECT_EQ(field->text(), expected);
  }
}

TEST_F(Widgets, ARefusedEditLeavesTheCaretWhereItWas) {
  // Declared before it is filled because the callback needs it.
  Handle<TextField> field;
  field = add_field({.text = "ac", .on_input = [&](const TextField::Event& event) {
                       // Puts the old text back from within the event. The caret must return to
                       // its place between a and c, or the next letter would give "acb" instead of
                       // "abc".
                       if (event.text.find('!') != std::string::npos) field->set_text(event.old_text);
                       // The field is removed inside its own callback, and the keyboard must be
                       // free afterwards.
                       if (event.phase == TextField::Event::Phase::submitted) field->remove();
                       log = event.text;
                     }});
  hit(Key::left);
  engine.input.type("!");
  engine.input.type("b");
  hit(Key::enter);
  EXPECT_EQ(log, "abc");
  EXPECT_FALSE(engine.input.keyboard_taken());
}

TEST_F(Widgets, AMaskedFieldKeepsItsSecretAndLetsTheBackKeyPass) {
  Scope scope(engine.scheduler);
  engine.input.on_key.listen(scope.lifetime(), [&](const KeyEvent&) { log += 'k'; });
  add_field({.text = "secret", .masked = true});
  hit(Key::select_all);
  hit(Key::copy);
  hit(Key::back);
  // Copying is refused in a masked field, so the clipboard stays as it was.
  EXPECT_EQ(device.clipboard(), "");
  EXPECT_EQ(log, "kk");
}

TEST_F(Widgets, AlertsComeOneAfterAnotherAndBlockTheGameLikeTheBusyIndicator) {
  add_button();
  const auto note = [&](int button) { log += std::to_string(button); };
  // The number passed to the callback is the button's place in the list: "No" is 0 and "Yes" is 1.
  engine.dialogs.alert("Title", "First", {"No", "Yes"}, note);
  engine.dialogs.alert("Title", "Second", {"Fine"}, note);
  engine.dialogs.set_busy(true);
  tap(middle);
  // Back gives no answer to an alert with two buttons. On the second alert, which has one, it
  // answers with 0.
  hit(Key::back);
  tap_named("Yes");
  hit(Key::back);
  // Both alerts are gone by now, but the busy indicator still keeps the tap from the button.
  tap(middle);
  engine.dialogs.set_busy(false);
  tap(middle);
  EXPECT_EQ(log, "10pr");
}

}  // namespace
}  // namespace brisolt
