/*
 * Names the node classes and the stage without defining them, so that headers can refer to them
 * through `Handle`.
 */
#pragma once

#include "engine/scene/handle.h"

namespace brisolt {

class Button;
class Circle;
class Group;
class Image;
class Line;  // NOLINT(bugprone-forward-declaration-namespace): engine/scene/shapes.h defines it.
class Polygon;
class Rect;
class ScrollView;
class Shape;
class Slider;
class Sprite;
class Stage;
class Switch;
class Text;
class TextField;

}  // namespace brisolt
