#ifndef TOLVANE_BENCH_HEADER_WRITER_H_
#define TOLVANE_BENCH_HEADER_WRITER_H_

#include <cstddef>
#include <string>

#include "bench/synthetic_header.h"

namespace tolvane {

// Writes a made-up header and keeps count, beside the text, of what each line declares:
// the tag lines Exuberant Ctags writes for it and the nodes the classic tree gets.
class HeaderWriter {
 public:
  explicit HeaderWriter(SyntheticHeader& header) : m_header(header) {}

  void Line(const std::string& text) { m_header.text.append(text).push_back('\n'); }

  // Each of these declares one tag; Other's never becomes a node (structs, their
  // members, private members).
  void Class(const std::string& declaration) { Tag(declaration, &m_header.classes); }
  void Property(const std::string& declaration) { Tag(declaration, &m_header.properties); }
  void Method(const std::string& declaration) { Tag(declaration, &m_header.methods); }
  void Other(const std::string& declaration) { Tag(declaration, nullptr); }

 private:
  void Tag(const std::string& declaration, size_t* nodes) {
    Line(declaration);
    ++m_header.tagLines;
    if (nodes) ++*nodes;
  }

  SyntheticHeader& m_header;
};

}  // namespace tolvane

#endif  // TOLVANE_BENCH_HEADER_WRITER_H_
