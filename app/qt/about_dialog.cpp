#include "app/qt/about_dialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "app/qt/app_icon.h"
#include "app/qt/dialog_font.h"
#include "resources/dialog_geometry.h"

namespace tolvane {

CAboutDialog::CAboutDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setWindowTitle(QStringLiteral(ABOUT_CAPTION));
  setFont(DialogFont());
  DialogBaseUnits base = BaseUnitsOf(font());
  setFixedSize(DialogRect(base, 0, 0, ABOUTBOX_W, ABOUTBOX_H).size());

  // Template order, which is also the order the controls are drawn in.
  auto* text = new QLabel(QStringLiteral(ABOUT_BOX_TEXT), this);
  text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text->setWordWrap(true);
  text->setGeometry(DialogRect(base, ABOUT_TEXT_X, ABOUT_TEXT_Y, ABOUT_TEXT_W, ABOUT_TEXT_H));

  // A static icon takes the icon's size, whatever the template gives it.
  auto* icon = new QLabel(this);
  icon->setPixmap(AppIcon().pixmap(kLargeIconSize));
  icon->setGeometry(
      QRect(DialogRect(base, ABOUT_ICON_X, ABOUT_ICON_Y, ABOUT_ICON_W, ABOUT_ICON_H).topLeft(),
            QSize(kLargeIconSize, kLargeIconSize)));

  auto* group = new QGroupBox(this);
  group->setGeometry(DialogRect(base, ABOUT_GROUP_X, ABOUT_GROUP_Y, ABOUT_GROUP_W, ABOUT_GROUP_H));
}

void CAboutDialog::keyPressEvent(QKeyEvent* event) {
  // The box has no buttons, so Enter would do nothing; it ends the box as on Windows.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tolvane
