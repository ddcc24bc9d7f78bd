// The binding tree's operations on a real tree widget.
#include "app/qt/tree_widget_binding_tree.h"

#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <string>

namespace tolvane {
namespace {

std::unique_ptr<BindingItem> Item(BindingItem::Kind kind, const std::string& name) {
  auto item = std::make_unique<BindingItem>();
  item->m_kind = kind;
  item->m_name = name;
  return item;
}

}  // namespace

class TreeWidgetBindingTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void insertedNodesWalkInOrder() {
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    QCOMPARE(tree.GetFirstRoot(), nullptr);
    NodeHandle vec = tree.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
    NodeHandle x = tree.InsertNode(vec, "float x;", Item(BindingItem::kProperty, "x"));
    NodeHandle len = tree.InsertNode(vec, "float  Length()", Item(BindingItem::kMethod, "Length"));
    NodeHandle box = tree.InsertNode(nullptr, "Box", Item(BindingItem::kClass, "Box"));

    QCOMPARE(tree.GetFirstRoot(), vec);
    QCOMPARE(tree.GetNextSibling(vec), box);
    QCOMPARE(tree.GetNextSibling(box), nullptr);
    QCOMPARE(tree.GetFirstChild(vec), x);
    QCOMPARE(tree.GetNextSibling(x), len);
    QCOMPARE(tree.GetNextSibling(len), nullptr);
    QCOMPARE(tree.GetFirstChild(box), nullptr);
    QCOMPARE(tree.GetItem(len)->m_name, std::string("Length"));
    QCOMPARE(tree.GetItem(len)->m_kind, int32_t{BindingItem::kMethod});
    QCOMPARE(widget.topLevelItemCount(), 2);
    QCOMPARE(widget.topLevelItem(0)->child(1)->text(0), QString("float  Length()"));
  }

  void labelsKeepTheirBytesUntilEdited_data() {
    QTest::addColumn<QByteArray>("label");
    QTest::newRow("plain") << QByteArray("const char * Name(int ) const");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("quotes and backslashes") << QByteArray("say \"hi\\n\"");
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac");
    // Not UTF-8: shown with replacement characters, read back as they came.
    QTest::newRow("latin-1") << QByteArray("int level; \\/\\/ r\xe9glage");
    QTest::newRow("a lone continuation byte") << QByteArray(
        "a\x80"
        "b");
  }

  void labelsKeepTheirBytesUntilEdited() {
    QFETCH(QByteArray, label);
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    NodeHandle node = tree.InsertNode(nullptr, label.toStdString(), Item(BindingItem::kClass, "C"));
    QCOMPARE(tree.GetLabel(node), label.toStdString());
    // An edit that leaves the text as shown leaves the bytes too.
    QTreeWidgetItem* item = widget.topLevelItem(0);
    item->setText(0, item->text(0));
    QCOMPARE(tree.GetLabel(node), label.toStdString());
    // The user's edit is what the tree reads back, in the locale's encoding.
    item->setText(0, QStringLiteral("edited \u00e9"));
    QCOMPARE(tree.GetLabel(node), std::string("edited \xc3\xa9"));
  }

  // A label set as a selection file gives it is shown, and read back with its bytes.
  void aLabelSetIsShownAndReadBack() {
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    NodeHandle node = tree.InsertNode(nullptr, "float Length() const", Item(BindingItem::kMethod, "Length"));
    const std::string label = "float Len() const // r\xe9glage";
    tree.SetLabel(node, label);
    QCOMPARE(tree.GetLabel(node), label);
    QCOMPARE(widget.topLevelItem(0)->text(0), QString::fromLocal8Bit(label.c_str()));
  }

  void checkMarksMapToCheckStates_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("ticked") << int{kTicked} << QVariant::fromValue(Qt::Checked);
    QTest::newRow("unticked") << int{kUnticked} << QVariant::fromValue(Qt::Unchecked);
    QTest::newRow("no mark") << int{kNoMark} << QVariant();
  }

  void checkMarksMapToCheckStates() {
    QFETCH(int, mark);
    QFETCH(QVariant, shown);
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    NodeHandle node = tree.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
    tree.SetCheckState(node, kTicked);
    tree.SetCheckState(node, mark);
    QCOMPARE(tree.GetCheckState(node), mark);
    QVariant state = widget.topLevelItem(0)->data(0, Qt::CheckStateRole);
    QCOMPARE(state.isValid(), shown.isValid());
    if (shown.isValid()) QCOMPARE(state.value<Qt::CheckState>(), shown.value<Qt::CheckState>());
  }

  void aPartialCheckCountsAsTicked() {
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    NodeHandle node = tree.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
    widget.topLevelItem(0)->setCheckState(0, Qt::PartiallyChecked);
    QCOMPARE(tree.GetCheckState(node), int{kTicked});
  }

  void tickingAClassLeavesItsChildrenAlone() {
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    NodeHandle vec = tree.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
    NodeHandle x = tree.InsertNode(vec, "float x;", Item(BindingItem::kProperty, "x"));
    tree.SetCheckState(vec, kTicked);
    tree.SetCheckState(x, kTicked);
    tree.SetCheckState(vec, kUnticked);
    QCOMPARE(tree.GetCheckState(x), int{kTicked});
    tree.SetCheckState(x, kUnticked);
    QCOMPARE(tree.GetCheckState(vec), int{kUnticked});
    tree.SetCheckState(vec, kTicked);
    QCOMPARE(tree.GetCheckState(x), int{kUnticked});
  }

  void clearTreeDeletesEveryNode() {
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    NodeHandle vec = tree.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
    tree.InsertNode(vec, "float x;", Item(BindingItem::kProperty, "x"));
    tree.ClearTree();
    QCOMPARE(widget.topLevelItemCount(), 0);
    QCOMPARE(tree.GetFirstRoot(), nullptr);
  }

  void drawingIsSuspendedBetweenSuspendAndResume() {
    QTreeWidget widget;
    TreeWidgetBindingTree tree(&widget);
    tree.SuspendDrawing();
    QVERIFY(!widget.updatesEnabled());
    tree.ResumeDrawing();
    QVERIFY(widget.updatesEnabled());
  }

  void everyNodeIsCheckableAndEditable() {
    QTreeWidget widget;
    TreeWidgetBindingTree::Configure(&widget);
    TreeWidgetBindingTree tree(&widget);
    NodeHandle vec = tree.InsertNode(nullptr, "Vec", Item(BindingItem::kClass, "Vec"));
    tree.InsertNode(vec, "float x;", Item(BindingItem::kProperty, "x"));
    for (QTreeWidgetItem* item : {widget.topLevelItem(0), widget.topLevelItem(0)->child(0)}) {
      QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
      QVERIFY(item->flags() & Qt::ItemIsEditable);
      QVERIFY(!(item->flags() & Qt::ItemIsAutoTristate));
    }
    QCOMPARE(widget.columnCount(), 1);
    QVERIFY(widget.isHeaderHidden());
  }
};

}  // namespace tolvane

QTEST_MAIN(tolvane::TreeWidgetBindingTreeTest)
#include "tree_widget_binding_tree_test.moc"
