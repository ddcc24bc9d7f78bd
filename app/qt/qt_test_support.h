// Helpers of the Qt front end's tests: the template geometry worked out again, apart
// from the code under test.
#ifndef TOLVANE_APP_QT_QT_TEST_SUPPORT_H_
#define TOLVANE_APP_QT_QT_TEST_SUPPORT_H_

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <cmath>

#include "app/qt/dialog_units.h"

namespace tolvane {

// a * b / c rounded to nearest, halves away from zero.
inline int Scaled(int a, int b, int c) {
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

// Windows' base units of |font|: the mean width of the 52 letters, rounded, and the height.
inline DialogBaseUnits ExpectedBaseUnits(const QFont& font) {
  QFontMetrics metrics(font);
  int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return DialogBaseUnits{Scaled(letters, 1, 52), metrics.ascent() + metrics.descent()};
}

// A template rectangle in pixels: position and size each converted on their own.
inline QRect ExpectedRect(const DialogBaseUnits& base, int x, int y, int width, int height) {
  return QRect(Scaled(x, base.x, 4), Scaled(y, base.y, 8), Scaled(width, base.x, 4),
               Scaled(height, base.y, 8));
}

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_QT_TEST_SUPPORT_H_
