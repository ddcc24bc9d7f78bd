#include "app/qt/app_icon.h"

#include <QString>

namespace tolvane {

QIcon AppIcon() { return QIcon(QStringLiteral(":/tolvane.ico")); }

}  // namespace tolvane
