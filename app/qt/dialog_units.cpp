#include "app/qt/dialog_units.h"

namespace tolvane {

int AverageCharWidth(int alphabetWidth) { return (alphabetWidth / 26 + 1) / 2; }

int DialogXToPixels(const DialogBaseUnits& base, int x) { return MulDiv(x, base.x, 4); }

int DialogYToPixels(const DialogBaseUnits& base, int y) { return MulDiv(y, base.y, 8); }

LayoutRect DialogRectToPixels(const DialogBaseUnits& base, int x, int y, int width, int height) {
  LayoutRect rect;
  rect.left = DialogXToPixels(base, x);
  rect.top = DialogYToPixels(base, y);
  rect.right = rect.left + DialogXToPixels(base, width);
  rect.bottom = rect.top + DialogYToPixels(base, height);
  return rect;
}

}  // namespace tolvane
