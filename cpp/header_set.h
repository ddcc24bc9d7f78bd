#ifndef TOLVANE_CPP_HEADER_SET_H_
#define TOLVANE_CPP_HEADER_SET_H_

#include <cstddef>
#include <string>
#include <vector>

#include "cpp/header_model.h"

namespace tolvane {

// Which header of a set a tag line comes from. Universal Ctags reads the headers in the
// order it is given them and names each in the file column as it was given, or on
// Windows as a path of its own making ("Z:/src/a.h"): a new column is the next header,
// from the current one on, whose path it names whole (the one path ending as the
// other), or failing that whose file name it has; so headers without tags are passed
// over. A column that names none stays with the current header.
class HeaderOfTags {
 public:
  explicit HeaderOfTags(const std::vector<std::string>& headerPaths);

  // The place in the set of the header |fileColumn| names.
  size_t Of(const std::string& fileColumn);

 private:
  size_t Find(const std::string& column) const;

  std::vector<std::string> m_paths;  // with '/' for '\'
  std::string m_column;              // the last column met
  size_t m_current = 0;
  bool m_started = false;
};

// Reorders |model|'s classes so that each comes after those of the model it derives
// from and the one it is nested in, as C++ declares them; classes already in such an
// order keep it. What reaches itself through its bases (a misread header) ends there.
void PutBasesFirst(HeaderModel* model);

}  // namespace tolvane

#endif  // TOLVANE_CPP_HEADER_SET_H_
