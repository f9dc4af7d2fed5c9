#pragma once

// The isometric kit. Put a model together from its parts, then draw it:
//
//   iso::Model model;
//   const iso::Walls walls = iso::house(model, {.size = {50, 36, 24}, .upper = 20});
//   iso::door(model, walls.left, 0);
//   iso::round_tower(model, {.at = {-30, 10}, .roof = iso::stuff::blue_tiles});
//   iso::draw(canvas, model, {.origin = {200, 260}, .scale = 1.5});

#include "art/kit/iso/buildings.h"
#include "art/kit/iso/nature.h"
#include "art/kit/iso/props.h"
#include "art/kit/iso/render.h"
