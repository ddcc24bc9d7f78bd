#ifndef TOLVANE_GENERATE_OUTPUT_AREA_H_
#define TOLVANE_GENERATE_OUTPUT_AREA_H_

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
  // An area on screen is not redrawn between these two calls.
  virtual void LockRepaint() {}
  virtual void UnlockRepaint() {}
};

// An output area in memory.
class StringOutputArea : public OutputArea {
 public:
  void Clear() override { text_.clear(); }
  void Append(std::string_view text) override { text_.append(text); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace tolvane

#endif  // TOLVANE_GENERATE_OUTPUT_AREA_H_
