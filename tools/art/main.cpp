/*
 * Runs the art tool from the command line. main() has describe() bind the arguments to an Options
 * value, then run() collects the files of the families, narrows them by the filters and produces
 * what was requested: a listing, an updated asset folder, a style sheet or a contact sheet.
 * Several of these can be combined in one call. Exceptions thrown along the way end up in main(),
 * which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "art/kit/image_file.h"
#include "art/runner/asset_folder.h"
#include "art/runner/code_map.h"
#include "art/runner/contact_sheet.h"
#include "art/runner/style_sheet.h"

namespace brisolt::art {
namespace {

// An empty path means that the output was not asked for.
struct Options {
  std::vector<std::string> families;
  std::vector<std::string> names;
  bool list = false;
  std::string contact_sheet;
  ContactSheetStyle style;
  std::string style_sheet;
  std::string output;
  std::string symbols;
  std::string store;
};

// The parser keeps references into `options`, so that object has to outlive parsing.
void describe(CLI::App& app, Options& options) {
  auto* family = app.add_option("--family", options.families, "Only families whose names contain one of these");
  auto* name = app.add_option("--name", options.names, "Only files whose names contain one of these");
  app.add_flag("--list", options.list, "List the files with their families");
  app.add_option("--contact-sheet", options.contact_sheet, "Paint the pictures side by side into this PNG or JPEG");
  app.add_option("--width", options.style.width, "Of the contact sheet")->check(CLI::Range(100, 8000));
  app.add_option("--tallest", options.style.tallest, "Taller pictures are shown smaller")->check(CLI::PositiveNumber);
  app.add_option("--zoom", options.style.zoom, "Enlarges small pictures")->check(CLI::PositiveNumber);
  app.add_option_function<std::string>(
      "--background", [&](const std::string& hex) { options.style.background = std::stoul(hex, nullptr, 16); },
      "Of the contact sheet, such as 7fa843");
  app.add_option("--style-sheet", options.style_sheet, "Paint a few mock screens into this PNG or JPEG");
  auto* symbols = app.add_option("--symbols", options.symbols, "The build's list of the workshop's symbols");
  auto* store = app.add_option("--store", options.store, "Where finished files are kept between builds");
  // Updating works on the full list of files, so the filters are ruled out; the fingerprints and
  // the store need the other two paths.
  app.add_option("--output", options.output, "Bring this asset folder up to date")
      ->needs(symbols, store)
      ->excludes(family, name);
  app.require_option();
}

// No pieces means no filter. Otherwise one substring hit is enough, with case significant.
bool matches(const std::string& text, const std::vector<std::string>& pieces) {
  return pieces.empty() ||
         std::ranges::any_of(pieces, [&](const std::string& piece) { return text.find(piece) != std::string::npos; });
}

void update(const std::vector<Job>& jobs, const Options& options) {
  const CodeMap code(read_file(options.symbols));
  const Tally tally = update_asset_folder(
      options.output, jobs, [&](const std::string& family) { return code.fingerprint(family); }, Store(options.store));
  std::cout << "Assets: " << tally.made << " made, " << tally.fetched << " from the store, " << tally.unchanged
            << " unchanged, " << tally.removed << " removed\n";
}

void run(const Options& options) {
  std::vector<Job> jobs = collect_jobs(all_families());
  // A file stays if both its family and its name pass.
  std::erase_if(jobs, [&](const Job& job) {
    return !matches(job.family, options.families) || !matches(job.asset.name, options.names);
  });
  if (jobs.empty()) throw std::runtime_error("no file matches");
  if (options.list) {
    for (const auto& [family, asset] : jobs) std::cout << family << '\t' << asset.name << '\t' << asset.recipe << '\n';
  }
  if (!options.output.empty()) update(jobs, options);
  if (!options.style_sheet.empty()) {
    write_file(options.style_sheet, encode_image(paint_style_sheet(jobs), options.style_sheet));
  }
  if (!options.contact_sheet.empty()) {
    // Drops files without a painter. This has to come last, since the earlier outputs use the
    // whole list.
    std::erase_if(jobs, [](const Job& job) { return !job.asset.paint; });
    write_file(options.contact_sheet, encode_image(paint_contact_sheet(jobs, options.style), options.contact_sheet));
  }
}

}  // namespace
}  // namespace brisolt::art

int main(int argc, char** argv) try {
  CLI::App app("Makes the pictures, sounds and fonts of Brisolt.");
  brisolt::art::Options options;
  describe(app, options);
  // On a usage error or --help the macro prints a message and returns from main() itself.
  CLI11_PARSE(app, argc, argv);
  run(options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
