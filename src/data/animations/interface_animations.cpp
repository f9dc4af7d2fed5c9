#include "data/animations/animations.h"

namespace brisolt {

void add_interface_animations(AnimationTable& table) {
  const auto add = [&](const std::string& key, int width, int height, int count, int time) {
    table[key] = {"animations/interface/" + key + ".png", width, height, count, time};
  };

  // Pointers. The ring is scaled by about 0.007 of its target's width; both hands point down.
  add("tutorial_circle", 200, 200, 16, 1000);
  add("arm", 180, 280, 12, 900);
  add("itutorial", 96, 128, 12, 900);

  // Lights.
  add("star", 72, 72, 12, 600);
  add("light_shield", 72, 72, 16, 1600);
  add("star_art", 200, 200, 20, 1600);
  add("chest_light", 200, 200, 20, 1600);
  add("power_up", 200, 200, 16, 800);
  add("skill_add_1", 200, 200, 16, 800);
  add("sphere", 256, 256, 20, 1400);
  add("flame", 80, 128, 16, 900);
  add("flame2", 128, 160, 16, 1000);
  add("halloween_kotel", 256, 160, 16, 1000);
  add("new_year.light_red", 40, 40, 10, 1200);
  add("new_year.light_yellow", 40, 40, 10, 1500);
  add("new_year.salut_tree", 256, 256, 20, 1400);

  // Things that open. A pin is open on its sixth frame and a gift cell on its ninth. The trail runs to the right.
  add("chest", 256, 256, 12, 900);
  add("chest_tasks_open", 256, 256, 12, 700);
  add("node_unlock", 112, 112, 6, 300);
  add("node_lock", 112, 112, 6, 300);
  add("trail", 160, 40, 8, 800);
  add("secret_cell", 200, 200, 9, 600);
  add("secret_slime", 160, 160, 12, 600);
  add("craft_hammer", 400, 400, 15, 830);

  // Badges, and a bird that flies to the right and glides on its first frame.
  add("force_free", 128, 128, 16, 1200);
  table["arab_force_free"] = table["force_free"];  // The badge has no words, so it serves every language.
  add("ads", 160, 160, 20, 2000);
  add("deagle", 112, 112, 10, 800);
  table["hammer"] = {"town/anim/hammer.png", 128, 128, 12, 900};
  // A ring that closes while a button is held down.
  table["ring"] = {"animations/ring.png", 128, 128, 9, 1000};
  table["exclamation_mark"] = {"interface/tasks/attention_anim.png", 128, 128, 16, 1100};

  constexpr int faces = 6;
  for (int face = 1; face <= faces; ++face) add("emotions." + std::to_string(face), 128, 128, 12, 1000);
  add("emotions.101", 256, 256, 20, 1300);
}

}  // namespace brisolt
