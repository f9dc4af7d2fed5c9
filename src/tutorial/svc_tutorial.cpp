/*
 * Draws the help guide as a fixed frame with one replaceable article below its title strip. open()
 * builds the frame and records the bounds of the strip and the close button, from which the
 * articles take their layout, so it has to run before refresh(). refresh() then draws the article
 * named by select, as a list of rows or as a page of text. A pressed row or the back arrow changes
 * select through go_to() and redraws only the article, while memory holds where the arrow leads.
 */
#include "tutorial/svc_tutorial.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "tutorial/db_guide.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

// Fractions of the row rather than fixed sizes, so the icons grow and shrink with the screen.
struct RowIcon {
  const char* file;
  double scale;   ///< Of the row's width.
  double offset;  ///< Upwards, of the row's height.
  double rotation;
};

/// The icons of the root's rows, in their order.
constexpr RowIcon root_icons[] = {
    {"building/castles/10.png", 0.0008, 0.04, 0},      {"raw/cotton.png", 0.001, 0.01, 0},
    {"building/castles/31.png", 0.00068, 0.01, 0},     {"animations/battle/army/idle.png", 0.0011, -0.1, 0},
    {"skins/avatar3.png", 0.00088, 0.05, 25},          {"interface/btn_alliance.png", 0.0007, 0.05, 25},
    {"interface/scouts/scout_icon.png", 0.0014, 0, 0}, {"interface/faq.png", 0.00054, 0, 0},
};

const std::string folder = "interface/mail/";

}  // namespace

void svcTutorial::create() {
  select = std::string(guide::root);
  open();
}

void svcTutorial::create_page(const std::string& page) {
  select = page;
  open();
}

// memory needs no reset here, as drawing either kind of article sets it anew.
void svcTutorial::hide() { select = std::string(guide::root); }

void svcTutorial::open() {
  // Twice the screen's size, so it reaches past the edges, and it keeps touches from whatever lies
  // beneath the window.
  GR->add_rect({FULL_W * 2, FULL_H * 2}, {.fill = black}, {.x = FULL_W / 2, .y = FULL_H / 2})->swallow_touches();
  GR->add_image(folder + "mails_background.jpg", {.x = FULL_W / 2, .y = FULL_H / 2, .width = FULL_W, .height = FULL_H});

  const double decor_width = FULL_W * (IS_IPAD ? 0.6 : 0.8);
  const auto decor = GR->add_image(folder + "mails_decor_upper.png",
                                   {.x = FULL_W / 2, .y = SAFE_Y, .fit_width = decor_width, .anchor = anchor::top});
  // The frame's measures follow from the decor's width: with FULL_W at 1000 and no iPad the decor
  // is 800 wide, the strip 880 by 80 and the close button 104 square.
  const Size strip{decor_width * 1.1, decor_width * 0.1};
  const double strip_y = decor->bounds().bottom + strip.height / 2;
  GR->add_image("interface/player/title_background.png",
                {.x = FULL_W / 2, .y = strip_y, .width = strip.width, .height = strip.height});
  // Left, top, right, bottom. Rows and pages start at this bottom edge and take their widths from
  // it.
  strip_ = {FULL_W / 2 - strip.width / 2, strip_y - strip.height / 2, FULL_W / 2 + strip.width / 2,
            strip_y + strip.height / 2};
  // Left empty because refresh() sets the words for each article.
  title_ = GR->add_text("", {.font = font_title, .size = strip.height * 0.55, .color = rgb(0xF4E3B0)},
                        {.x = FULL_W / 2, .y = strip_y});

  const double side = decor_width * 0.13;
  const auto cross = GR->add_image(
      "interface/btn_thing_clear.png",
      {.x = FULL_W - side * 0.6, .y = SAFE_Y + side * 0.6, .width = side, .height = side, .name = "close"});
  close_ = cross->bounds();
  press(cross,
        {.action = [this] { close(); },
         .on_look =
             [cross](bool pressed) {
               cross->set_picture(pressed ? "interface/btn_thing_clear_over.png" : "interface/btn_thing_clear.png");
             }});
  refresh();
}

void svcTutorial::refresh() {
  // The rows, the scroll view and the back arrow all hang on this group and go with it. Anything
  // added to GR instead would stay on screen when the article changes.
  article_->remove();
  article_ = GR->add_group({.name = select});
  title_->set_text(game.TEXTS("svc_tutorial", select));
  title_->shrink_to_fit({.width = strip_.width() * 0.8});
  // An article with a list of children is a section; one without is a page.
  if (guide::children(select)) {
    show_section();
  } else {
    show_page();
  }
}

void svcTutorial::go_to(const std::string& article) {
  select = article;
  refresh();
}

void svcTutorial::show_section() {
  const Mirror mirror(game);
  // The mirror turns a positive offset negative for right-to-left reading, which is how the
  // direction is told here.
  const bool rtl = mirror.offset(1) < 0;
  const auto& listed = *guide::children(select);
  const bool root = select == guide::root;
  memory = guide::parent(select);

  const double top = strip_.bottom;
  const Size view{strip_.width(), FULL_H - top};
  const auto scroll =
      article_->add<ScrollView>({.size = view, .horizontal = false, .friction = 0.6, .scroll_bars = false},
                                {.x = FULL_W / 2, .y = top, .anchor = anchor::top});
  const Size row{strip_.width() * 0.98, strip_.height() * 1.3};
  for (std::size_t index = 0; index < listed.size(); ++index) {
    const std::string& child = listed[index];
    // Rows stand 1.55 row heights apart, centre to centre, so 0.55 of a height stays free between
    // them. With a view 1800 high and rows of 104, the first centre is at 117 + 52 = 169 and the
    // second at about 330.
    const double y = view.height * 0.065 + row.height / 2 + static_cast<double>(index) * row.height * 1.55;
    const auto plate = scroll->content()->add_image(
        folder + (root ? "mails_main_btn.png" : "mails_battles_btn.png"),
        {.x = view.width / 2, .y = y, .width = row.width, .height = row.height, .name = "row_" + child});
    // Only the plate is flipped; the title and the icon are separate objects and stay readable.
    if (rtl) plate->set_scale_x(-1);
    // The title's box is as wide as the row and set off towards its end; on the root it gives way to the icon.
    const double size = row.width * (IS_IPAD ? 0.046 : rtl ? 0.056 : 0.053) * 0.88;
    scroll->content()
        ->add_text(game.TEXTS("svc_tutorial", child),
                   {.font = font_title,
                    .size = size,
                    .color = rgb(0xF4E3B0),
                    .width = row.width,
                    .align = mirror.align(Align::left)},
                   {.x = view.width / 2 + mirror.offset(row.width * 0.07), .y = y - row.height * 0.05})
        ->shrink_to_fit({.width = row.width * (root ? 0.58 : 0.8), .height = row.height * 0.7});
    // A root row beyond the end of the icon table is drawn without an icon.
    if (root && index < std::size(root_icons)) {
      const RowIcon& icon = root_icons[index];
      const auto picture =
          scroll->content()->add_image(icon.file, {.x = view.width / 2 + mirror.offset(row.width * 0.25),
                                                   .y = y - row.height * icon.offset,
                                                   .scale = row.width * icon.scale,
                                                   .rotation = icon.rotation,
                                                   .name = "icon_" + child});
      // Most of our pictures are larger than those the scales were chosen for: none stands out of its row.
      const double tallest = row.height * 0.95;
      if (picture->shown_height() > tallest) picture->scale_to_height(tallest);
      // The icon lies over the plate, which is what takes the press.
      picture->set_hit_testable(false);
    }
    // The name is copied into the action, which runs long after the loop's reference has gone.
    press(plate, [this, child] { go_to(child); });
  }
  if (!root) add_back_arrow();
}

void svcTutorial::show_page() {
  const Mirror mirror(game);
  // A page without a parent leads back to the root.
  memory = guide::parent(select).value_or(std::string(guide::root));
  const double top = strip_.bottom;
  const double bottom = centerY + FULL_H * 0.45;
  const Size canvas{strip_.width(), bottom - top};
  article_->add_image(
      folder + "bg.png",
      {.x = FULL_W / 2, .y = top, .width = canvas.width, .height = canvas.height, .anchor = anchor::top, .alpha = 0.4});
  // The text area is 95% of the canvas's height and starts 2.5% down, which leaves equal margins
  // above and below.
  const Size view{strip_.width() * 0.88, canvas.height * 0.95};
  const auto scroll =
      article_->add<ScrollView>({.size = view, .horizontal = false, .friction = 0.6, .scroll_bars = false},
                                {.x = FULL_W / 2, .y = top + canvas.height * 0.025, .anchor = anchor::top});

  // A page without a record still shows its paragraphs, only with no pictures.
  const auto record = guide::page(select, _H).value_or(GuidePage{});
  const double font = canvas.width * (IS_IPAD ? 0.045 : 0.052);
  double y = view.height * 0.01;
  // Paragraphs count from 1 and the first missing number ends the page, so a gap hides what
  // follows. An empty paragraph is passed over with its picture and takes no height, but keeps its
  // number.
  for (int paragraph = 1;; ++paragraph) {
    const auto text = game.TEXTS.find("guide", select, paragraph);
    if (!text) break;
    if (text->empty()) continue;
    const TextStyle style{
        .size = font, .color = rgb(0xD1B131), .width = view.width * 0.93, .align = mirror.align(Align::left)};
    // The gold copy goes in first, to lie under the black words, and is then shifted by 0.5% of
    // its own size: 3 units for a text 600 wide.
    const auto shadow = scroll->content()->add_text(*text, style, {.x = view.width / 2, .y = y, .anchor = anchor::top});
    shadow->set_position(std::floor(shadow->x() + shadow->width() * 0.005), std::floor(y + shadow->height() * 0.005));
    TextStyle ink = style;
    ink.color = rgb(0x000000);
    const auto words = scroll->content()->add_text(*text, ink, {.x = view.width / 2, .y = y, .anchor = anchor::top});
    const double text_bottom = words->bounds().bottom;
    if (const auto found = record.image.find(paragraph); found != record.image.end()) {
      const GuidePicture& picture = found->second;
      // The picture's indent runs from the bottom of the words to the picture's centre, so it has
      // to include half the picture's height.
      const auto image =
          scroll->content()->add_image(picture.file, {.x = view.width / 2 + mirror.offset(picture.indent_x),
                                                      .y = text_bottom + picture.indent,
                                                      .scale = picture.scale});
      // The next paragraph starts below the picture: a centre at 500, a height of 200 and _H at
      // 1000 give 500 + 100 + 10 = 610 when no indent_down is set.
      y = image->bounds().center().y + image->shown_height() / 2 + picture.indent_down.value_or(_H * 0.01);
    } else {
      y = text_bottom + _H * 0.02;
    }
  }
  // A height in the record replaces the scroll view's own measure of its content.
  if (record.add_height) scroll->set_scroll_size({view.width, std::floor(*record.add_height)});
  add_back_arrow();
}

// Belongs to the article and not to the frame, so each redraw makes it anew and the root can do
// without it.
void svcTutorial::add_back_arrow() {
  const Size arrow{strip_.width() * (IS_IPAD ? 0.18 : 0.23), strip_.height() * (IS_IPAD ? 0.8 : 1)};
  // At the left end of the close button's row, in either reading direction; the picture points forward, so it is
  // mirrored to point back.
  const auto back = article_->add_image("interface/def_arrow.png", {.x = SAFE_X + arrow.width / 2,
                                                                    .y = close_.center().y,
                                                                    .fit_width = arrow.width,
                                                                    .fit_height = arrow.height,
                                                                    .name = "back_arrow"});
  // Negating the scale that the fit has just chosen keeps the arrow's size; a plain -1 would undo
  // the fit.
  back->set_scale_x(-back->scale().x);
  // memory is read at the moment of the press, and the root stands in when it is empty.
  press(back, {.action = [this] { go_to(memory.value_or(std::string(guide::root))); },
               .on_look =
                   [back](bool pressed) {
                     back->set_picture(pressed ? "interface/over_arrow.png" : "interface/def_arrow.png");
                   }});
}

}  // namespace brisolt
