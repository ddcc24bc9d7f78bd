#ifndef TOLVANE_APP_QT_DIALOG_UNITS_H_
#define TOLVANE_APP_QT_DIALOG_UNITS_H_

#include "app/layout/window_layout.h"

namespace tolvane {

// The text whose width gives a dialog font's average character width, as Windows
// measures it for dialog base units.
inline constexpr char kBaseUnitAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A dialog font's base units in pixels: the average character width and the height.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};

// The average character width for |alphabetWidth|, the pixel width of
// kBaseUnitAlphabet: the width / 52 rounded to nearest the way Windows does it.
int AverageCharWidth(int alphabetWidth);

// A rectangle given in dialog units (position and size) in pixels. Windows converts the
// position and the size each on its own, so right - left is the converted width.
LayoutRect DialogRectToPixels(const DialogBaseUnits& base, int x, int y, int width, int height);

// A horizontal and a vertical length in dialog units in pixels.
int DialogXToPixels(const DialogBaseUnits& base, int x);
int DialogYToPixels(const DialogBaseUnits& base, int y);

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_DIALOG_UNITS_H_
