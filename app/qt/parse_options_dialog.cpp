#include "app/qt/parse_options_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "app/qt/dialog_font.h"
#include "resources/parse_options.h"
#include "session/parse_options_text.h"

namespace tolvane {

namespace {

// The text boxes hold lines ended by line feeds alone.
const char kLineEnd[] = "\n";

QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text.c_str()); }

std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

QPlainTextEdit* MakeLinesBox(QWidget* owner, const std::string& text) {
  auto* box = new QPlainTextEdit(FromLocal(text), owner);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves to the next control, as in the Windows box, rather than typing a tab.
  box->setTabChangesFocus(true);
  return box;
}

QComboBox* MakeStandardList(QWidget* owner, const std::string& standard) {
  auto* list = new QComboBox(owner);
  for (const std::string& offered : OfferedStandards()) list->addItem(FromLocal(offered));
  list->setCurrentText(FromLocal(standard));
  return list;
}

// A control of template 130 and the label before it, in dialog units.
struct LabelledControl {
  int id;
  const char* label;
  int labelX, labelY, labelWidth, labelHeight;
  int x, y, width, height;
};

const LabelledControl kFolders = {
    IDC_INCLUDE_DIRS,     INCLUDE_DIRS_LABEL_TEXT, INCLUDE_DIRS_LABEL_X, INCLUDE_DIRS_LABEL_Y,
    INCLUDE_DIRS_LABEL_W, INCLUDE_DIRS_LABEL_H,    INCLUDE_DIRS_X,       INCLUDE_DIRS_Y,
    INCLUDE_DIRS_W,       INCLUDE_DIRS_H};
const LabelledControl kDefines = {
    IDC_DEFINES,     DEFINES_LABEL_TEXT, DEFINES_LABEL_X, DEFINES_LABEL_Y, DEFINES_LABEL_W,
    DEFINES_LABEL_H, DEFINES_X,          DEFINES_Y,       DEFINES_W,       DEFINES_H};
const LabelledControl kStandard = {
    IDC_STANDARD,     STANDARD_LABEL_TEXT, STANDARD_LABEL_X, STANDARD_LABEL_Y, STANDARD_LABEL_W,
    STANDARD_LABEL_H, STANDARD_X,          STANDARD_Y,       STANDARD_W,       STANDARD_H};

// Puts |control| where |place| says, with its label before it.
void PlaceWithLabel(QWidget* control, const LabelledControl& place) {
  QWidget* dialog = control->parentWidget();
  const DialogBaseUnits base = BaseUnitsOf(dialog->font());
  control->setGeometry(DialogRect(base, place.x, place.y, place.width, place.height));
  auto* label = new QLabel(QString::fromLatin1(place.label), dialog);
  label->setBuddy(control);  // the label's access key moves to the control
  label->setGeometry(
      DialogRect(base, place.labelX, place.labelY, place.labelWidth, place.labelHeight));
}

// Whether |a| and |b| read headers otherwise: a standard left to the default is the
// default one, and blank lines count for nothing.
bool ReadOtherwise(const ReadOptions& a, const ReadOptions& b) {
  ParseOptionsText textA = ParseOptionsTextOf(a, kLineEnd);
  ParseOptionsText textB = ParseOptionsTextOf(b, kLineEnd);
  return textA.m_includeDirs != textB.m_includeDirs || textA.m_defines != textB.m_defines ||
         textA.m_standard != textB.m_standard;
}

}  // namespace

CParseOptionsDialog::CParseOptionsDialog(QWidget* owner, const ReadOptions& read)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_read(read) {
  setWindowTitle(QStringLiteral(PARSE_OPTIONS_CAPTION));
  setFont(DialogFont());
  setFixedSize(DialogRect(BaseUnitsOf(font()), 0, 0, PARSE_OPTIONS_W, PARSE_OPTIONS_H).size());
  // Created in template order, which makes it the tab order.
  AddControls();
  AddButtons();
}

QWidget* CParseOptionsDialog::Control(int id) const {
  auto found = m_controls.find(id);
  return found == m_controls.end() ? nullptr : found->second;
}

void CParseOptionsDialog::AddControls() {
  const ParseOptionsText text = ParseOptionsTextOf(m_read, kLineEnd);
  QWidget* folders = MakeLinesBox(this, text.m_includeDirs);
  PlaceWithLabel(folders, kFolders);
  QWidget* defines = MakeLinesBox(this, text.m_defines);
  PlaceWithLabel(defines, kDefines);
  QComboBox* standard = MakeStandardList(this, text.m_standard);
  PlaceWithLabel(standard, kStandard);
  // The template's height takes in the open list; closed, the box is as high as its style
  // draws it.
  standard->resize(standard->width(), standard->sizeHint().height());
  // Universal Ctags runs no compiler that a standard would be told to.
  standard->setEnabled(m_read.reader() == Reader::kClang);
  m_controls = {{kFolders.id, folders}, {kDefines.id, defines}, {kStandard.id, standard}};
}

void CParseOptionsDialog::AddButtons() {
  const DialogBaseUnits base = BaseUnitsOf(font());
  auto* ok = new QPushButton(QStringLiteral(PARSE_OK_TEXT), this);
  ok->setGeometry(DialogRect(base, PARSE_OK_X, PARSE_OK_Y, PARSE_OK_W, PARSE_OK_H));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CParseOptionsDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral(PARSE_CANCEL_TEXT), this);
  cancel->setGeometry(
      DialogRect(base, PARSE_CANCEL_X, PARSE_CANCEL_Y, PARSE_CANCEL_W, PARSE_CANCEL_H));
  connect(cancel, &QPushButton::clicked, this, &CParseOptionsDialog::reject);
}

void CParseOptionsDialog::accept() {
  ParseOptionsText text;
  text.m_includeDirs =
      ToLocal(qobject_cast<QPlainTextEdit*>(Control(IDC_INCLUDE_DIRS))->toPlainText());
  text.m_defines = ToLocal(qobject_cast<QPlainTextEdit*>(Control(IDC_DEFINES))->toPlainText());
  text.m_standard = ToLocal(qobject_cast<QComboBox*>(Control(IDC_STANDARD))->currentText());
  ReadOptions taken = m_read;
  std::string error = ApplyParseOptionsText(text, &taken);
  if (!error.empty()) {
    // The box stays open as typed, for the line to be put right.
    QMessageBox::warning(this, QStringLiteral(READING_MESSAGE_TITLE), FromLocal(error));
    return;
  }
  m_changed = ReadOtherwise(m_read, taken);
  m_read = std::move(taken);
  QDialog::accept();
}

}  // namespace tolvane
