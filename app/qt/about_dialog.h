#ifndef TOLVANE_APP_QT_ABOUT_DIALOG_H_
#define TOLVANE_APP_QT_ABOUT_DIALOG_H_

#include <QDialog>

namespace tolvane {

// The About box of template 100: the icon and the credits in a group box, no buttons.
// Enter, Escape and the close box end it.
class CAboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDialog(QWidget* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_ABOUT_DIALOG_H_
