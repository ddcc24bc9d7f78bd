#include "bench/header_shapes.h"

#include "bench/header_writer.h"

namespace tolvane {

namespace {

void WriteSmallClass(HeaderWriter& out, const std::string& n) {
  out.Class("class Small" + n + " {");
  out.Line(" public:");
  out.Property("  int m_value" + n + ";");
  out.Method("  int Value() const { return m_value" + n + "; }");
  out.Method("  void SetValue(int value) { m_value" + n + " = value; }");
  out.Line("};");
}

// 120 data members and 240 member functions, a few of them private.
void WriteHugeClass(HeaderWriter& out, const std::string& n) {
  out.Class("class Huge" + n + " {");
  out.Line(" public:");
  for (int i = 0; i < 120; ++i) {
    std::string m = std::to_string(i);
    out.Property("  double m_field" + m + ";");
    out.Method("  double Field" + m + "() const { return m_field" + m + "; }");
    out.Method("  void SetField" + m + "(double value, bool notify = false) { m_field" + m +
               " = value; }");
  }
  out.Line(" private:");
  out.Other("  int m_hidden" + n + ";");
  out.Line("};");
}

void WriteNestedClasses(HeaderWriter& out, const std::string& n) {
  out.Line("namespace lib" + n + " {");
  out.Line("namespace detail {");
  out.Class("class Outer" + n + " {");
  out.Line(" public:");
  out.Property("  int m_outer;");
  out.Class("  class Middle" + n + " {");
  out.Line("   public:");
  out.Property("    float m_middle;");
  out.Class("    class Inner" + n + " {");
  out.Line("     public:");
  out.Property("      char m_inner;");
  out.Method("      char Get() const { return m_inner; }");
  out.Line("    };");
  out.Method("    float Get() const { return m_middle; }");
  out.Line("  };");
  out.Method("  void Use(const Middle" + n + " &middle, int times = 1) {}");
  out.Line("};");
  out.Line("}  // namespace detail");
  out.Line("}  // namespace lib" + n);
}

// The three long functions of WriteLongParameterClass, their names ended by |m|.
void WriteLongParameterMethods(HeaderWriter& out, const std::string& m) {
  out.Method(
      "  void Configure" + m +
      "(int width = 640, int height = 480, float scale = 1.0f, "
      "const char *title = \"Main, (first) window\", char separator = ',', bool visible = true, "
      "double ratio = 1.5, const std::string &path = \"/tmp/a b\", unsigned int flags = 0x10, "
      "long depth = -1, const char *suffix = \"\\\"quoted\\\"\", int retries = 3) {}");
  out.Method("  int Draw" + m +
             "(int x, int y, int w = 10, int h = 10, const char *label = \"(x, y)\", "
             "char fill = '#', char border = '\\'', float alpha = 0.5f, int layer = 0, "
             "bool clip = true) const { return 0; }");
  out.Method("  void Log" + m +
             "(const std::string &message, const char *file = \"a.cpp\", int line = 0, "
             "const char *function = \"f(int, int)\", int level = 2, bool flush = false, "
             "const char *tag = \"//\", const char *note = \"/* none */\") {}");
}

void WriteLongParameterClass(HeaderWriter& out, const std::string& n) {
  out.Class("class Options" + n + " {");
  out.Line(" public:");
  WriteLongParameterMethods(out, "");
  out.Line("};");
}

// 40 data members and 120 long functions: the few huge classes of a library's core.
void WriteHugeLongParameterClass(HeaderWriter& out, const std::string& n) {
  out.Class("class Engine" + n + " {");
  out.Line(" public:");
  for (int i = 0; i < 40; ++i) {
    std::string m = std::to_string(i);
    out.Property("  std::string m_name" + m + ";");
    WriteLongParameterMethods(out, m);
  }
  out.Line("};");
}

void WriteOverloadClass(HeaderWriter& out, const std::string& n) {
  static const char* const kTypes[] = {"int",  "float", "double", "bool",
                                       "char", "long",  "short",  "unsigned int"};
  out.Class("class Setter" + n + " {");
  out.Line(" public:");
  for (const char* type : kTypes) {
    std::string t = type;
    out.Method("  void Set(" + t + " value) {}");
    out.Method("  void Set(" + t + " value, int index) {}");
    out.Method("  void Set(const std::string &name, " + t + " value, bool notify = true) {}");
  }
  out.Line("};");
}

// Each line of several hundred characters: an expression, a comment, an initialiser.
void WriteLongLineClass(HeaderWriter& out, const std::string& n) {
  std::string sum, comment;
  for (int i = 0; i < 40; ++i) sum += " + m_value" + n + " * " + std::to_string(i);
  for (int i = 0; i < 30; ++i) comment += " word" + std::to_string(i);
  out.Class("class Wide" + n + " {");
  out.Line(" public:");
  out.Property("  int m_value" + n + ";  //" + comment);
  out.Property("  long m_total" + n + ";  //" + comment + comment);
  out.Method("  int Compute(int base) const { return base" + sum + "; }");
  out.Method("  long Total(long start = 0) const { return start" + sum + sum + "; }  //" + comment);
  out.Line("};");
}

}  // namespace

const char* HeaderShapeName(HeaderShape shape) {
  switch (shape) {
    case HeaderShape::kMixed:
      return "mixed";
    case HeaderShape::kSmallClasses:
      return "small classes";
    case HeaderShape::kHugeClasses:
      return "huge classes";
    case HeaderShape::kNested:
      return "namespaced, nested";
    case HeaderShape::kLongParameters:
      return "long parameter lists";
    case HeaderShape::kHugeLongParameters:
      return "huge, long parameters";
    case HeaderShape::kOverloads:
      return "overloads";
    case HeaderShape::kLongLines:
      return "long lines";
  }
  return "";
}

SyntheticHeader MakeShapedHeader(HeaderShape shape, int classCount) {
  using ClassWriter = void (*)(HeaderWriter&, const std::string&);
  ClassWriter write = nullptr;
  int count = classCount;
  switch (shape) {
    case HeaderShape::kMixed:
      return MakeSyntheticHeader(classCount);
    case HeaderShape::kSmallClasses:
      write = WriteSmallClass;
      break;
    case HeaderShape::kHugeClasses:
      write = WriteHugeClass;
      count = (classCount + 59) / 60;
      break;
    case HeaderShape::kNested:
      write = WriteNestedClasses;
      break;
    case HeaderShape::kLongParameters:
      write = WriteLongParameterClass;
      break;
    case HeaderShape::kHugeLongParameters:
      write = WriteHugeLongParameterClass;
      count = (classCount + 59) / 60;
      break;
    case HeaderShape::kOverloads:
      write = WriteOverloadClass;
      break;
    case HeaderShape::kLongLines:
      write = WriteLongLineClass;
      break;
  }
  SyntheticHeader header;
  HeaderWriter out(header);
  out.Line("// Generated for the benchmarks.");
  out.Line("#include <string>");
  for (int index = 0; index < count; ++index) write(out, std::to_string(index));
  return header;
}

}  // namespace tolvane
