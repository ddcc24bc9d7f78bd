// The About box, shown offscreen.
#include "app/qt/about_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "app/qt/dialog_font.h"

namespace tolvane {

class AboutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTemplate100() {
    // Template 100 in dialog units, placed by the box's own font.
    CAboutDialog about(nullptr);
    QCOMPARE(about.font(), DialogFont());
    DialogBaseUnits base = BaseUnitsOf(about.font());
    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.size(), DialogRect(base, 0, 0, 187, 102).size());
    // A fixed frame: the box cannot be resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());

    const QList<QWidget*> controls = about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 3);
    auto* text = qobject_cast<QLabel*>(controls[0]);
    QVERIFY(text);
    QCOMPARE(text->text(), QString("Tolvane v1.0\n\nRegistration code for AngelScript engines"));
    QVERIFY(text->alignment() & Qt::AlignHCenter);
    QCOMPARE(text->geometry(), DialogRect(base, 23, 57, 141, 32));
    // The icon sits at its template place in the icon's own size, 32 by 32.
    auto* icon = qobject_cast<QLabel*>(controls[1]);
    QVERIFY(icon);
    QCOMPARE(icon->geometry(), QRect(DialogRect(base, 83, 26, 0, 0).topLeft(), QSize(32, 32)));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    auto* group = qobject_cast<QGroupBox*>(controls[2]);
    QVERIFY(group);
    QCOMPARE(group->title(), QString());
    QCOMPARE(group->geometry(), DialogRect(base, 7, 7, 173, 88));
  }

  void endsWithEnterEscapeOrTheCloseBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int{Qt::Key_Return} << int{QDialog::Accepted};
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << int{QDialog::Accepted};
    QTest::newRow("Escape") << int{Qt::Key_Escape} << int{QDialog::Rejected};
    QTest::newRow("close box") << 0 << int{QDialog::Rejected};
  }

  void endsWithEnterEscapeOrTheCloseBox() {
    QFETCH(int, key);
    QFETCH(int, result);
    CAboutDialog about(nullptr);
    QTimer::singleShot(0, &about, [&about, key] {
      if (key) {
        QTest::keyClick(&about, static_cast<Qt::Key>(key));
      } else {
        about.close();
      }
    });
    // A box that the key did not end is ended with a result of its own, which fails.
    QTimer::singleShot(5000, &about, [&about] { about.done(-1); });
    QCOMPARE(about.exec(), result);
    QVERIFY(!about.isVisible());
  }

  void otherKeysLeaveItOpen() {
    CAboutDialog about(nullptr);
    about.show();
    QTest::keyClick(&about, Qt::Key_A);
    QTest::keyClick(&about, Qt::Key_Space);
    QVERIFY(about.isVisible());
  }
};

}  // namespace tolvane

QTEST_MAIN(tolvane::AboutDialogTest)
#include "about_dialog_test.moc"
