#ifndef TOLVANE_APP_QT_APP_ICON_H_
#define TOLVANE_APP_QT_APP_ICON_H_

#include <QIcon>

namespace tolvane {

// Icon 128 (resources/tolvane.ico, built into the program): a 32 by 32 and a 16 by 16
// image.
QIcon AppIcon();

// The size Windows shows a dialog's static icon in.
inline constexpr int kLargeIconSize = 32;

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_APP_ICON_H_
