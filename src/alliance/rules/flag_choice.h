#pragma once

#include <string_view>

#include "core/state/table.h"
#include "engine/base/random.h"
#include "ui/kit/rules/flag_code.h"

namespace brisolt {

enum class FlagPart { canvas, canvas_color, emblem, emblem_color, zoom };

/// How many options a part has; a part's value counts from 1.
int option_count(FlagPart part);

/// What the flag editor has chosen so far. The two colours never become equal by a step or a draw, though a code that
/// starts with them equal keeps them so until a colour is stepped.
struct FlagChoice {
  FlagCode code;

  /// From a stored code; one that cannot be read starts from `fallback`.
  static FlagChoice from(std::string_view hex, const FlagCode& fallback);

  int& operator[](FlagPart part);
  int operator[](FlagPart part) const { return const_cast<FlagChoice&>(*this)[part]; }

  /// One option on, or with -1 one back, round from either end.
  void step(FlagPart part, int direction);
  void draw_at_random(Random& random);
};

/// A new alliance's flag, and the one drawn for a code that cannot be read.
inline constexpr std::string_view founding_flag = "010B040802";
inline constexpr std::string_view fallback_flag = "0108030E04";

inline constexpr Amount flag_change_price = 500;  ///< In rubies.

/// The flag may be saved when it has changed and the player can pay.
bool may_save_flag(const FlagCode& start, const FlagCode& chosen, Amount rubies);

}  // namespace brisolt
