/*
 * Builds a binding tree from tag lines by plain repeated searches, and dumps a tree as text so
 * that two can be compared. ReadTagsStraightforwardly makes three passes over the same text:
 * classes, data members, then functions. The class pass must come first, because the later ones
 * find their parent node by class name in the map it fills. A function's signature loses its
 * parameter names and defaults, and its label is put together from the pieces. Engine errors are
 * reported as test failures through EXPECT_NE.
 */
#include "classic/straightforward_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "classic/regex.h"

namespace tolvane {

namespace {

const Regex& ClassLines() {
  static const Regex pattern(
      R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*\$/;"\tkind:class[^\r\n]*)re", Regex::kMultiline);
  return pattern;
}

// Group 4 is the last part of a qualified class name: "class:ns::Foo" gives "Foo", as the name
// must run up to the tab. Group 3, the declaration, keeps a closing ";".
const Regex& MemberLines() {
  static const Regex pattern(
      R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*\$/;"\tkind:member\tclass:.*?([\w\d_]+)\taccess:public[^\r\n]*)re",
      Regex::kMultiline);
  return pattern;
}

// Here a closing ";" stays out of group 3, and group 5 takes the signature up to the end of the
// line.
const Regex& FunctionLines() {
  static const Regex pattern(
      R"re(^\s*([^\t]+)\t([^\t]+)\t/\^\s*(.*?)\s*;?\s*\$/;"\tkind:function\tclass:.*?([\w\d_]+)\taccess:public\tsignature:([^\r\n]*))re",
      Regex::kMultiline);
  return pattern;
}

// Calls onMatch(subject, match) for each leftmost match of |pattern|, every search
// beginning where the match before ended.
void ForEachMatch(const Regex& pattern, std::string_view text,
                  const std::function<void(std::string_view, const Regex::Match&)>& onMatch) {
  for (size_t position = 0; position <= text.size();) {
    std::string_view rest = text.substr(position);
    Regex::Match match = pattern.Search(rest);
    EXPECT_NE(match.result(), Regex::kError) << rest.substr(0, 200);
    if (match.result() != Regex::kMatch) return;
    // The match's offsets count from |rest|, so that is the subject to pass on, not |text|.
    onMatch(rest, match);
    // The pattern must not match empty text, or the position could stand still; the three line
    // patterns all require literal text.
    position += match.Start(0) + match.Length(0);
  }
}

std::string Group(std::string_view subject, const Regex::Match& match, int group) {
  return std::string(match.Group(subject, group));
}

std::unique_ptr<BindingItem> Item(BindingItem::Kind kind, std::string name, std::string className) {
  auto item = std::make_unique<BindingItem>();
  item->m_kind = kind;
  item->m_name = std::move(name);
  item->m_className = std::move(className);
  return item;
}

}  // namespace

std::string DeleteNamesAndDefaultsBySearches(std::string text) {
  // What a match loses runs from the start of group |first| to the start of group
  // |end|, or is group |first| when |end| is 0.
  struct Deletion {
    // Regex can be neither copied nor moved, so each one is built in place in the table.
    Regex pattern;
    int first;
    int end;
  };
  static const Deletion kDeletions[] = {
      {Regex(R"re(\s*\\/\\/.*)re"), 0, 0},
      {Regex(R"re(\\/\*.*?\*\\/)re"), 0, 0},
      {Regex(R"re(L?'(\\.|[^\\'])+')re"), 0, 0},
      {Regex(R"re(L?"(\\.|[^\\"])*")re"), 0, 0},
      {Regex(R"re(\(.*?(\(.*?\)))re"), 1, 0},
      {Regex(R"re(\(.*?[_\d\w:\*&]+\s+[\*&]*(\s*[_\d\w:]+)\s*(=.*?)?([,\)]))re"), 1, 3},
  };
  for (const Deletion& deletion : kDeletions) {
    // Searches from the start again after each deletion, since one can expose another: "(int
    // (*)(float))" becomes "(int (float))", then "(int )". Each round removes at least one
    // character, so the loop ends. The last rule turns "(float x, int y = 2)" into "(float , int
    // )".
    for (;;) {
      Regex::Match match = deletion.pattern.Search(text);
      EXPECT_NE(match.result(), Regex::kError) << text;
      if (match.result() != Regex::kMatch) break;
      size_t from = match.Start(deletion.first);
      size_t to = deletion.end ? match.Start(deletion.end) : from + match.Length(deletion.first);
      text.erase(from, to - from);
    }
  }
  return text;
}

// Takes the text from the type to the start of the name, with the blanks and marks between: "const
// char *name() const" gives "const char *". Without a match, as for "Foo(int a)", the result is
// empty.
std::string ReturnTypeBySearch(const std::string& declaration) {
  static const Regex pattern(R"re(\s*(.*?)\s+[\*&]*\s*([_\d\w]+)\s*\()re");
  Regex::Match match = pattern.Search(declaration);
  EXPECT_NE(match.result(), Regex::kError) << declaration;
  if (match.result() != Regex::kMatch) return std::string();
  return declaration.substr(match.Start(1), match.Start(2) - match.Start(1));
}

void ReadTagsStraightforwardly(BindingTree& tree, std::string_view output) {
  // Reads up to the first NUL, or everything when there is none.
  std::string_view text = output.substr(0, output.find('\0'));
  std::map<std::string, NodeHandle> classes;
  tree.ClearTree();
  ForEachMatch(ClassLines(), text, [&](std::string_view subject, const Regex::Match& match) {
    std::string name = Group(subject, match, 1);
    NodeHandle node = tree.InsertNode(nullptr, name, Item(BindingItem::kClass, name, name));
    tree.SetCheckState(node, kTicked);
    // When a class name comes twice, both nodes stay, and members go to the later one.
    classes[name] = node;
  });
  ForEachMatch(MemberLines(), text, [&](std::string_view subject, const Regex::Match& match) {
    std::string className = Group(subject, match, 4);
    // Checked before classes[] is used, which would add a null handle for an unknown name, and a
    // null parent means a root.
    if (!classes.count(className)) return;
    NodeHandle node =
        tree.InsertNode(classes[className], Group(subject, match, 3),
                        Item(BindingItem::kProperty, Group(subject, match, 1), className));
    tree.SetCheckState(node, kTicked);
  });
  ForEachMatch(FunctionLines(), text, [&](std::string_view subject, const Regex::Match& match) {
    std::string className = Group(subject, match, 4);
    if (!classes.count(className)) return;
    auto item = Item(BindingItem::kMethod, Group(subject, match, 1), className);
    item->m_params = DeleteNamesAndDefaultsBySearches(Group(subject, match, 5));
    // The return type already ends in its blank, so "float Length()" gets the label "float
    // Length()" with two.
    item->m_label =
        ReturnTypeBySearch(Group(subject, match, 3)) + " " + item->m_name + item->m_params;
    // Copied first, because the call below moves the item away.
    std::string label = item->m_label;
    NodeHandle node = tree.InsertNode(classes[className], label, std::move(item));
    tree.SetCheckState(node, kTicked);
  });
}

// Writes one line per node, children indented, with both the tree's label and the item's m_label.
// Every node must have an item.
std::string DumpTreeWithItems(const BindingTree& tree) {
  std::string dump;
  auto add = [&](NodeHandle node, const char* indent) {
    const BindingItem* item = tree.GetItem(node);
    dump += indent + std::to_string(tree.GetCheckState(node)) + " " + tree.GetLabel(node) + " | " +
            std::to_string(item->m_kind) + " " + item->m_name + " | " + item->m_className + " | " +
            item->m_params + " | " + item->m_label + "\n";
  };
  for (NodeHandle root = tree.GetFirstRoot(); root; root = tree.GetNextSibling(root)) {
    add(root, "");
    for (NodeHandle child = tree.GetFirstChild(root); child; child = tree.GetNextSibling(child))
      add(child, "  ");
  }
  return dump;
}

}  // namespace tolvane
