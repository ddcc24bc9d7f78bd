#ifndef TOLVANE_TREE_OUTPUT_AREA_H_
#define TOLVANE_TREE_OUTPUT_AREA_H_

#include <string>
#include <string_view>

namespace tolvane {

// The text area that receives the registration code: a window's edit control, or a
// text in memory.
class OutputArea {
 public:
  virtual ~OutputArea() = default;
  // Empties the area.
  virtual void Clear() = 0;
  // Adds |text| after the current content.
  virtual void Append(std::string_view text) = 0;
  // An area on screen suspends its drawing between these two calls, so that a text
  // written line by line is drawn once; an area in memory has nothing to suspend.
  virtual void SuspendDrawing() {}
  virtual void ResumeDrawing() {}
};

// An output area in memory.
class StringOutputArea : public OutputArea {
 public:
  void Clear() override { m_text.clear(); }
  void Append(std::string_view text) override { m_text.append(text); }
  const std::string& text() const { return m_text; }

 private:
  std::string m_text;
};

}  // namespace tolvane

#endif  // TOLVANE_TREE_OUTPUT_AREA_H_
