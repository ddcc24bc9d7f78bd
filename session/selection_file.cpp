/*
 * Reads and writes the text form of a list of selection decisions. ParseLines cuts the text into
 * lines and hands those that are neither blank nor comments to ParseLine; ParseSelection and
 * ReadSelectionFile share it and differ in how they prefix the error. SelectionText is the way
 * back and WriteSelectionFile stores its result. ParseLine also refuses label keys that could not
 * be written and read again unchanged.
 */
#include "session/selection_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>

#include "process/whole_file.h"

namespace tolvane {

namespace {

// Starts with '#', so ParseLines skips it when the file is read back.
constexpr char kHeading[] = "# Tolvane selection: what was unticked or relabelled, by C++ name\n";
constexpr std::string_view kUntickWord = "untick";
constexpr std::string_view kLabelWord = "label";
// The spaces belong to the separator: "a=>b" holds none.
constexpr std::string_view kLabelSeparator = " => ";

// Counting '\r' as blank is what makes files with CR LF ends readable, since lines are cut at '\n'
// alone.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The decision |line| states; why it states none in |why|.
bool ParseLine(std::string_view line, SelectionDecision* decision, std::string* why) {
  // |line| arrives trimmed and not empty. A lone "untick" has no blank, so |rest| becomes " " and
  // the key comes out empty. For "label a =>" |rest| is " a => ", where the added space completes
  // the separator and the empty label can be reported as such.
  size_t space = line.find_first_of(" \t");
  std::string_view word = line.substr(0, space);
  // The blanks around the separator count: the line lost those after an empty label.
  std::string rest = space == std::string_view::npos ? " " : std::string(line.substr(space)) + " ";
  if (word == kUntickWord) {
    decision->m_kind = SelectionDecision::kUntick;
    // The key is all that follows the word, inner blanks included, as in "geo::Point::Set(int,
    // char *)".
    decision->m_key = Trimmed(rest);
  } else if (word == kLabelWord) {
    // The first separator counts, so a label may contain " => " but a key may not.
    size_t separator = rest.find(kLabelSeparator);
    if (separator == std::string::npos) {
      *why = "a label line needs \" => \" between the key and the label";
      return false;
    }
    decision->m_kind = SelectionDecision::kLabel;
    std::string_view parts = rest;
    decision->m_key = Trimmed(parts.substr(0, separator));
    decision->m_label = Trimmed(parts.substr(separator + kLabelSeparator.size()));
    if (decision->m_label.empty()) {
      *why = "the label is empty";
      return false;
    }
    // Written back as "label KEY => LABEL", a key that ends in " =>" (or is "=>") or
    // begins with "=> " would meet the separator early: the file could not hold it.
    std::string spaced = " " + decision->m_key + " ";
    // The key "a =>" gives " a => ", where the match at 2 plus 4 reaches the size 6, so the key
    // ends in the separator. The key "=>  f()" gives a match at 0 that stops short of the end, so
    // it begins with it.
    size_t early = spaced.find(kLabelSeparator);
    if (early != std::string::npos) {
      *why = early + kLabelSeparator.size() == spaced.size() ? "the key ends in \" =>\""
                                                              : "the key begins with \"=> \"";
      return false;
    }
  } else {
    *why = "expected \"untick KEY\" or \"label KEY => LABEL\"";
    return false;
  }
  // Checked last for both kinds, so a label line lacking key and label is reported for its label.
  if (!decision->m_key.empty()) return true;
  *why = "the key is missing";
  return false;
}

// The decisions of |text|; on a malformed line, false with its number in |number| and
// why in |why|.
bool ParseLines(std::string_view text, std::vector<SelectionDecision>* decisions, size_t* number,
                std::string* why) {
  // Collected apart and handed over after the last line, so a malformed line leaves the caller's
  // list as it was.
  std::vector<SelectionDecision> parsed;
  *number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number matches what an editor
    // shows: in "# x\n\nuntick\n" the bad line is 3.
    ++*number;
    if (line.empty() || line.front() == '#') continue;
    SelectionDecision decision;
    if (!ParseLine(line, &decision, why)) return false;
    parsed.push_back(std::move(decision));
  }
  *decisions = std::move(parsed);
  return true;
}

// The whole file at |path|; false, with why in |reason|, when it cannot be read. Reading
// catches a folder, which opens but cannot be read.
bool ReadWholeFile(const std::string& path, std::string* text, std::string* reason) {
  // Cleared first so that an old error is not reported if the failing call sets none; the fixed
  // text below then stands in.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file) {
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, count);
    bool failed = std::ferror(file) != 0;
    // Kept before fclose, which may change errno.
    int error = errno;
    std::fclose(file);
    if (!failed) return true;
    errno = error;
  }
  *reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
  return false;
}

}  // namespace

bool ParseSelection(std::string_view text, std::vector<SelectionDecision>* decisions,
                    std::string* error) {
  size_t number = 0;
  std::string why;
  if (ParseLines(text, decisions, &number, &why)) return true;
  *error = "line " + std::to_string(number) + ": " + why;
  return false;
}

std::string SelectionText(const std::vector<SelectionDecision>& decisions) {
  std::vector<SelectionDecision> sorted = decisions;
  // kUntick comes before kLabel in the enum, so an entry with both gets its untick line first.
  // Sorting a copy leaves the caller's order alone.
  std::sort(sorted.begin(), sorted.end());
  std::string text = kHeading;
  for (const SelectionDecision& decision : sorted) {
    if (decision.m_kind == SelectionDecision::kUntick)
      text += std::string(kUntickWord) + " " + decision.m_key + "\n";
    else
      text += std::string(kLabelWord) + " " + decision.m_key + std::string(kLabelSeparator) +
              decision.m_label + "\n";
  }
  return text;
}

bool ReadSelectionFile(const std::string& path, std::vector<SelectionDecision>* decisions,
                       std::string* error) {
  std::string text, why;
  if (!ReadWholeFile(path, &text, &why)) {
    *error = "cannot read '" + path + "': " + why;
    return false;
  }
  size_t number = 0;
  if (ParseLines(text, decisions, &number, &why)) return true;
  *error = path + ":" + std::to_string(number) + ": " + why;
  return false;
}

bool WriteSelectionFile(const std::string& path, const std::vector<SelectionDecision>& decisions,
                        std::string* error) {
  std::string reason;
  if (WriteWholeFile(path, SelectionText(decisions), &reason)) return true;
  *error = "cannot write '" + path + "': " + reason;
  return false;
}

}  // namespace tolvane
