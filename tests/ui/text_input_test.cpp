/*
 * Creates text inputs in a window, taps and types as a player would, and checks the value, the
 * toast and whether the field is open. The create helper puts each input at the same point, so one
 * tap position opens whichever was made last. Submitting is counted through a default event, which
 * a test may replace with its own.
 */
#include "core/game.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "support/journey.h"
#include "ui/kit/svc_input_text.h"

namespace brisolt {
namespace {

// The place of each input and also where the tests tap to open it; the second point lies far below
// its 80 units of height.
constexpr Point on_input{500, 1000};
constexpr Point elsewhere{500, 1700};

class TextInputs : public Offline {
 protected:
  // Fills in the window, place and size whatever the caller gave, but the submit event only if the
  // caller left it out. A test with its own event therefore doesn't raise the count.
  Handle<TextInput> create(svcInputText::Params params) {
    params.gr = window;
    params.x = on_input.x;
    params.y = on_input.y;
    params.width = 600;
    params.height = 80;
    if (!params.event_ended) params.event_ended = [this] { ++submitted; };
    return inputs.create(std::move(params));
  }

  svcInputText& inputs = game().INPUT_TEXT;
  Handle<Group> window = game().engine.stage.root()->add_group();
  int submitted = 0;
};

// Until it is opened, the input returns the placeholder as if it had been typed. Opening clears it
// for good: closing without typing leaves the text empty.
TEST_F(TextInputs, APlaceholderIsTheValueUntilTheFirstOpening) {
  const auto input = create({.holder = "Login"});
  EXPECT_EQ(input->text(), "Login");
  player.tap(on_input);
  EXPECT_TRUE(inputs.showed());
  player.tap(elsewhere);
  EXPECT_FALSE(inputs.showed());
  EXPECT_EQ(input->text(), "");
}

// The hint, unlike a placeholder, is never part of the value. It goes as soon as the field opens,
// before a letter is typed, and comes back when the text is emptied from code.
TEST_F(TextInputs, ATouchOutsideKeepsTheTextUnsubmittedAndTheHintShowsOnlyWhenEmpty) {
  const auto input = create({.text = "", .hint = TextInput::Hint{.txt = "Name"}});
  EXPECT_TRUE(player.shows("Name"));
  player.tap(on_input);
  EXPECT_FALSE(player.shows("Name"));
  player.type("Оля");
  player.tap(elsewhere);
  EXPECT_EQ(input->text(), "Оля");
  EXPECT_EQ(submitted, 0);
  EXPECT_FALSE(player.shows("Name"));
  input->set_text("");
  EXPECT_TRUE(player.shows("Name"));
}

// Each text just keeps the rules, and one more "я" breaks them: the letter is refused and a toast
// says why. "Юлия" fits a limit of 4 though it takes 8 bytes in UTF-8, so symbols are counted. In
// the last case the letter breaks both rules, and the toast is the one for the length.
TEST_F(TextInputs, RefuseWhatBreaksTheirRulesWithAToast) {
  struct Case {
    svcInputText::Params params;
    const char* typed;
    const char* toast;
  };
  const Case cases[] = {
      {{.text = "", .max_symbols = 4}, "Юлия", "reg.msg.10"},
      {{.text = "", .latin = true}, "aZ_9", "reg.msg.2"},
      {{.text = "", .latin = true, .max_symbols = 2}, "ab", "reg.msg.10"},
  };
  for (const Case& each : cases) {
    // Closes the field left open by the case before.
    inputs.hide();
    const auto input = create(each.params);
    player.tap(on_input);
    player.type(each.typed);
    player.type("я");
    EXPECT_TRUE(player.shows_key(each.toast));
    EXPECT_FALSE(player.shows(std::string(each.typed) + "я"));
    EXPECT_EQ(input->text(), each.typed);
  }
}

// The starting value breaks both rules, and so does "Юли". Refusing each result that breaks a rule
// would leave the player unable to correct it.
TEST_F(TextInputs, AValueThatBreaksTheRulesCanStillBeShortened) {
  const auto input = create({.text = "Юлия", .latin = true, .max_symbols = 2});
  player.tap(on_input);
  player.press(Key::backspace);
  EXPECT_EQ(input->text(), "Юли");
}

TEST_F(TextInputs, ATooShortTextIsSubmittedAllTheSameAndMayOpenTheNextInput) {
  // Made before the login, which lies at the same place and so gets the tap.
  const auto password = create({.id = "password", .text = "", .secure = true});
  const auto login = create({.text = "", .min_symbols = 3, .event_ended = [this] { inputs.show_input("password"); }});
  player.tap(on_input);
  player.type("ab");
  // Two symbols are below the minimum of 3: the toast appears, but the event still runs and opens
  // the password.
  player.press(Key::enter);
  EXPECT_TRUE(player.shows_key("reg.msg.3"));
  EXPECT_EQ(inputs.temp_id(), "password");

  player.type("hunter2");
  EXPECT_FALSE(player.shows("hunter2"));
  player.press(Key::enter);
  EXPECT_EQ(login->text(), "ab");
  EXPECT_EQ(password->text(), "hunter2");
  // One, from the password; the login's own event took the place of the counting one.
  EXPECT_EQ(submitted, 1);
}

// A second input with a taken id is refused with an empty handle, and the first keeps its text.
// Removing the window closes the open field and frees the id. Creating in a removed window gives
// an empty handle too and draws nothing.
TEST_F(TextInputs, AnIdIsTakenUntilItsWindowGoesWhichAlsoClosesTheField) {
  create({.id = "name", .text = "first"});
  EXPECT_FALSE(create({.id = "name", .text = "second"}));
  EXPECT_EQ(inputs.text_box("name")->text(), "first");

  player.tap(on_input);
  window->remove();
  EXPECT_FALSE(inputs.showed());
  EXPECT_FALSE(create({.id = "late"}));
  EXPECT_THAT(player.texts(), testing::IsEmpty());
  window = game().engine.stage.root()->add_group();
  EXPECT_TRUE(create({.id = "name"}));
}

}  // namespace
}  // namespace brisolt
