#ifndef TOLVANE_APP_QT_DIALOG_FONT_H_
#define TOLVANE_APP_QT_DIALOG_FONT_H_

#include <QFont>

#include "app/qt/dialog_units.h"

namespace tolvane {

// The dialog templates' font, or the closest sans-serif font the system has at the same
// point size (Linux has no MS Sans Serif).
QFont DialogFont();

// |font|'s dialog base units, measured as Windows measures them.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle in dialog units as a widget geometry in pixels.
QRect DialogRect(const DialogBaseUnits& base, int x, int y, int width, int height);

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_DIALOG_FONT_H_
