#ifndef TOLVANE_APP_QT_PARSE_OPTIONS_DIALOG_H_
#define TOLVANE_APP_QT_PARSE_OPTIONS_DIALOG_H_

#include <QDialog>
#include <map>

#include "session/read_options.h"

namespace tolvane {

// The "Parse options..." box of template 130: the include folders and the defines, one a
// line, the C++ standard, OK and Cancel. OK takes the fields when every line is fit;
// otherwise a message names the unfit line and the box stays open as typed.
class CParseOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // |read|: the options the fields start from. Universal Ctags runs no compiler, so
  // under it the standard cannot be chosen.
  CParseOptionsDialog(QWidget* owner, const ReadOptions& read);

  // The control with the identifier |id| of parse_options.h, or null.
  QWidget* Control(int id) const;
  // The options as OK took them; until then, those the box started from.
  const ReadOptions& readOptions() const { return m_read; }
  // Whether OK took options that read the headers otherwise than those it started from.
  bool changed() const { return m_changed; }

 public slots:
  void accept() override;

 private:
  void AddControls();
  void AddButtons();

  ReadOptions m_read;
  bool m_changed = false;
  std::map<int, QWidget*> m_controls;
};

}  // namespace tolvane

#endif  // TOLVANE_APP_QT_PARSE_OPTIONS_DIALOG_H_
