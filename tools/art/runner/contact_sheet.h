#pragma once

#include "art/runner/family.h"

namespace brisolt::art {

struct ContactSheetStyle {
  int width = 1800;
  int tallest = 400;  ///< Taller pictures are shown smaller.
  double zoom = 1;
  Color background = 0x66707a;
};

/// Paints the jobs' pictures side by side, each with its name and size.
Canvas paint_contact_sheet(const std::vector<Job>& jobs, const ContactSheetStyle& style);

}  // namespace brisolt::art
